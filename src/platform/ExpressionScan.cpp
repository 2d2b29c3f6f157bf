#include "platform/ExpressionScan.h"

#include "platform/SearchExpression.h"

#include <algorithm>

namespace {
// The window's characters come from decoding (UTF-8 or Windows-1252), always valid UTF-16: the engine
// need not check all of them again for every match.
constexpr auto kValidSubject = QRegularExpression::DontCheckSubjectStringMatchOption;
} // namespace

CExpressionScan::CExpressionScan(Source source, const QRegularExpression& expression)
    : m_source(std::move(source)), m_expression(expression), m_nFileLength(m_source.nFileLength) {}

int CExpressionScan::FileCharStart(int nFilePos) const {
    if (nFilePos >= m_nFileLength)
        return m_nFileLength;
    return m_source.charStart(std::max(0, nFilePos));
}

void CExpressionScan::Load(int nFrom, int nTo) {
    m_nSearchFrom = nFrom;
    m_nLoadedFrom = FileCharStart(nFrom - kContext);
    m_nLoadedTo = FileCharStart(nTo);
    m_subject = m_source.text(m_nLoadedFrom, m_nLoadedTo);
    m_walk.emplace(m_subject, m_source.bUtf8);
}

int CExpressionScan::FilePosition(qsizetype nChar) const {
    return m_nLoadedFrom + m_walk->ByteOffset(nChar);
}

qsizetype CExpressionScan::CharIndex(int nFilePos) const {
    return m_walk->CharAt(nFilePos - m_nLoadedFrom);
}

std::optional<CExpressionScan::Match> CExpressionScan::Next(int nFrom, int nTo) {
    int nWindow = kWindow;
    while (nFrom < nTo) {
        if (!m_walk || nFrom < m_nSearchFrom || nFrom >= m_nLoadedTo)
            Load(nFrom, nFrom + nWindow);
        // Short of the text's end, a match attempt that reaches the window's end is told as partial:
        // the match might go on past it.
        const bool bToEnd = m_nLoadedTo >= m_nFileLength;
        const auto type =
            bToEnd ? QRegularExpression::NormalMatch : QRegularExpression::PartialPreferFirstMatch;
        qsizetype nOffset = CharIndex(nFrom);
        QRegularExpressionMatch match;
        for (;;) {
            match = m_expression.match(m_subject, nOffset, type, kValidSubject);
            if (!match.hasMatch() || match.capturedLength() > 0)
                break;
            nOffset = match.capturedEnd() + 1; // an empty match is no match: on from the next character
            if (nOffset > m_subject.size())
                break;
        }
        if (match.hasPartialMatch()) {
            // Again from where that attempt began, in a window that reaches further.
            const int nPartial = FilePosition(match.capturedStart());
            nWindow =
                nPartial == m_nSearchFrom ? 2 * std::max(nWindow, m_nLoadedTo - m_nSearchFrom) : nWindow;
            nFrom = std::max(nFrom, nPartial);
            Load(nFrom, nFrom + nWindow);
            continue;
        }
        if (match.hasMatch() && match.capturedLength() > 0) {
            const int nStart = FilePosition(match.capturedStart());
            if (nStart >= nTo)
                return std::nullopt;
            return Match{nStart, FilePosition(match.capturedEnd()), match};
        }
        if (bToEnd)
            return std::nullopt;
        nFrom = m_nLoadedTo; // no match begins in this window
    }
    return std::nullopt;
}

std::optional<CExpressionScan::Match> CExpressionScan::Previous(int nLow, int nHigh) {
    // Windows that reach further back each time, up to nHigh and a little beyond it for the
    // expression's look ahead; a match must end by nHigh.
    for (int nWindow = kWindow;; nWindow *= 2) {
        const int nFrom = std::max(nLow, FileCharStart(nHigh - nWindow));
        Load(nFrom, std::min(m_nFileLength, nHigh + kContext));
        std::optional<Match> last;
        bool bFromWindowStart = false; // then the first match may begin before the window
        for (qsizetype nOffset = CharIndex(nFrom); nOffset <= m_subject.size();) {
            const QRegularExpressionMatch match =
                m_expression.match(m_subject, nOffset, QRegularExpression::NormalMatch, kValidSubject);
            if (!match.hasMatch())
                break;
            if (match.capturedLength() == 0) {
                nOffset = match.capturedEnd() + 1;
                continue;
            }
            const int nStart = FilePosition(match.capturedStart());
            const int nEnd = FilePosition(match.capturedEnd());
            if (nEnd > nHigh)
                break;
            bFromWindowStart = bFromWindowStart || (!last && nStart == nFrom);
            last = Match{nStart, nEnd, match};
            nOffset = match.capturedEnd();
        }
        if (nFrom <= nLow || (last && !bFromWindowStart))
            return last;
        if (nWindow > m_nFileLength)
            return std::nullopt;
    }
}
