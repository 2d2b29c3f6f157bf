#pragma once
// While the caret is in a start or end tag, that tag and the one it pairs with are marked with an
// indicator. The marks are brought up to date when the program is idle after the caret moves or the
// text changes, and the search for the match goes no further than kMatchHighlightReach.
#include <QObject>
#include <QTimer>

class CEditView;

// How far from the tag at the caret the highlight looks for its match.
constexpr int kMatchHighlightReach = 128 * 1024;
// The indicator of the marks (QScintilla's own lexers use those below 8).
constexpr int kMatchIndicator = 9;

class CMatchHighlight : public QObject {
public:
    explicit CMatchHighlight(CEditView& view);
    // The marked ranges in the control's positions: the tag at the caret, then its match.
    struct Marks {
        int nTagStart = -1, nTagEnd = -1, nMatchStart = -1, nMatchEnd = -1;
    };
    const Marks& Current() const { return m_marks; }
    // Brings the marks up to date now (the idle timer's work).
    void Update();
    // The view's document was made anew, without the marks: they are made again when idle.
    void MarksLost() {
        m_bMoved = true;
        m_idle.start();
    }

private:
    void Mark(int nStart, int nEnd);
    void ClearMarks();

    CEditView& m_view;
    QTimer m_idle;
    Marks m_marks;
    bool m_bMoved = false; // the text changed since the marks were made
};
