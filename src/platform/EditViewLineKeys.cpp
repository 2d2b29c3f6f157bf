// The edit control's keys that act on lines, on a line shown in pieces: each acts on the file's line
// as it would on the same line unsplit. The command runs in a hidden control that holds the file's
// text of the lines it looks at; what it changed comes back as one replacement, one undo step, and
// its selection as the view's.
#include "platform/EditView.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QKeyEvent>

#include <algorithm>
#include <array>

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
// there, to its start), to its end; the anchor stays with bExtend. The moves to a display line's start
// and end are these with word wrap off, where a display line is the file's line.
enum class LineMove { Start, Indentation, End };
struct LineMoveKey {
    int nMessage;
    LineMove move;
    bool bExtend;
    bool bDisplayLine = false;
};
constexpr LineMoveKey kLineMoveKeys[] = {
    {Base::SCI_HOME, LineMove::Start, false},
    {Base::SCI_HOMEEXTEND, LineMove::Start, true},
    {Base::SCI_VCHOME, LineMove::Indentation, false},
    {Base::SCI_VCHOMEEXTEND, LineMove::Indentation, true},
    {Base::SCI_LINEEND, LineMove::End, false},
    {Base::SCI_LINEENDEXTEND, LineMove::End, true},
    {Base::SCI_HOMEDISPLAY, LineMove::Start, false, true},
    {Base::SCI_HOMEDISPLAYEXTEND, LineMove::Start, true, true},
    {Base::SCI_LINEENDDISPLAY, LineMove::End, false, true},
    {Base::SCI_LINEENDDISPLAYEXTEND, LineMove::End, true, true},
};

// The caret's moves by words: to the start of the word before or after the caret (nDelta), or to the end
// of one; each also with the anchor kept, and as a deletion from the caret to there.
struct WordMoveKey {
    int nMessage;
    int nExtend;
    int nDelete;
    bool bEnd;
    int nDelta;
};
constexpr WordMoveKey kWordMoveKeys[] = {
    {Base::SCI_WORDLEFT, Base::SCI_WORDLEFTEXTEND, Base::SCI_DELWORDLEFT, false, -1},
    {Base::SCI_WORDRIGHT, Base::SCI_WORDRIGHTEXTEND, Base::SCI_DELWORDRIGHT, false, 1},
    {Base::SCI_WORDLEFTEND, Base::SCI_WORDLEFTENDEXTEND, 0, true, -1},
    {Base::SCI_WORDRIGHTEND, Base::SCI_WORDRIGHTENDEXTEND, Base::SCI_DELWORDRIGHTEND, true, 1},
};

// The view's characters as the control classes them for its word moves, read across soft breaks as if
// they were not there, without a copy of the line.
class WordChars {
public:
    enum class Class { Space, LineEnd, Word, Punctuation };
    explicit WordChars(const CEditView& view)
        : m_view(view), m_breaks(view.SoftBreakPositions()), m_nLength(view.GetTextLength()),
          m_bUtf8(view.SendScintilla(Base::SCI_GETCODEPAGE) == Base::SC_CP_UTF8) {
        m_classes.fill(Class::Punctuation);
        m_classes['\r'] = m_classes['\n'] = Class::LineEnd;
        const std::pair<int, Class> sets[] = {{Base::SCI_GETWORDCHARS, Class::Word},
                                              {Base::SCI_GETWHITESPACECHARS, Class::Space},
                                              {Base::SCI_GETPUNCTUATIONCHARS, Class::Punctuation}};
        for (const auto& [nMessage, charClass] : sets) {
            QByteArray set(256, '\0');
            set.resize(static_cast<qsizetype>(
                view.SendScintilla(static_cast<unsigned int>(nMessage), 0UL, set.data())));
            for (const char c : set)
                m_classes[static_cast<unsigned char>(c)] = charClass;
        }
    }

    // The word moves of the control, on the file's characters.
    int NextWordStart(int nPos, int nDelta) const {
        if (nDelta < 0) {
            nPos = SkipBack(nPos, Class::Space);
            return nPos > 0 ? SkipBack(nPos, ClassBefore(nPos)) : nPos;
        }
        return SkipOn(SkipOn(nPos, ClassAfter(nPos)), Class::Space);
    }
    int NextWordEnd(int nPos, int nDelta) const {
        if (nDelta < 0) {
            if (nPos == 0)
                return nPos;
            const Class start = ClassBefore(nPos);
            return SkipBack(start == Class::Space ? nPos : SkipBack(nPos, start), Class::Space);
        }
        nPos = SkipOn(nPos, Class::Space);
        return nPos < m_nLength ? SkipOn(nPos, ClassAfter(nPos)) : nPos;
    }

private:
    bool IsBreakAt(int nPos) const { return std::binary_search(m_breaks.begin(), m_breaks.end(), nPos); }
    int At(int nMessage, int nPos) const {
        return static_cast<int>(
            m_view.SendScintilla(static_cast<unsigned int>(nMessage), static_cast<unsigned long>(nPos)));
    }
    // The start of the file's character after nPos and before it.
    int CharAfter(int nPos) const { return IsBreakAt(nPos) ? nPos + 1 : nPos; }
    int CharBefore(int nPos) const {
        const int nBefore = At(Base::SCI_POSITIONBEFORE, nPos);
        return IsBreakAt(nBefore) && nBefore > 0 ? At(Base::SCI_POSITIONBEFORE, nBefore) : nBefore;
    }
    Class ClassAt(int nPos) const {
        const auto byte = static_cast<unsigned char>(At(Base::SCI_GETCHARAT, nPos));
        if (byte < 0x80 || !m_bUtf8)
            return m_classes[byte];
        // Other characters by their Unicode category, as the control takes them; a byte that is not
        // UTF-8 stands for the replacement character, a symbol.
        QByteArray bytes;
        for (int n = nPos, nEnd = At(Base::SCI_POSITIONAFTER, nPos); n < nEnd; ++n)
            bytes += static_cast<char>(At(Base::SCI_GETCHARAT, n));
        const QList<uint> code = QString::fromUtf8(bytes).toUcs4();
        switch (bytes.size() < 2 || code.size() != 1 ? QChar::Symbol_Other : QChar::category(code[0])) {
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return Class::LineEnd;
        case QChar::Separator_Space:
            return Class::Space;
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Number_DecimalDigit:
        case QChar::Number_Letter:
        case QChar::Number_Other:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            return Class::Word;
        default:
            return Class::Punctuation;
        }
    }
    Class ClassAfter(int nPos) const { return ClassAt(CharAfter(nPos)); }
    Class ClassBefore(int nPos) const { return ClassAt(CharBefore(nPos)); }
    int SkipOn(int nPos, Class skipped) const {
        while (nPos < m_nLength && ClassAfter(nPos) == skipped)
            nPos = At(Base::SCI_POSITIONAFTER, CharAfter(nPos));
        return nPos;
    }
    int SkipBack(int nPos, Class skipped) const {
        while (nPos > 0 && ClassBefore(nPos) == skipped)
            nPos = CharBefore(nPos);
        return nPos;
    }

    const CEditView& m_view;
    const std::vector<int>& m_breaks;
    const int m_nLength;
    const bool m_bUtf8;
    std::array<Class, 256> m_classes{};
};

template <typename Table> auto FindKey(const Table& table, int nMessage) {
    const auto* key = std::find_if(std::begin(table), std::end(table),
                                   [&](const auto& k) { return k.nMessage == nMessage; });
    return key == std::end(table) ? nullptr : key;
}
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
    if (const auto* move = FindKey(kLineMoveKeys, nMessage))
        return (!move->bDisplayLine || wrapMode() == WrapNone) &&
               MoveOnFileLine(static_cast<int>(move->move), move->bExtend);
    const auto* word = std::find_if(std::begin(kWordMoveKeys), std::end(kWordMoveKeys), [&](const auto& k) {
        return k.nMessage == nMessage || k.nExtend == nMessage || k.nDelete == nMessage;
    });
    if (word != std::end(kWordMoveKeys))
        return !(nMessage == word->nDelete && isReadOnly()) && RunWordKey(nMessage);
    const auto* key = FindKey(kLineKeys, nMessage);
    if (!key || (key->bEdits && isReadOnly()))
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

bool CEditView::RunWordKey(int nMessage) {
    const auto* key = std::find_if(std::begin(kWordMoveKeys), std::end(kWordMoveKeys), [&](const auto& k) {
        return k.nMessage == nMessage || k.nExtend == nMessage || k.nDelete == nMessage;
    });
    const WordChars chars(*this);
    const auto nCaret = static_cast<int>(SendScintilla(SCI_GETCURRENTPOS));
    const int nTarget =
        key->bEnd ? chars.NextWordEnd(nCaret, key->nDelta) : chars.NextWordStart(nCaret, key->nDelta);
    const int nFileTarget = ToFilePosition(nTarget);
    if (nMessage == key->nDelete) {
        // What a deletion takes goes as one undo step, the caret where the deleted text was. As in the
        // control, a deletion to the left moves the anchor with the text and one to the right drops it.
        const int nFileFrom = ToFilePosition(std::min(nCaret, nTarget));
        const int nFileTo = ToFilePosition(std::max(nCaret, nTarget));
        int nFileAnchor = ToFilePosition(static_cast<int>(SendScintilla(SCI_GETANCHOR)));
        if (key->nDelta > 0)
            nFileAnchor = nFileFrom;
        else
            nFileAnchor = nFileAnchor >= nFileTo ? nFileAnchor - (nFileTo - nFileFrom)
                                                 : std::min(nFileAnchor, nFileFrom);
        if (nFileTo > nFileFrom)
            ReplaceFileText(nFileFrom, FileBytes(std::min(nCaret, nTarget), std::max(nCaret, nTarget)), {});
        SendScintilla(SCI_SETSELECTION, static_cast<unsigned long>(FromFilePosition(nFileFrom)),
                      static_cast<long>(FromFilePosition(nFileAnchor)));
    } else if (nMessage == key->nMessage) {
        SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(FromFilePosition(nFileTarget)));
    } else {
        SendScintilla(SCI_SETSELECTION, static_cast<unsigned long>(FromFilePosition(nFileTarget)),
                      SendScintilla(SCI_GETANCHOR));
    }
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
    // The settings of the view that decide what a line command does are those of its document.
    for (const auto& setting : kDocumentSettings)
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
