// Replace All's record put into the text, and its step on the control's history. The control keeps
// one step for a Replace All (SCI_ADDUNDOACTION with a token) and the record keeps the matches, so
// that neither the old nor the new text is copied; undo and redo put the record in once the control
// has told of the step.
#include "platform/EditView.h"

#include <algorithm>

namespace {
// The soft breaks in [nFrom, nTo) of the control's text, as offsets from nBase.
void AddBreaks(const std::vector<int>& breaks, int nFrom, int nTo, int nBase, std::vector<int>& offsets) {
    for (auto it = std::lower_bound(breaks.begin(), breaks.end(), nFrom); it != breaks.end() && *it < nTo;
         ++it)
        offsets.push_back(*it - nBase);
}
} // namespace

std::pair<int, int> CEditView::PutReplaceRecord(CReplaceRecord& record) {
    // The control's text (and styles) take their largest length at once, so that no piece grows (and
    // copies) them.
    const long long nLongest = record.LongestLength(GetTextLength());
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(nLongest + (1 << 16)));
    const bool bCollecting = m_bCollectingUndo;
    // Within an open group the record's step would join the changes around it.
    Q_ASSERT(m_nUndoGroups == 0);
    SetUndoCollection(false);
    const std::vector<int>& breaks = m_softBreaks.Positions();
    CReplaceRecord turned;
    int nShift = 0;
    int nFirstEnd = -1;
    int nLastEnd = 0;
    while (!record.IsEmpty()) {
        const int nFrom = record.FirstFrom() + nShift;
        const int nTo = nFrom + record.FirstShownLength();
        // The piece's old stretch where it lies: the buffer's gap is after it, where the piece before
        // went in.
        const auto* text = reinterpret_cast<const char*>(SendScintilla(
            SCI_GETRANGEPOINTER, static_cast<unsigned long>(nFrom), static_cast<long>(nTo - nFrom)));
        QByteArray stretch;
        stretch.reserve(record.FirstHeldLength());
        std::vector<int> carried;
        std::vector<int> shownBreaks;
        int nAt = nFrom;
        CReplaceRecord::Match match;
        for (CReplaceRecord::Reader reader = record.ReadFirstPiece(); reader.Next(match);) {
            const int nPos = match.nPos + nShift;
            AddBreaks(breaks, nAt, nPos, nAt - static_cast<int>(stretch.size()), carried);
            stretch.append(text + (nAt - nFrom), nPos - nAt);
            shownBreaks.clear();
            AddBreaks(breaks, nPos, nPos + match.nShown, nPos, shownBreaks);
            const int nNewPos = nFrom + static_cast<int>(stretch.size());
            for (const int nOffset : match.heldBreaks)
                carried.push_back(static_cast<int>(stretch.size()) + nOffset);
            stretch.append(match.held.data(), static_cast<qsizetype>(match.held.size()));
            turned.Add(nNewPos, static_cast<int>(match.held.size()),
                       std::string_view(text + (nPos - nFrom), static_cast<std::size_t>(match.nShown)),
                       shownBreaks);
            nAt = nPos + match.nShown;
        }
        record.TakeFirstPiece();
        ReplaceTargetShown(nFrom, nTo, stretch, std::move(carried));
        nShift += static_cast<int>(stretch.size()) - (nTo - nFrom);
        nLastEnd = nFrom + static_cast<int>(stretch.size());
        if (nFirstEnd < 0)
            nFirstEnd = nLastEnd;
    }
    SetUndoCollection(bCollecting);
    record = std::move(turned);
    return {nFirstEnd, nLastEnd};
}

void CEditView::AddReplaceStep(CReplaceRecord record) {
    // Without a history (a text being made by the program) there is nothing to undo it with.
    if (!m_bCollectingUndo)
        return;
    // The step ends the redo part of the history, here as in the control.
    m_softBreaks.DropRedo();
    const int nToken = m_replaceHistory.Push(std::move(record));
    // A step of its own, never run together with typing before or after it.
    BeginUndoGroup();
    SendScintilla(SCI_ADDUNDOACTION, static_cast<unsigned long>(nToken), 0L);
    EndUndoGroup();
}

void CEditView::OnReplaceStep(int nToken, bool bUndo) {
    if (!m_replaceHistory.Find(nToken))
        return;
    // Until the step is put in, the text does not match the control's history: nothing may change it,
    // another undo either (the control's undo and redo do nothing on a read-only text).
    if (m_pendingSteps.empty()) {
        m_bReadOnlyBeforeSteps = SendScintilla(SCI_GETREADONLY) != 0;
        SendScintilla(SCI_SETREADONLY, 1UL);
        m_stepTimer.start();
    }
    m_pendingSteps.push_back({nToken, bUndo});
}

void CEditView::PutPendingSteps() {
    if (m_pendingSteps.empty())
        return;
    m_stepTimer.stop();
    SendScintilla(SCI_SETREADONLY, static_cast<unsigned long>(m_bReadOnlyBeforeSteps));
    // The steps stay pending until all are in: the changes made meanwhile are not told one by one.
    int nCaret = -1;
    for (const PendingStep& step : m_pendingSteps) {
        // The history may have been emptied meanwhile: nothing is left to put in for the step.
        CReplaceRecord* pRecord = m_replaceHistory.Find(step.nToken);
        if (!pRecord)
            continue;
        const auto [nFirstEnd, nLastEnd] = PutReplaceRecord(*pRecord);
        m_replaceHistory.SetUndone(step.nToken, step.bUndo);
        // Where the control's own undo leaves the caret: after the first change it took back; its redo
        // after the last change it made again.
        nCaret = step.bUndo ? nFirstEnd : nLastEnd;
    }
    m_pendingSteps.clear();
    // Nothing went in (the history was emptied meanwhile): nothing changed, but the control's own step
    // may have reached the save point, which was held while the step waited (its signal tells the
    // document, when the saved text is reachable).
    if (nCaret < 0) {
        if (SendScintilla(SCI_GETMODIFY) == 0 && m_bSavedTextReachable)
            emit SCN_SAVEPOINTREACHED();
        return;
    }
    SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(nCaret));
    ScrollCaret();
    // The document hears the outcome once, not each piece's change. The control told of reaching its
    // save point before the text was back: those listening (the view itself, the preview) read the
    // saved text only now.
    const bool bSaved = SendScintilla(SCI_GETMODIFY) == 0;
    if (!bSaved || !m_bSavedTextReachable)
        TellModified(true);
    if (bSaved)
        emit SCN_SAVEPOINTREACHED();
}
