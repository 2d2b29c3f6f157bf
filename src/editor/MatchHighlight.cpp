#include "editor/MatchHighlight.h"

#include "editor/ViewTagText.h"

#include <algorithm>

using namespace html;

CMatchHighlight::CMatchHighlight(CEditView& view) : m_view(view) {
    m_view.SendScintilla(QsciScintillaBase::SCI_INDICSETSTYLE, kMatchIndicator,
                         QsciScintillaBase::INDIC_ROUNDBOX);
    m_view.SendScintilla(QsciScintillaBase::SCI_INDICSETALPHA, kMatchIndicator, 60);
    m_view.SendScintilla(QsciScintillaBase::SCI_INDICSETUNDER, kMatchIndicator, 1);
    // A zero timer runs once the events waiting now are handled: a run of keys marks once, after it.
    m_idle.setSingleShot(true);
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, [this] { Update(); });
    // Only a move of the caret or a change asks for new marks: the marks' own repaint does not.
    connect(&m_view, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & (QsciScintillaBase::SC_UPDATE_CONTENT | QsciScintillaBase::SC_UPDATE_SELECTION))
            m_idle.start();
    });
    connect(&m_view, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int, int type, const char*, int, int, int, int, int, int, int) {
                if (type & (QsciScintillaBase::SC_MOD_INSERTTEXT | QsciScintillaBase::SC_MOD_DELETETEXT))
                    m_bMoved = true;
            });
}

void CMatchHighlight::Mark(int nStart, int nEnd) {
    if (nStart < 0 || nEnd <= nStart)
        return;
    m_view.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, kMatchIndicator);
    m_view.SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE, static_cast<unsigned long>(nStart),
                         static_cast<long>(nEnd - nStart));
}

// The old marks moved with any change of the text, so they are found where they went: the indicator is
// held as runs, and the walk goes from run to run.
void CMatchHighlight::ClearMarks() {
    m_view.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT, kMatchIndicator);
    const long nLength = m_view.GetTextLength();
    for (long pos = 0; pos < nLength;) {
        const long end = m_view.SendScintilla(QsciScintillaBase::SCI_INDICATOREND, kMatchIndicator, pos);
        if (m_view.SendScintilla(QsciScintillaBase::SCI_INDICATORVALUEAT, kMatchIndicator, pos) != 0)
            m_view.SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(pos),
                                 end - pos);
        if (end <= pos)
            break;
        pos = end;
    }
}

void CMatchHighlight::Update() {
    Marks marks;
    const CViewTagText text(m_view);
    const TagReader reader(text);
    const int nCaret = static_cast<int>(m_view.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
    if (const std::optional<Tag> tag = reader.TagAt(nCaret); tag && tag->IsElement()) {
        std::optional<Tag> match;
        if (tag->kind == TagKind::Start)
            match = reader.EndOf(*tag, tag->nEnd + kMatchHighlightReach).endTag;
        else
            match = reader.StartOf(*tag, tag->nStart - kMatchHighlightReach);
        if (match)
            marks = {tag->nStart, tag->nEnd, match->nStart, match->nEnd};
    }
    const bool bSame = marks.nTagStart == m_marks.nTagStart && marks.nMatchStart == m_marks.nMatchStart &&
                       marks.nTagEnd == m_marks.nTagEnd && marks.nMatchEnd == m_marks.nMatchEnd;
    if (bSame && !m_bMoved)
        return;
    if (m_marks.nTagStart >= 0)
        ClearMarks();
    m_bMoved = false;
    m_marks = marks;
    Mark(m_marks.nTagStart, m_marks.nTagEnd);
    Mark(m_marks.nMatchStart, m_marks.nMatchEnd);
}
