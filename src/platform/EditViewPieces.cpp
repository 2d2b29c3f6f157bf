// The edit view's soft breaks: the file's lines and bytes around them, and the commands and keys
// that must not copy or delete them as the file's own.
#include "platform/EditView.h"
#include "platform/TextEncoding.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <algorithm>
#include <cstdint>
#include <cstring>

int CEditView::GetLineCount() const {
    return static_cast<int>(SendScintilla(SCI_GETLINECOUNT)) -
           static_cast<int>(m_softBreaks.Positions().size());
}

int CEditView::FileLineNumber(int nLine) const {
    const auto nStart =
        static_cast<int>(SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(nLine)));
    // Every soft break before the line ended a line of the control that was not one of the file.
    return nLine + 1 - m_softBreaks.CountBefore(nStart);
}

bool CEditView::IsContinuedLine(int nLine) const {
    if (nLine <= 0 || !HasSoftBreaks())
        return false;
    const auto nStart =
        static_cast<int>(SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(nLine)));
    return m_softBreaks.IsBreakAt(nStart - 1);
}

namespace {
// Characters in a run of bytes without tabs: in UTF-8 every byte but the continuation bytes.
int CountCharacters(const char* p, std::size_t n, bool bUtf8) {
    if (!bUtf8)
        return static_cast<int>(n);
    // Eight bytes at a time: a continuation byte has its top bit set and the next one clear. Each byte
    // of the sum counts its lane, for at most 255 words before the lanes are added up.
    constexpr std::uint64_t kLanes = 0x0101010101010101ULL;
    std::size_t nContinuation = 0;
    std::size_t i = 0;
    while (i + 8 <= n) {
        std::uint64_t sum = 0;
        for (int nWords = 0; nWords < 255 && i + 8 <= n; ++nWords, i += 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, p + i, 8);
            sum += ((w & ~(w << 1)) >> 7) & kLanes;
        }
        nContinuation += static_cast<std::size_t>((sum * kLanes) >> 56);
    }
    for (; i < n; ++i)
        nContinuation += (static_cast<unsigned char>(p[i]) & 0xC0) == 0x80;
    return static_cast<int>(n - nContinuation);
}

// Columns of a piece of a line: characters, a tab taking the room up to the next tab stop.
int AddColumns(int nColumn, std::string_view piece, bool bUtf8, int nTabWidth) {
    const char* p = piece.data();
    for (std::size_t n = piece.size(); n > 0;) {
        const auto* tab = static_cast<const char*>(std::memchr(p, '\t', n));
        const std::size_t nRun = tab ? static_cast<std::size_t>(tab - p) : n;
        nColumn += CountCharacters(p, nRun, bUtf8);
        if (!tab)
            break;
        nColumn = (nColumn / nTabWidth + 1) * nTabWidth;
        p = tab + 1;
        n -= nRun + 1;
    }
    return nColumn;
}
} // namespace

void CEditView::GetCaretLineColumn(int& nLine, int& nColumn) const {
    const auto pos = static_cast<int>(SendScintilla(SCI_GETCURRENTPOS));
    // The column is counted from the line start: on a long line that is worth doing once only.
    if (pos != m_caretCache.nPosition || tabWidth() != m_caretCache.nTabWidth) {
        const auto at = static_cast<unsigned long>(pos);
        auto line = static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, at));
        int nCount = 0;
        if (!HasSoftBreaks()) {
            nCount = static_cast<int>(SendScintilla(SCI_GETCOLUMN, at));
        } else {
            // A line shown in pieces is counted from its first piece, soft breaks left out.
            const int nFileLine = FileLineNumber(line);
            const int nStart = FileLineStart(nFileLine);
            for (const std::string_view piece : FilePieces(nStart, pos))
                nCount = AddColumns(nCount, piece, m_bUtf8, std::max(1, tabWidth()));
            line = nFileLine - 1;
        }
        m_caretCache = {pos, tabWidth(), line + 1, nCount + 1};
    }
    nLine = m_caretCache.nLine;
    nColumn = m_caretCache.nColumn;
}

int CEditView::FileLineStart(int nFileLine) const {
    // The first line of the control that belongs to the file's line: the file's numbers never decrease.
    int nLow = 0;
    int nHigh = static_cast<int>(SendScintilla(SCI_GETLINECOUNT)) - 1;
    while (nLow < nHigh) {
        const int nMid = (nLow + nHigh) / 2;
        if (FileLineNumber(nMid) < nFileLine)
            nLow = nMid + 1;
        else
            nHigh = nMid;
    }
    return static_cast<int>(SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(nLow)));
}

void CEditView::GoToLine(int nLine) {
    const int pos = FileLineStart(std::clamp(nLine, 1, GetLineCount()));
    SetSel(pos, pos);
    ScrollCaret();
    // The line goes to the middle of the view, where the lines before and after it can be read; a line
    // near the start cannot come lower than the start allows.
    const auto nDisplayLine = SendScintilla(SCI_VISIBLEFROMDOCLINE, SendScintilla(SCI_LINEFROMPOSITION, pos));
    const auto nOnScreen = SendScintilla(SCI_LINESONSCREEN);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, std::max<long>(0, nDisplayLine - nOnScreen / 2));
}

QByteArray CEditView::FileBytes(int nFrom, int nTo) const {
    QByteArray bytes;
    bytes.reserve(std::max(0, nTo - nFrom));
    for (const std::string_view piece : FilePieces(nFrom, nTo))
        bytes.append(piece.data(), static_cast<qsizetype>(piece.size()));
    return bytes;
}

std::vector<std::string_view> CEditView::FilePieces(int nFrom, int nTo) const {
    const int nLength = GetTextLength();
    nFrom = std::clamp(nFrom, 0, nLength);
    nTo = std::clamp(nTo, nFrom, nLength);
    // A range on one side of the buffer's gap is read where it lies; one across it would move the gap.
    const auto nGap = static_cast<int>(SendScintilla(SCI_GETGAPPOSITION));
    std::vector<std::string_view> pieces;
    const auto add = [&](int a, int b) {
        if (a >= b)
            return;
        const auto* p = reinterpret_cast<const char*>(
            SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(a), static_cast<long>(b - a)));
        pieces.emplace_back(p ? p : "", p ? static_cast<std::size_t>(b - a) : 0);
    };
    const auto addSpan = [&](int a, int b) {
        if (a < nGap && nGap < b) {
            add(a, nGap);
            add(nGap, b);
        } else {
            add(a, b);
        }
    };
    const std::vector<int>& breaks = m_softBreaks.Positions();
    int nAt = nFrom;
    for (auto it = std::lower_bound(breaks.begin(), breaks.end(), nFrom); it != breaks.end() && *it < nTo;
         ++it) {
        addSpan(nAt, *it);
        nAt = *it + 1;
    }
    addSpan(nAt, nTo);
    return pieces;
}

// Loading: no undo collection, the buffer sized once for the whole file, the pieces appended as they
// are read, so the text is never held twice.
void CEditView::Paste() {
    const QMimeData* source = QApplication::clipboard()->mimeData();
    if (isReadOnly() || !source || !canInsertFromMimeData(source))
        return;
    bool bRectangular = false;
    const QByteArray bytes = fromMimeData(source, bRectangular);
    if (bRectangular) {
        paste();
        return;
    }
    // Line ends become the document's, as the control's paste makes them.
    const QByteArray text = WithLineEnds(bytes, LineEnd().c_str());
    std::vector<int> breaks;
    const QByteArray shown = InPieces(text, breaks);
    // The control pastes up to the first NUL byte.
    if (breaks.empty() && !text.contains('\0')) {
        paste();
        return;
    }
    // The text goes in with its long lines in pieces, as one undo step.
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    ReplaceShown(nStart, nEnd, shown, std::move(breaks));
    SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(nStart + static_cast<int>(shown.size())));
    ScrollCaret();
}

QByteArray CEditView::InPieces(const QByteArray& text, std::vector<int>& breaks) {
    QByteArray shown;
    shown.reserve(text.size() + text.size() / (CSoftBreaks::kPiece / 2) + 1);
    CLineSplitter splitter(
        [&shown](const char* p, std::size_t n) { shown.append(p, static_cast<qsizetype>(n)); });
    splitter.Feed(text.constData(), static_cast<std::size_t>(text.size()));
    splitter.Finish();
    breaks = splitter.ShownBreaks();
    return shown;
}

void CEditView::ReplaceShown(int nFrom, int nTo, const QByteArray& shown, std::vector<int> breaks) {
    BeginUndoGroup();
    ReplaceTargetShown(nFrom, nTo, shown, std::move(breaks));
    EndUndoGroup();
}

void CEditView::ReplaceTargetShown(int nFrom, int nTo, const QByteArray& shown, std::vector<int> breaks) {
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(nFrom), static_cast<long>(nTo));
    m_softBreaks.CarryBreaks(std::move(breaks));
    SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(shown.size()), shown.constData());
    m_softBreaks.CarryBreaks({});
}

void CEditView::StepOverSoftBreaks(bool bBack) {
    int nPos = static_cast<int>(SendScintilla(SCI_GETCURRENTPOS));
    const int nFrom = nPos;
    if (bBack) {
        while (nPos > 0 && m_softBreaks.IsBreakAt(nPos - 1))
            --nPos;
    } else {
        while (m_softBreaks.IsBreakAt(nPos))
            ++nPos;
    }
    if (nPos != nFrom)
        SetSel(nPos, nPos);
}

bool CEditView::CopiedRange(const QByteArray& text, int nFrom, int nTo, QByteArray& bytes) const {
    if (nFrom >= nTo || nTo - nFrom != text.size())
        return false;
    // The control hands over its copy with every NUL byte made a blank.
    const auto* range = reinterpret_cast<const char*>(SendScintilla(
        SCI_GETRANGEPOINTER, static_cast<unsigned long>(nFrom), static_cast<long>(nTo - nFrom)));
    if (!range)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] != range[i] && !(range[i] == '\0' && text[i] == ' '))
            return false;
    bytes = FileBytes(nFrom, nTo);
    return true;
}
