// The edit control's keys that act on lines, on a line shown in pieces: each acts on the file's line
// as it would on the same line unsplit. The command runs in a hidden control that holds the file's
// text of the lines it looks at; what it changed comes back as one replacement, one undo step, and
// its selection as the view's.
#include "platform/EditView.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QKeyEvent>

#include <algorithm>

namespace {
using Base = QsciScintillaBase;

struct LineKey {
    int nMessage;
    // Lines before the caret's that the command looks at (a transposition swaps with the line before).
    int nLinesBefore;
    // With a selection, the command looks at the selected text only.
    bool bSelectionOnly;
    bool bEdits;
};

constexpr LineKey kLineKeys[] = {
    {Base::SCI_TAB, 0, false, true},
    {Base::SCI_BACKTAB, 0, false, true},
    {Base::SCI_LINECUT, 0, false, true},
    {Base::SCI_LINECOPY, 0, false, false},
    {Base::SCI_LINEDELETE, 0, false, true},
    {Base::SCI_DELLINELEFT, 0, false, true},
    {Base::SCI_DELLINERIGHT, 0, false, true},
    {Base::SCI_LINETRANSPOSE, 1, false, true},
    {Base::SCI_SELECTIONDUPLICATE, 0, true, true},
    {Base::SCI_LOWERCASE, 0, true, true},
    {Base::SCI_UPPERCASE, 0, true, true},
};

// The caret's moves on a line: to its start, to its first character after the indentation (or, from
// there, to its start), to its end; the anchor stays with bExtend.
enum class LineMove { Start, Indentation, End };
struct LineMoveKey {
    int nMessage;
    LineMove move;
    bool bExtend;
};
constexpr LineMoveKey kLineMoveKeys[] = {
    {Base::SCI_HOME, LineMove::Start, false},         {Base::SCI_HOMEEXTEND, LineMove::Start, true},
    {Base::SCI_VCHOME, LineMove::Indentation, false}, {Base::SCI_VCHOMEEXTEND, LineMove::Indentation, true},
    {Base::SCI_LINEEND, LineMove::End, false},        {Base::SCI_LINEENDEXTEND, LineMove::End, true},
};

// The settings of the view that decide what a line command does.
constexpr int kLineSettings[][2] = {
    {Base::SCI_GETTABWIDTH, Base::SCI_SETTABWIDTH},
    {Base::SCI_GETINDENT, Base::SCI_SETINDENT},
    {Base::SCI_GETUSETABS, Base::SCI_SETUSETABS},
    {Base::SCI_GETTABINDENTS, Base::SCI_SETTABINDENTS},
    {Base::SCI_GETBACKSPACEUNINDENTS, Base::SCI_SETBACKSPACEUNINDENTS},
    {Base::SCI_GETEOLMODE, Base::SCI_SETEOLMODE},
};
} // namespace

bool CEditView::RunLineKey(const QKeyEvent* event) {
    if (!HasSoftBreaks())
        return false;
    // Shift+Tab arrives as a key of its own.
    const int nKey = event->key() == Qt::Key_Backtab ? Qt::Key_Tab : event->key();
    const auto modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QsciCommand* command = standardCommands()->boundTo(nKey | modifiers.toInt());
    if (!command)
        return false;
    const int nMessage = static_cast<int>(command->command());
    const auto* move = std::find_if(std::begin(kLineMoveKeys), std::end(kLineMoveKeys),
                                    [&](const LineMoveKey& k) { return k.nMessage == nMessage; });
    if (move != std::end(kLineMoveKeys))
        return MoveOnFileLine(static_cast<int>(move->move), move->bExtend);
    const auto* key = std::find_if(std::begin(kLineKeys), std::end(kLineKeys),
                                   [&](const LineKey& k) { return k.nMessage == nMessage; });
    if (key == std::end(kLineKeys) || (key->bEdits && isReadOnly()))
        return false;
    return RunOnFileLines(key->nMessage, key->nLinesBefore, key->bSelectionOnly);
}

bool CEditView::MoveOnFileLine(int nMove, bool bExtend) {
    const auto nCaret = static_cast<int>(SendScintilla(SCI_GETCURRENTPOS));
    const auto lineOf = [this](int nPos) {
        return static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(nPos)));
    };
    const int nFileLine = FileLineNumber(lineOf(nCaret));
    const int nStart = FileLineStart(nFileLine);
    const int nLastPiece = nFileLine < GetLineCount() ? lineOf(FileLineStart(nFileLine + 1)) - 1
                                                      : static_cast<int>(SendScintilla(SCI_GETLINECOUNT)) - 1;
    const auto nEnd =
        static_cast<int>(SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(nLastPiece)));
    // A line in one piece is the control's own.
    if (lineOf(nStart) == nLastPiece)
        return false;
    int nTarget = nMove == static_cast<int>(LineMove::End) ? nEnd : nStart;
    if (nMove == static_cast<int>(LineMove::Indentation)) {
        int nText = nStart;
        while (nText < nEnd && (m_softBreaks.IsBreakAt(nText) ||
                                SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(nText)) == ' ' ||
                                SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(nText)) == '\t'))
            ++nText;
        if (ToFilePosition(nText) != ToFilePosition(nCaret))
            nTarget = nText;
    }
    if (bExtend)
        SendScintilla(SCI_SETSELECTION, static_cast<unsigned long>(nTarget), SendScintilla(SCI_GETANCHOR));
    else
        SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(nTarget));
    SendScintilla(SCI_SCROLLCARET);
    SendScintilla(SCI_CHOOSECARETX);
    return true;
}

bool CEditView::RunOnFileLines(int nMessage, int nLinesBefore, bool bSelectionOnly) {
    const auto nAnchor = static_cast<int>(SendScintilla(SCI_GETANCHOR));
    const auto nCaret = static_cast<int>(SendScintilla(SCI_GETCURRENTPOS));
    int nFrom = std::min(nAnchor, nCaret);
    int nTo = std::max(nAnchor, nCaret);
    if (!bSelectionOnly || nFrom == nTo) {
        const auto lineOf = [this](int nPos) {
            return FileLineNumber(
                static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(nPos))));
        };
        const int nLast = lineOf(nTo);
        nFrom = FileLineStart(std::max(1, lineOf(nFrom) - nLinesBefore));
        nTo = nLast < GetLineCount() ? FileLineStart(nLast + 1) : GetTextLength();
    }
    // Lines without soft breaks are the control's own.
    const std::vector<int>& breaks = m_softBreaks.Positions();
    const auto it = std::lower_bound(breaks.begin(), breaks.end(), nFrom);
    if (it == breaks.end() || *it >= nTo)
        return false;

    const int nFileFrom = ToFilePosition(nFrom);
    const QByteArray before = FileBytes(nFrom, nTo);
    CEditView& scratch = LineScratch();
    scratch.SendScintilla(SCI_CLEARALL);
    scratch.SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(before.size()), before.constData());
    scratch.SendScintilla(SCI_SETSELECTION, static_cast<unsigned long>(ToFilePosition(nCaret) - nFileFrom),
                          static_cast<long>(ToFilePosition(nAnchor) - nFileFrom));
    // The command's changes are collected there so that one that leaves the text as it was (lines alike
    // transposed) still makes an undo step, as it does in the control.
    scratch.SetUndoCollection(true);
    RunInLineScratch(scratch, nMessage);
    const bool bChanged = scratch.CanUndo();
    scratch.SetUndoCollection(false);
    scratch.EmptyUndoBuffer();
    const QByteArray after(scratch.GetTextPointer(), scratch.GetTextLength());
    const int nNewCaret = nFileFrom + static_cast<int>(scratch.SendScintilla(SCI_GETCURRENTPOS));
    const int nNewAnchor = nFileFrom + static_cast<int>(scratch.SendScintilla(SCI_GETANCHOR));
    if (bChanged)
        ReplaceFileText(nFileFrom, before, after);
    SendScintilla(SCI_SETSELECTION, static_cast<unsigned long>(FromFilePosition(nNewCaret)),
                  static_cast<long>(FromFilePosition(nNewAnchor)));
    SendScintilla(SCI_SCROLLCARET);
    SendScintilla(SCI_CHOOSECARETX);
    return true;
}

void CEditView::RunInLineScratch(CEditView& scratch, int nMessage) {
    if (nMessage != SCI_LINECUT && nMessage != SCI_DELLINELEFT && nMessage != SCI_DELLINERIGHT) {
        scratch.SendScintilla(static_cast<unsigned int>(nMessage));
        return;
    }
    // Its text is protected from the control's own deletion of a selection (an invisible style is a
    // protected one): what these commands delete is deleted here, as the control would.
    const auto at = [&scratch](int nMessageAt, long nArgument) {
        return static_cast<long>(scratch.SendScintilla(static_cast<unsigned int>(nMessageAt),
                                                       static_cast<unsigned long>(nArgument)));
    };
    const long nCaret = at(SCI_GETCURRENTPOS, 0);
    long nFrom = at(SCI_POSITIONFROMLINE, at(SCI_LINEFROMPOSITION, nCaret));
    long nTo = nCaret;
    if (nMessage == SCI_DELLINERIGHT) {
        nFrom = nCaret;
        nTo = at(SCI_GETLINEENDPOSITION, at(SCI_LINEFROMPOSITION, nCaret));
    } else if (nMessage == SCI_LINECUT) {
        // The lines that the selection touches, each with its line end.
        scratch.SendScintilla(SCI_LINECOPY);
        nFrom = at(SCI_POSITIONFROMLINE, at(SCI_LINEFROMPOSITION, at(SCI_GETSELECTIONSTART, 0)));
        nTo = at(SCI_POSITIONFROMLINE, at(SCI_LINEFROMPOSITION, at(SCI_GETSELECTIONEND, 0)) + 1);
        if (nTo < 0)
            nTo = at(SCI_GETLENGTH, 0);
    }
    scratch.SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(nFrom), nTo);
    // The selection follows the deletion to the line's start, as in the control; a cut and a deletion
    // to the line's end leave none.
    scratch.SendScintilla(SCI_REPLACETARGET, 0UL, "");
    if (nMessage != SCI_DELLINELEFT)
        scratch.SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(nFrom));
}

CEditView& CEditView::LineScratch() {
    if (!m_pLineScratch) {
        m_pLineScratch = std::make_unique<CEditView>();
        m_pLineScratch->SetUndoCollection(false);
        // The commands place the caret, which lays out its line: text in an invisible style is laid
        // out without measuring it.
        m_pLineScratch->SendScintilla(SCI_STYLESETVISIBLE, static_cast<unsigned long>(STYLE_DEFAULT), 0L);
        m_pLineScratch->SendScintilla(SCI_STYLECLEARALL);
    }
    CEditView& scratch = *m_pLineScratch;
    if (scratch.m_bUtf8 != m_bUtf8)
        scratch.SetEncoding(m_bUtf8);
    for (const auto& setting : kLineSettings)
        scratch.SendScintilla(
            static_cast<unsigned int>(setting[1]),
            static_cast<unsigned long>(SendScintilla(static_cast<unsigned int>(setting[0]))));
    return scratch;
}

void CEditView::ReplaceFileText(int nFileFrom, const QByteArray& before, const QByteArray& after) {
    // Only what changed is replaced: the text before and after it keeps its pieces.
    const qsizetype nCommon = std::min(before.size(), after.size());
    qsizetype nPrefix = 0;
    while (nPrefix < nCommon && before[nPrefix] == after[nPrefix])
        ++nPrefix;
    qsizetype nSuffix = 0;
    while (nSuffix < nCommon - nPrefix &&
           before[before.size() - 1 - nSuffix] == after[after.size() - 1 - nSuffix])
        ++nSuffix;
    if (nPrefix == before.size() && nPrefix == after.size() && nPrefix > 0) {
        // A change that left the text as it was: its first character is put back, for the undo step.
        const int nStart = FromFilePosition(nFileFrom);
        nPrefix = 0;
        nSuffix =
            before.size() - (SendScintilla(SCI_POSITIONAFTER, static_cast<unsigned long>(nStart)) - nStart);
    }
    const int nFrom = FromFilePosition(nFileFrom + static_cast<int>(nPrefix));
    const int nTo =
        std::max(nFrom, FromFilePosition(nFileFrom + static_cast<int>(before.size() - nSuffix), false));
    std::vector<int> shownBreaks;
    const QByteArray shown = InPieces(after.mid(nPrefix, after.size() - nPrefix - nSuffix), shownBreaks);
    ReplaceShown(nFrom, nTo, shown, std::move(shownBreaks));
}
