#include "platform/ReplaceRecord.h"

#include <algorithm>
#include <cstring>

CBytePool::Index CBytePool::Add(std::string_view bytes) {
    // The same bytes as the string before are the common case: one replacement for every match.
    if (!m_spans.empty() && At(static_cast<Index>(m_spans.size() - 1)) == bytes)
        return static_cast<Index>(m_spans.size() - 1);
    const bool bLookUp = bytes.size() <= kKnownLength;
    if (bLookUp) {
        if (const auto it = m_known.find(bytes); it != m_known.end())
            return it->second;
    }
    const auto nIndex = static_cast<Index>(m_spans.size());
    const std::string_view stored = Store(bytes);
    if (bLookUp && m_known.size() < kKnownCount)
        m_known.emplace(stored, nIndex);
    return nIndex;
}

std::string_view CBytePool::Store(std::string_view bytes) {
    if (m_chunks.empty() || m_chunks.back().nSize - m_chunks.back().nUsed < bytes.size()) {
        const std::size_t nSize = std::max(kChunk, bytes.size());
        m_chunks.push_back({std::make_unique<char[]>(nSize), 0, nSize});
    }
    Chunk& chunk = m_chunks.back();
    char* at = chunk.bytes.get() + chunk.nUsed;
    if (!bytes.empty())
        std::memcpy(at, bytes.data(), bytes.size());
    m_spans.push_back({static_cast<std::uint32_t>(m_chunks.size() - 1),
                       static_cast<std::uint32_t>(chunk.nUsed), static_cast<std::uint32_t>(bytes.size())});
    chunk.nUsed += bytes.size();
    return {at, bytes.size()};
}

std::string_view CBytePool::At(Index n) const {
    const Span& span = m_spans[n];
    return {m_chunks[span.nChunk].bytes.get() + span.nOffset, span.nLength};
}

void CReplaceRecord::Add(int nPos, int nShown, std::string_view held, const std::vector<int>& heldBreaks) {
    const auto nHeld = static_cast<long long>(held.size());
    // The text between this match and the one before goes into the piece with it (both ways).
    const long long nBetween =
        m_matches.empty() ? 0 : nPos - (m_matches.back().nPos + m_matches.back().nShown);
    if (m_matches.empty() || nBetween > kGap || std::max(m_nPieceShown, m_nPieceHeld) >= kPiece) {
        m_pieceStarts.push_back(m_nTaken + m_matches.size());
        m_nPieceShown = m_nPieceHeld = 0;
    } else {
        m_nPieceShown += nBetween;
        m_nPieceHeld += nBetween;
    }
    m_nPieceShown += nShown;
    m_nPieceHeld += nHeld;
    for (const int nOffset : heldBreaks)
        m_heldBreaks.emplace_back(m_nTaken + m_matches.size(), nOffset);
    m_matches.push_back({nPos, nShown, m_pool.Add(held)});
}

std::vector<int> CReplaceRecord::HeldBreaks(std::size_t n) const {
    std::vector<int> offsets;
    const std::size_t nMatch = m_nTaken + n;
    auto it =
        std::lower_bound(m_heldBreaks.begin(), m_heldBreaks.end(), std::pair<std::size_t, int>(nMatch, 0));
    for (; it != m_heldBreaks.end() && it->first == nMatch; ++it)
        offsets.push_back(it->second);
    return offsets;
}

std::size_t CReplaceRecord::FirstPieceCount() const {
    if (m_pieceStarts.empty())
        return 0;
    return (m_pieceStarts.size() > 1 ? m_pieceStarts[1] : m_nTaken + m_matches.size()) - m_nTaken;
}

void CReplaceRecord::TakeFirstPiece() {
    const std::size_t nCount = FirstPieceCount();
    m_matches.erase(m_matches.begin(), m_matches.begin() + static_cast<std::ptrdiff_t>(nCount));
    m_nTaken += nCount;
    m_pieceStarts.pop_front();
    while (!m_heldBreaks.empty() && m_heldBreaks.front().first < m_nTaken)
        m_heldBreaks.pop_front();
}

long long CReplaceRecord::LongestLength(long long nLength) const {
    long long nLongest = nLength;
    std::size_t nPiece = 0;
    for (std::size_t i = 0; i < m_matches.size(); ++i) {
        nLength += static_cast<long long>(Held(i).size()) - m_matches[i].nShown;
        // A piece goes in whole: the length between its matches is never reached.
        const bool bPieceEnds = nPiece + 1 >= m_pieceStarts.size()
                                    ? i + 1 == m_matches.size()
                                    : m_nTaken + i + 1 == m_pieceStarts[nPiece + 1];
        if (bPieceEnds) {
            nLongest = std::max(nLongest, nLength);
            ++nPiece;
        }
    }
    return nLongest;
}

int CReplaceHistory::Push(CReplaceRecord record) {
    DropUndone();
    const int nToken = m_nNextToken++;
    m_entries.push_back({nToken, false, std::move(record)});
    return nToken;
}

CReplaceRecord* CReplaceHistory::Find(int nToken) {
    for (Entry& entry : m_entries)
        if (entry.nToken == nToken)
            return &entry.record;
    return nullptr;
}

void CReplaceHistory::SetUndone(int nToken, bool bUndone) {
    for (Entry& entry : m_entries)
        if (entry.nToken == nToken)
            entry.bUndone = bUndone;
}

void CReplaceHistory::DropUndone() {
    std::erase_if(m_entries, [](const Entry& entry) { return entry.bUndone; });
}
