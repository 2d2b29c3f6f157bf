#pragma once
// HTML colouring of a view with QScintilla's HTML lexer, in colours that suit the window's light or
// dark theme. Only the text about to be shown is coloured: before each paint the lines on screen that
// are not coloured yet are run through the lexer, so that opening, jumping through and editing a large
// document costs no more than the part of it that is seen.
#include <QColor>
#include <QFont>

#include <functional>
#include <utility>
#include <vector>

class QsciLexerHTML;
class QsciScintilla;

// The colours of one theme: the paper, the plain text and the lexer's styles that differ from it.
struct ColourScheme {
    QColor paper;
    QColor text;
    std::vector<std::pair<int, QColor>> styles;
};
// The scheme for a window whose base colour is base (dark schemes for dark bases).
ColourScheme SchemeForBase(const QColor& base, const QColor& text);

class CSyntaxColouring {
public:
    explicit CSyntaxColouring(QsciScintilla& editor);
    ~CSyntaxColouring();
    CSyntaxColouring(const CSyntaxColouring&) = delete;
    CSyntaxColouring& operator=(const CSyntaxColouring&) = delete;

    // Turns the colouring on or off (all the text in the window's text colour); the first call also
    // gives the lexer the display font.
    void SetEnabled(bool bEnabled, const QFont& font);
    bool IsEnabled() const { return m_bColoured; }
    void SetFont(const QFont& font);
    // The editor's document was made anew: the lexer is given to the new one, whose text has no colours.
    void DocumentReplaced();

    // Before a paint: colours what it shows and is not coloured yet, or leaves that to the paint
    // itself; after it, notes what the paint coloured.
    void ColourShownText();
    void PaintDone();
    // The text changes at nPosition by nDelta bytes (inserted, or deleted when negative): colours
    // from just before it on are no longer known. On a long line only those of the next few thousand
    // bytes are; the colours after them move with their text and stay.
    void TextChanging(int nPosition, int nDelta);

    // Folding: the lexer also gives each line its fold level as it colours it, so the lines coloured
    // so far are coloured again when folding is turned on.
    void SetFolding(bool bFold);
    // Colours all of [nFrom, nTo) not coloured yet, a stretch of kFoldStretch at a time, telling
    // progress(position) after each; false when progress says stop (what was coloured stays).
    bool ColourThrough(int nFrom, int nTo, const std::function<bool(int)>& progress);
    // Colours from the fold header on line nLine until the line that ends its element, or nReach bytes
    // past the header, so that folding it hides all of the element that lies within that reach.
    void ColourElement(int nLine, int nReach);
    static constexpr int kFoldStretch = 1 << 20;

    // A line longer than this is long: it is coloured whole when it is first shown (the control lays
    // out a line whole, and a coloured one, in short runs of one style, takes it a fraction of the
    // time), and after a change only near the change.
    static constexpr int kLongLine = 1 << 16;
    // Lines longer than this are coloured only around the caret and where the view is scrolled to.
    static constexpr int kLongestColouredWhole = 64 << 20;
    static constexpr int kLongLineWindow = 1 << 15;

private:
    void ColourRange(int nFrom, int nTo);
    void PrepareStart(int nStart);
    void Seal();
    int SafeStart(int nPosition) const;
    bool IsColoured(int nPosition) const;
    void MarkColoured(int nFrom, int nTo);

    QsciScintilla& m_editor;
    QsciLexerHTML* m_pLexer = nullptr;
    bool m_bColoured = false;
    // Coloured stretches of the text, sorted and apart: [start, end).
    std::vector<std::pair<int, int>> m_coloured;
    // Where the paint under way was left to style from (-1: nowhere).
    int m_nHandedOver = -1;
};
