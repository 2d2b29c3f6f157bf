#pragma once
// The document window's view: the edit control itself, with the tag insertion engine.
// Every tag command ends in InsertTags; Undo removes the texts of the last insertion again,
// Repeat wraps the current selection in them once more.
#include "editor/DisplaySettings.h"
#include "editor/MatchHighlight.h"
#include "editor/SyntaxColouring.h"
#include "editor/TagTyping.h"
#include "platform/EditView.h"

#include <QFont>

class CVelmarkView : public CEditView {
    Q_OBJECT
public:
    explicit CVelmarkView(QWidget* parent = nullptr);
    ~CVelmarkView() override;

    // Puts open in front of the selection and close behind it, keeps the selected text selected and
    // remembers the pair. With atStart the texts go to the very beginning of the document instead.
    void InsertTags(CString open, CString close, BOOL atStart);
    // InsertTags with a command's texts (UTF-8, line ends CR LF) made the document's bytes: in its
    // encoding (a character Windows-1252 lacks as a character reference) and with its line end.
    void InsertCommandTags(const CString& open, const CString& close, BOOL atStart);
    // A command's text (UTF-8, line ends CR LF) as the document's bytes, as InsertCommandTags writes it.
    CString CommandBytes(const CString& text) const;

    // The HTML 3 CLEAR attribute of a "Clear Type:" group (radio index, amount, unit); may be empty.
    // Link targets are converted by the attribute writers (editor/AttributeFragments.h).
    CString BuildClearAttribute(int nClear, CString strBy, CString strUnits);

    // Runs once when the view is first shown: the standard tags of a new document, then the modify flag.
    virtual void OnInitialUpdate();

    // Display settings, shared by every view (DisplaySettingsView.cpp): the wrap state new views take,
    // the tab stops (dialog units) and the display font last loaded or chosen, and the font as the
    // profile last had it, so that only changed fields are written.
    static BOOL s_bWordWrap;
    static int s_nTabStops;
    static LOGFONT s_lfDisplay;
    static LOGFONT s_lfSaved;

    BOOL IsWordWrap() const;
    // FALSE when the view already wraps (or does not) as asked; otherwise writes "WordWrap".
    BOOL SetWordWrap(BOOL bWrap);
    // The tab-stop interval in dialog units (4 to an average character width).
    void SetTabStops(int nTabStops);
    int GetTabStops() const { return m_nTabStops; }
    // The font and tab stops are read again from the profile, so that a choice made in another
    // window shows here too.
    void OnActivateView(bool bActivate) override;

    // HTML colouring and the line-number margin, each kept in the profile ("SyntaxColouring",
    // "LineNumbers" in section "Settings", on by default) and read again on every activation. A text
    // in one colour is held without style bytes: a document opened so is coloured once it is made anew
    // with them, which happens when that loses nothing (see UseStyleBytes); until then it stays in one
    // colour and IsSyntaxColouring is false.
    BOOL IsSyntaxColouring() const { return m_colouring.IsEnabled(); }
    void SetSyntaxColouring(BOOL bColour);
    BOOL IsLineNumbers() const { return m_bLineNumbers; }
    void SetLineNumbers(BOOL bShow);
    // Folding of the elements that span lines, in the margin (the profile's "Folding", on by default).
    // Fold All first colours the whole text, which gives every line its fold level, with progress;
    // false when the user stopped it (nothing is folded then). Folding only hides lines: the text,
    // the selection's place in it and the history stay.
    BOOL IsFolding() const { return m_bFolding; }
    void SetFolding(BOOL bFold);
    bool FoldAll();
    void UnfoldAll();
    // A click in the fold margin folds the element as far as this many bytes past its start tag.
    static constexpr int kFoldReach = 16 << 20;
    static constexpr int kFoldMargin = 2;
    // The marks of the tag at the caret and its match (editor/MatchHighlight.h).
    CMatchHighlight& MatchHighlight() { return m_matchHighlight; }

    // The last-insertion record and the display font.
    int m_nLastStart = 0;
    int m_nLastEnd = 0;
    CString m_strLastOpen;
    CString m_strLastClose;
    QFont m_font;

protected:
    // The control's own menu (Undo, Cut, Copy, Paste...), then Edit Tag for the tag under the caret.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void OnTextChanging(int nPosition, int nDelta) override;
    void OnDocumentReplaced() override;
    void OnTextLost(qint64 nLost) override;
    // Colours the element the header on nLine opens first, so that the fold hides all of it.
    void FoldLine(long nLine) override;
    void OnLoadEnded() override;
    // Keys typed go through the help with tags (editor/TagTyping.h).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InitDisplaySettings();
    // Colouring on or off as the profile says (a toggle made in another window, or while loading).
    void FollowColouringSetting();
    void SizeLineNumberMargin();
    // A text shown with soft breaks numbers the lines of its file: the margin then holds the numbers of
    // the lines on screen as text, with none beside a piece that continues a line.
    void NumberShownLines();
    QByteArray ShownMarginText(int nLine) const;
    void OnGoToLine();
    void SetDisplayFont(const QFont& font);
    void OnChooseDisplayFont();
    void OnWordWrap();
    void OnSyntaxColouring();
    void OnSetTabStops();

    int m_nTabStops = kDefaultTabStops;
    CSyntaxColouring m_colouring{*this};
    CMatchHighlight m_matchHighlight{*this};
    CTagTyping m_tagTyping{*this};
    BOOL m_bLineNumbers = FALSE;
    BOOL m_bFolding = FALSE;
    void OnFoldMarginClick(int nPosition, int nMargin);
    int m_nNumberDigits = 0;

    // The insertion is one step of the control's undo history: Undo right after it (the modify flag
    // clear) is the tag removal, which selects the text that had been wrapped, and Redo of that step
    // puts the texts back with the selection an insertion leaves. m_nRedoToTags counts the steps
    // undone since the tag removal (-1: none waits to be redone).
    void OnEditUndo();
    void OnUpdateEditUndo(CCmdUI& cmdUI);
    void OnEditRedo();
    void SelectInsertion();
    int m_nRedoToTags = -1;
    bool m_bUndoing = false;
    void OnRepeatTags();
    void OnUpdateRepeatTags(CCmdUI& cmdUI);
};
