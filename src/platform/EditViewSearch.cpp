// Find and Replace in the edit view: the control's own search, and the matches that a soft break
// divides, which it cannot see.
#include "platform/EditView.h"

#include "platform/Operator.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"

#include <algorithm>

int CEditView::Search(const QByteArray& bytes, int from, int to, int flags, int& nEnd) const {
    SendScintilla(SCI_SETSEARCHFLAGS, static_cast<unsigned long>(flags));
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(from), static_cast<long>(to));
    const auto pos = static_cast<int>(
        SendScintilla(SCI_SEARCHINTARGET, static_cast<uintptr_t>(bytes.size()), bytes.constData()));
    nEnd = pos < 0 ? -1 : static_cast<int>(SendScintilla(SCI_GETTARGETEND));
    return pos;
}

int CEditView::SearchFile(const QByteArray& bytes, int from, int to, int flags, int& nEnd) const {
    const int nFound = Search(bytes, from, to, flags, nEnd);
    if (!HasSoftBreaks())
        return nFound;
    int nAcrossEnd = -1;
    const int nAcross = SearchAcrossBreaks(bytes, from, to, flags, nFound, nAcrossEnd);
    if (nAcross < 0 || (nFound >= 0 && (from <= to ? nAcross > nFound : nAcross < nFound)))
        return nFound;
    nEnd = nAcrossEnd;
    return nAcross;
}

int CEditView::SearchAcrossBreaks(const QByteArray& bytes, int from, int to, int flags, int nBeat,
                                  int& nEnd) const {
    const bool bBack = from > to;
    const int nLow = std::min(from, to);
    const int nHigh = std::max(from, to);
    if (!m_pScratch) {
        // Never shown, no history, no notice of its changes.
        m_pScratch = std::make_unique<QsciScintillaBase>();
        m_pScratch->SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
        m_pScratch->SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    }
    m_pScratch->SendScintilla(SCI_SETCODEPAGE, static_cast<unsigned long>(m_bUtf8 ? SC_CP_UTF8 : 0));
    m_pScratch->SendScintilla(SCI_SETSEARCHFLAGS, static_cast<unsigned long>(flags));
    // A match that a break divides starts at most the pattern's length before it and ends as far after;
    // twice that, and a character more for the word test, covers case variants of other lengths.
    const int nReach = 2 * static_cast<int>(bytes.size()) + 4;
    const std::vector<int>& breaks = m_softBreaks.Positions();
    const auto first = std::upper_bound(breaks.begin(), breaks.end(), nLow);
    const auto last = std::lower_bound(first, breaks.end(), nHigh);
    const auto tryBreak = [&](int nBreak) {
        const int nFileBreak = ToFilePosition(nBreak);
        const int nFrom = CharStart(FromFilePosition(std::max(ToFilePosition(nLow), nFileBreak - nReach)));
        const int nTo =
            CharStart(FromFilePosition(std::min(ToFilePosition(nHigh), nFileBreak + nReach), false));
        const int nFileFrom = ToFilePosition(nFrom);
        const QByteArray window = FileBytes(nFrom, nTo);
        m_pScratch->SendScintilla(SCI_CLEARALL);
        m_pScratch->SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(window.size()), window.constData());
        int nBest = -1;
        for (int nAt = 0; nAt < window.size();) {
            m_pScratch->SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(nAt),
                                      static_cast<long>(window.size()));
            const auto nMatch = static_cast<int>(m_pScratch->SendScintilla(
                SCI_SEARCHINTARGET, static_cast<uintptr_t>(bytes.size()), bytes.constData()));
            if (nMatch < 0)
                break;
            const auto nMatchEnd = static_cast<int>(m_pScratch->SendScintilla(SCI_GETTARGETEND));
            // Only a match on both sides of the break: the others are found in the text itself.
            if (nFileFrom + nMatch < nFileBreak && nFileFrom + nMatchEnd > nFileBreak) {
                nBest = nMatch;
                nEnd = FromFilePosition(nFileFrom + nMatchEnd, false);
                if (!bBack)
                    break;
            }
            nAt = nMatch + 1;
        }
        return nBest < 0 ? -1 : FromFilePosition(nFileFrom + nBest);
    };
    // In the order of the search, up to the breaks whose matches could no longer come before nBeat.
    if (bBack) {
        for (auto it = last; it != first;) {
            --it;
            if (nBeat >= 0 && *it <= nBeat)
                break;
            if (const int nFound = tryBreak(*it); nFound >= 0)
                return nFound;
        }
    } else {
        for (auto it = first; it != last; ++it) {
            if (nBeat >= 0 && *it - nReach > nBeat)
                break;
            if (const int nFound = tryBreak(*it); nFound >= 0)
                return nFound;
        }
    }
    return -1;
}

namespace {
int SearchFlags(bool bCase, bool bWord) {
    return (bCase ? QsciScintillaBase::SCFIND_MATCHCASE : 0) |
           (bWord ? QsciScintillaBase::SCFIND_WHOLEWORD : 0);
}
} // namespace

bool CEditView::FindText(const QString& strFind, bool bNext, bool bCase, bool bWord) {
    const QByteArray bytes = EncodeText(strFind);
    if (bytes.isEmpty())
        return false;
    const int flags = SearchFlags(bCase, bWord);
    const int length = GetTextLength();
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    int nFoundEnd = -1;
    int nFound = bNext ? SearchFile(bytes, nEnd, length, flags, nFoundEnd)
                       : SearchFile(bytes, nStart, 0, flags, nFoundEnd);
    if (nFound < 0) // round the end of the text
        nFound = bNext ? SearchFile(bytes, 0, nEnd, flags, nFoundEnd)
                       : SearchFile(bytes, length, nStart, flags, nFoundEnd);
    if (nFound < 0)
        return false;
    SetSel(nFound, nFoundEnd);
    ScrollCaret();
    return true;
}

bool CEditView::ReplaceSelectedMatch(const QString& strFind, const QString& strReplace, bool bCase,
                                     bool bWord) {
    const QByteArray bytes = EncodeText(strFind);
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    int nFoundEnd = -1;
    if (bytes.isEmpty() || nEnd <= nStart ||
        SearchFile(bytes, nStart, nEnd, SearchFlags(bCase, bWord), nFoundEnd) != nStart || nFoundEnd != nEnd)
        return false;
    const QByteArray with = EncodeText(strReplace);
    ReplaceSel(CString(with.constData(), static_cast<std::size_t>(with.size())), true);
    return true;
}

bool CEditView::ReplaceText(const QString& strFind, const QString& strReplace, bool bNext, bool bCase,
                            bool bWord) {
    ReplaceSelectedMatch(strFind, strReplace, bCase, bWord);
    return FindText(strFind, bNext, bCase, bWord);
}

int CEditView::ReplaceAll(const QString& strFind, const QString& strReplace, bool bCase, bool bWord) {
    const QByteArray bytes = EncodeText(strFind);
    if (bytes.isEmpty())
        return 0;
    const QByteArray with = EncodeText(strReplace);
    const int flags = SearchFlags(bCase, bWord);
    const int length = GetTextLength();
    const QString label = LoadQString(IDS_REPLACING);
    // The new text of the span from the first match to the end of the last one, built while searching;
    // the text itself changes only once, at the end.
    QByteArray replaced;
    // The soft breaks of the text between the matches stay, as offsets in the new text.
    std::vector<int> carried;
    const std::vector<int>& breaks = m_softBreaks.Positions();
    const char* text = GetTextPointer(); // the gap moves to the end once; the text does not change
    int nFirst = -1;
    int nPos = 0;
    int nCount = 0;
    int nFoundEnd = -1;
    for (int nFound; (nFound = SearchFile(bytes, nPos, length, flags, nFoundEnd)) >= 0;) {
        if (nFirst < 0) {
            nFirst = nFound;
        } else {
            for (auto it = std::lower_bound(breaks.begin(), breaks.end(), nPos);
                 it != breaks.end() && *it < nFound; ++it)
                carried.push_back(static_cast<int>(replaced.size()) + (*it - nPos));
            replaced.append(text + nPos, nFound - nPos);
        }
        replaced += with;
        nPos = nFoundEnd;
        if (++nCount % 4096 == 0) {
            if (!Operator().Progress(label, nPos, length)) {
                Operator().Progress(label, length, length);
                return -1;
            }
            text = GetTextPointer();
        }
    }
    Operator().Progress(label, length, length);
    if (nCount == 0)
        return 0;
    // Memory: the control's text and styles grow to the new length before the replacement, while only
    // the new span is held besides them (exactly, not with the room its growth left); growing them inside
    // the replacement would also hold the undo history's copies of the old and the new span.
    replaced.squeeze();
    SendScintilla(SCI_ALLOCATE,
                  static_cast<unsigned long>(length - (nPos - nFirst) + replaced.size() + (1 << 16)));
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(nFirst), static_cast<long>(nPos));
    m_softBreaks.CarryBreaks(std::move(carried));
    SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(replaced.size()), replaced.constData());
    m_softBreaks.CarryBreaks({});
    SendScintilla(SCI_ENDUNDOACTION);
    const int nAfter = nFirst + static_cast<int>(replaced.size());
    SetSel(nAfter, nAfter);
    ScrollCaret();
    return nCount;
}
