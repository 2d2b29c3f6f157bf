// Find and Replace in the edit view. A text without soft breaks is searched in the control; a text
// with them is searched as the file has it, zone by zone in a hidden control that holds the file's
// bytes of the zone, so that a soft break is never part of a match, a line end, or a word boundary.
#include "platform/EditView.h"

#include "platform/ExpressionScan.h"
#include "platform/Operator.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"

#include <algorithm>
#include <optional>

namespace {
// The view's file text as a regular expression's scan reads it.
CExpressionScan::Source ScanSource(const CEditView& view) {
    return {view.GetFileLength(),
            [&view](int nFilePos) {
                return view.ToFilePosition(view.CharStart(view.FromFilePosition(nFilePos)));
            },
            [&view](int nFrom, int nTo) {
                const QByteArray bytes =
                    view.FileBytes(view.FromFilePosition(nFrom), view.FromFilePosition(nTo, false));
                return view.DecodeText(bytes.constData(), static_cast<int>(bytes.size()));
            },
            view.IsUtf8Document()};
}
} // namespace

int CEditView::Search(const QByteArray& bytes, int from, int to, int flags, int& nEnd) const {
    SendScintilla(SCI_SETSEARCHFLAGS, static_cast<unsigned long>(flags));
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(from), static_cast<long>(to));
    const auto pos = static_cast<int>(
        SendScintilla(SCI_SEARCHINTARGET, static_cast<uintptr_t>(bytes.size()), bytes.constData()));
    nEnd = pos < 0 ? -1 : static_cast<int>(SendScintilla(SCI_GETTARGETEND));
    return pos;
}

int CEditView::SearchFile(const QByteArray& bytes, int from, int to, int flags, int& nEnd) const {
    if (!HasSoftBreaks())
        return Search(bytes, from, to, flags, nEnd);
    int nFileEnd = -1;
    const int nFound = SearchFileText(bytes, ToFilePosition(from), ToFilePosition(to), flags, nFileEnd);
    if (nFound < 0)
        return -1;
    // The match without the soft breaks at its edges: they belong to the text around it.
    nEnd = FromFilePosition(nFileEnd, false);
    return FromFilePosition(nFound);
}

int CEditView::FileCharStart(int nFilePos) const {
    return ToFilePosition(CharStart(FromFilePosition(nFilePos)));
}

int CEditView::SearchZoneStart(int nZone) const {
    const long long nAt = static_cast<long long>(nZone) * kSearchZone;
    return nAt >= GetFileLength() ? GetFileLength() : FileCharStart(static_cast<int>(nAt));
}

int CEditView::SearchZoneOf(int nFilePos) const {
    // Zones begin on a character, up to a few bytes before their multiple of the zone's size.
    const int nZone = nFilePos / kSearchZone;
    return SearchZoneStart(nZone + 1) <= nFilePos ? nZone + 1 : nZone;
}

void CEditView::LoadSearchZone(int nZone, int nReach) const {
    if (!m_pScratch) {
        // Never shown, no history, no notice of its changes.
        m_pScratch = std::make_unique<QsciScintillaBase>();
        m_pScratch->SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
        m_pScratch->SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    }
    const int nFileLength = GetFileLength();
    const int nFrom = SearchZoneStart(nZone);
    const int nTo = SearchZoneStart(nZone + 1);
    const int nLoadTo = nTo + nReach >= nFileLength ? nFileLength : FileCharStart(nTo + nReach);
    if (m_searchZone.nFrom == nFrom && m_searchZone.nTo == nTo && m_searchZone.nLoadedTo >= nLoadTo)
        return;
    const int nLoadFrom = FileCharStart(std::max(0, nFrom - kSearchContext));
    m_pScratch->SendScintilla(SCI_SETCODEPAGE, static_cast<unsigned long>(m_bUtf8 ? SC_CP_UTF8 : 0));
    m_pScratch->SendScintilla(SCI_CLEARALL);
    for (const std::string_view piece :
         FilePieces(FromFilePosition(nLoadFrom), FromFilePosition(nLoadTo, false)))
        m_pScratch->SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(piece.size()), piece.data());
    m_searchZone = {nFrom, nTo, nLoadFrom, nLoadTo};
}

int CEditView::SearchFileText(const QByteArray& bytes, int nFrom, int nTo, int flags, int& nEnd) const {
    // A match in the file's text is at most four times the pattern's bytes (a case variant of a
    // character may take more bytes than the character), and the word test looks one character
    // beyond it.
    const int nReach = 4 * static_cast<int>(bytes.size()) + 2 * kSearchContext;
    const bool bBack = nFrom > nTo;
    const int nLow = std::min(nFrom, nTo);
    const int nHigh = std::max(nFrom, nTo);
    if (nLow >= nHigh)
        return -1;
    // The zones in the order of the search; each takes the matches that start in it.
    for (int nZone = SearchZoneOf(bBack ? nHigh - 1 : nLow);; nZone += bBack ? -1 : 1) {
        LoadSearchZone(nZone, nReach);
        const SearchZone& zone = m_searchZone;
        const int nZoneLow = std::max(nLow, zone.nFrom);
        const int nZoneHigh = std::min(nHigh, zone.nLoadedTo);
        if (nZoneLow < nZoneHigh) {
            m_pScratch->SendScintilla(SCI_SETSEARCHFLAGS, static_cast<unsigned long>(flags));
            m_pScratch->SendScintilla(
                SCI_SETTARGETRANGE,
                static_cast<unsigned long>((bBack ? nZoneHigh : nZoneLow) - zone.nLoadedFrom),
                static_cast<long>((bBack ? nZoneLow : nZoneHigh) - zone.nLoadedFrom));
            const auto nMatch = static_cast<int>(m_pScratch->SendScintilla(
                SCI_SEARCHINTARGET, static_cast<uintptr_t>(bytes.size()), bytes.constData()));
            if (nMatch >= 0 && nMatch + zone.nLoadedFrom < zone.nTo) {
                nEnd = static_cast<int>(m_pScratch->SendScintilla(SCI_GETTARGETEND)) + zone.nLoadedFrom;
                return nMatch + zone.nLoadedFrom;
            }
        }
        if (bBack ? zone.nFrom <= nLow : zone.nTo >= nHigh)
            return -1;
    }
}

namespace {
int SearchFlags(bool bCase, bool bWord) {
    return (bCase ? QsciScintillaBase::SCFIND_MATCHCASE : 0) |
           (bWord ? QsciScintillaBase::SCFIND_WHOLEWORD : 0);
}

// The expression of a query; an invalid one is told by the dialog before it searches.
std::optional<QRegularExpression> ExpressionOf(const SearchQuery& query) {
    QRegularExpression expression;
    QString error;
    if (!MakeSearchExpression(query, expression, error))
        return std::nullopt;
    return expression;
}
} // namespace

bool CEditView::FindExpression(const QRegularExpression& expression, bool bNext, bool bWrap, int& nFound,
                               int& nEnd) const {
    int nStart = 0;
    int nSelEnd = 0;
    GetSel(nStart, nSelEnd);
    const int nFileStart = ToFilePosition(nStart);
    const int nFileEnd = ToFilePosition(nSelEnd);
    const int nLength = GetFileLength();
    CExpressionScan scan(ScanSource(*this), expression);
    std::optional<CExpressionScan::Match> match =
        bNext ? scan.Next(nFileEnd, nLength) : scan.Previous(0, nFileStart);
    if (!match && bWrap) // round the end of the text
        match = bNext ? scan.Next(0, nFileEnd) : scan.Previous(nFileStart, nLength);
    if (!match)
        return false;
    nFound = FromFilePosition(match->nStart);
    nEnd = FromFilePosition(match->nEnd, false);
    return true;
}

bool CEditView::FindText(const QString& strFind, bool bNext, bool bCase, bool bWord, bool bRegex,
                         bool bWrap) {
    int nFound = -1;
    int nFoundEnd = -1;
    if (bRegex) {
        const std::optional<QRegularExpression> expression = ExpressionOf({strFind, {}, bCase, bWord, true});
        if (!expression || !FindExpression(*expression, bNext, bWrap, nFound, nFoundEnd))
            return false;
        SetSel(nFound, nFoundEnd);
        ScrollCaret();
        return true;
    }
    const QByteArray bytes = EncodeText(strFind);
    if (bytes.isEmpty())
        return false;
    const int flags = SearchFlags(bCase, bWord);
    const int length = GetTextLength();
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    nFound = bNext ? SearchFile(bytes, nEnd, length, flags, nFoundEnd)
                   : SearchFile(bytes, nStart, 0, flags, nFoundEnd);
    if (nFound < 0 && bWrap) // round the end of the text
        nFound = bNext ? SearchFile(bytes, 0, nEnd, flags, nFoundEnd)
                       : SearchFile(bytes, length, nStart, flags, nFoundEnd);
    if (nFound < 0)
        return false;
    SetSel(nFound, nFoundEnd);
    ScrollCaret();
    return true;
}

bool CEditView::ReplaceSelectedMatch(const QString& strFind, const QString& strReplace, bool bCase,
                                     bool bWord, bool bRegex) {
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    if (strFind.isEmpty() || nEnd <= nStart)
        return false;
    // A match in the file's text: soft breaks at the selection's edges are not part of it.
    const int nFileStart = ToFilePosition(nStart);
    const int nFileEnd = ToFilePosition(nEnd);
    QByteArray with;
    if (bRegex) {
        const SearchQuery query{strFind, strReplace, bCase, bWord, true};
        const std::optional<QRegularExpression> expression = ExpressionOf(query);
        if (!expression)
            return false;
        const std::optional<CExpressionScan::Match> match =
            CExpressionScan(ScanSource(*this), *expression).Next(nFileStart, nFileStart + 1);
        if (!match || match->nEnd != nFileEnd)
            return false;
        with = EncodeText(ExpandReplacement(query, match->match));
    } else {
        const QByteArray bytes = EncodeText(strFind);
        int nFoundEnd = -1;
        const int nFound = SearchFile(bytes, nStart, nEnd, SearchFlags(bCase, bWord), nFoundEnd);
        if (nFound < 0 || ToFilePosition(nFound) != nFileStart || ToFilePosition(nFoundEnd) != nFileEnd)
            return false;
        with = EncodeText(strReplace);
    }
    ReplaceSel(CString(with.constData(), static_cast<std::size_t>(with.size())), true);
    return true;
}

bool CEditView::ReplaceText(const QString& strFind, const QString& strReplace, bool bNext, bool bCase,
                            bool bWord, bool bRegex) {
    ReplaceSelectedMatch(strFind, strReplace, bCase, bWord, bRegex);
    return FindText(strFind, bNext, bCase, bWord, bRegex);
}

int CEditView::ReplaceAll(const QString& strFind, const QString& strReplace, bool bCase, bool bWord,
                          bool bRegex) {
    if (strFind.isEmpty())
        return 0;
    if (bRegex) {
        const SearchQuery query{strFind, strReplace, bCase, bWord, true};
        const std::optional<QRegularExpression> expression = ExpressionOf(query);
        if (!expression)
            return 0;
        CExpressionScan scan(ScanSource(*this), *expression);
        const int nFileLength = GetFileLength();
        return ReplaceMatches([&](int nPos, int& nFound, int& nEnd, QByteArray& with) {
            const std::optional<CExpressionScan::Match> match = scan.Next(ToFilePosition(nPos), nFileLength);
            if (!match)
                return false;
            nFound = FromFilePosition(match->nStart);
            nEnd = FromFilePosition(match->nEnd, false);
            with = EncodeText(ExpandReplacement(query, match->match));
            return true;
        });
    }
    const QByteArray bytes = EncodeText(strFind);
    if (bytes.isEmpty())
        return 0;
    const QByteArray replacement = EncodeText(strReplace);
    const int flags = SearchFlags(bCase, bWord);
    const int length = GetTextLength();
    return ReplaceMatches([&](int nPos, int& nFound, int& nEnd, QByteArray& with) {
        nFound = SearchFile(bytes, nPos, length, flags, nEnd);
        with = replacement;
        return nFound >= 0;
    });
}

int CEditView::ReplaceMatches(const NextMatch& next) {
    // An undo or redo from elsewhere keeps the text read-only until its step goes in: it goes in now.
    PutPendingSteps();
    // A read-only text (one still loading among them) takes none of the replacements: none is made.
    if (IsLoading() || isReadOnly())
        return 0;
    const int length = GetTextLength();
    const QString label = LoadQString(IDS_REPLACING);
    // The matches are kept while searching, and the text changes only at the end, so that a stop
    // leaves it as it was.
    CReplaceRecord record;
    int nPos = 0;
    int nCount = 0;
    int nFound = -1;
    int nFoundEnd = -1;
    QByteArray with;
    while (next(nPos, nFound, nFoundEnd, with)) {
        record.Add(nFound, nFoundEnd - nFound,
                   std::string_view(with.constData(), static_cast<std::size_t>(with.size())));
        nPos = nFoundEnd;
        if (++nCount % 4096 == 0 && !Operator().Progress(label, nPos, length)) {
            Operator().Progress(label, length, length);
            return -1;
        }
    }
    Operator().Progress(label, length, length);
    if (nCount == 0)
        return 0;
    const int nAfter = PutReplaceRecord(record).second;
    AddReplaceStep(std::move(record));
    SetSel(nAfter, nAfter);
    ScrollCaret();
    return nCount;
}
