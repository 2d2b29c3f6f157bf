/*
 * Keeps the matches of a replacement in compact form, so that the bytes each one swaps can be read
 * back piece by piece and released along the way. CReplaceRecord groups neighbouring matches into
 * pieces and stores gaps, runs and string indices, while CBytePool holds each string's bytes. All
 * additions come first; then a Reader walks the front piece, TakeFirstPiece drops it with the
 * strings no later piece needs, and a new Reader starts on the next. CReplaceHistory finds whole
 * records by token.
 */
#include "platform/ReplaceRecord.h"

#include <algorithm>
#include <cstring>
#include <limits>

// Indices count from the first string ever stored, so they stay valid when LetGoBefore drops spans
// from the front.
CBytePool::Index CBytePool::Add(std::string_view bytes) {
    // The same bytes as the string before are the common case: one replacement for every match.
    const auto nNext = static_cast<Index>(m_nSpansGone + m_spans.size());
    if (!m_spans.empty() && At(nNext - 1) == bytes)
        return nNext - 1;
    const bool bLookUp = bytes.size() <= kKnownLength;
    if (bLookUp) {
        if (const auto it = m_known.find(bytes); it != m_known.end())
            return it->second;
    }
    // The lookup key must view the pool's own bytes, which stay put in their chunk; the caller's
    // may be gone after this call.
    const std::string_view stored = Store(bytes);
    if (bLookUp && m_known.size() < kKnownCount)
        m_known.emplace(stored, nNext);
    return nNext;
}

std::string_view CBytePool::Store(std::string_view bytes) {
    // A string never straddles two chunks, so At can return it as one view; one longer than kChunk
    // gets a chunk of its own size.
    if (m_chunks.empty() || m_chunks.back().nSize - m_chunks.back().nUsed < bytes.size()) {
        const std::size_t nSize = std::max(kChunk, bytes.size());
        m_chunks.push_back({std::make_unique<char[]>(nSize), 0, nSize, 0});
    }
    Chunk& chunk = m_chunks.back();
    char* at = chunk.bytes.get() + chunk.nUsed;
    // An empty view may have a null pointer, which memcpy must not be given even for zero bytes.
    if (!bytes.empty())
        std::memcpy(at, bytes.data(), bytes.size());
    chunk.nLast = static_cast<Index>(m_nSpansGone + m_spans.size());
    m_spans.push_back({static_cast<std::uint32_t>(m_chunks.size() - 1),
                       static_cast<std::uint32_t>(chunk.nUsed), static_cast<std::uint32_t>(bytes.size())});
    chunk.nUsed += bytes.size();
    return {at, bytes.size()};
}

std::string_view CBytePool::At(Index n) const {
    const Span& span = m_spans[n - m_nSpansGone];
    return {m_chunks[span.nChunk].bytes.get() + span.nOffset, span.nLength};
}

void CBytePool::LetGoBefore(Index nFirstNeeded) {
    // The strings known for lookup may be among those let go: no string is added any more.
    m_known.clear();
    // A chunk goes only when its last string is unneeded. Its emptied entry stays in m_chunks,
    // because spans name chunks by position.
    while (m_nChunksGone < m_chunks.size() && m_chunks[m_nChunksGone].nLast < nFirstNeeded)
        m_chunks[m_nChunksGone++].bytes.reset();
    while (!m_spans.empty() && m_nSpansGone < nFirstNeeded) {
        m_spans.pop_front();
        ++m_nSpansGone;
    }
}

namespace {
// For example, 300 becomes the bytes 0xAC 0x02: the low seven bits (44) with the high bit set,
// then 300 >> 7 = 2.
void PutNumber(std::vector<std::uint8_t>& bytes, std::uint32_t n) {
    // Seven bits a byte, the high bit set on every byte but the last.
    for (; n >= 0x80; n >>= 7)
        bytes.push_back(static_cast<std::uint8_t>(n | 0x80));
    bytes.push_back(static_cast<std::uint8_t>(n));
}

std::uint32_t TakeNumber(const std::vector<std::uint8_t>& bytes, std::size_t& nAt) {
    std::uint32_t n = 0;
    for (int nShift = 0;; nShift += 7) {
        const std::uint8_t b = bytes[nAt++];
        n |= static_cast<std::uint32_t>(b & 0x7f) << nShift;
        if (!(b & 0x80))
            return n;
    }
}
} // namespace

// Matches must come in ascending order without overlap, with nPos counted in the shown text: the
// gap is stored unsigned. Matches of 3 shown and 5 held bytes at 10 and 20, in one piece, have a
// gap of 7 and give lengths of 13 shown and 17 held.
void CReplaceRecord::Add(int nPos, int nShown, std::string_view held, const std::vector<int>& heldBreaks) {
    const auto nHeld = static_cast<int>(held.size());
    // The text between this match and the one before goes into the piece with it (both ways).
    const int nBetween = m_pieces.empty() ? 0 : nPos - m_pieces.back().nEnd;
    if (m_pieces.empty() || nBetween > kGap ||
        std::max(m_pieces.back().nShownLength, m_pieces.back().nHeldLength) >= kPiece) {
        EndPiece();
        m_pieces.push_back({nPos, 0, 0, {}, {}, {}});
    }
    Piece& piece = m_pieces.back();
    const int nGap = piece.nCount == 0 ? 0 : nBetween;
    const CBytePool::Index nIndex = m_pool.Add(held);
    piece.nShownLength += nGap + nShown;
    piece.nHeldLength += nGap + nHeld;
    PutNumber(piece.gaps, static_cast<std::uint32_t>(nGap));
    // Comparing indices is enough to extend a run, since the pool returns the same index for a
    // string repeated in succession.
    if (!piece.runs.empty() && piece.runs.back().nShown == nShown && piece.runs.back().nHeld == nIndex)
        ++piece.runs.back().nCount;
    else
        piece.runs.push_back({1, nShown, nIndex});
    for (const int nOffset : heldBreaks)
        piece.heldBreaks.emplace_back(piece.nCount, nOffset);
    // The pool may return an old index for a known string, so a later piece can need an earlier
    // string than the piece before it.
    piece.nMinHeld = piece.nCount == 0 ? nIndex : std::min(piece.nMinHeld, nIndex);
    ++piece.nCount;
    piece.nEnd = nPos + nShown;
    ++m_nCount;
}

void CReplaceRecord::EndPiece() {
    if (m_pieces.empty())
        return;
    Piece& piece = m_pieces.back();
    piece.gaps.shrink_to_fit();
    piece.runs.shrink_to_fit();
    piece.heldBreaks.shrink_to_fit();
}

CReplaceRecord::Reader::Reader(const CReplaceRecord& record) : m_record(record) {}

// Reads only the front piece, so the record must not be empty. The held view lasts until
// TakeFirstPiece releases its chunk.
bool CReplaceRecord::Reader::Next(Match& match) {
    const Piece& piece = m_record.m_pieces.front();
    if (m_nMatch == piece.nCount)
        return false;
    if (m_nInRun == piece.runs[m_nRun].nCount) {
        ++m_nRun;
        m_nInRun = 0;
    }
    const Run& run = piece.runs[m_nRun];
    const auto nGap = static_cast<int>(TakeNumber(piece.gaps, m_nGapByte));
    match.nPos = (m_nMatch == 0 ? piece.nFrom : m_nEnd) + nGap;
    match.nShown = run.nShown;
    match.held = m_record.m_pool.At(run.nHeld);
    match.heldBreaks.clear();
    for (; m_nBreak < piece.heldBreaks.size() && piece.heldBreaks[m_nBreak].first == m_nMatch; ++m_nBreak)
        match.heldBreaks.push_back(piece.heldBreaks[m_nBreak].second);
    m_nEnd = match.nPos + match.nShown;
    ++m_nInRun;
    ++m_nMatch;
    return true;
}

void CReplaceRecord::TakeFirstPiece() {
    if (!m_bTaking) {
        // No match is added once the record is taken: which strings each piece still needs is known.
        m_bTaking = true;
        EndPiece();
        CBytePool::Index nMin = std::numeric_limits<CBytePool::Index>::max();
        // Going backwards gives each piece the lowest index that it or any later piece needs:
        // minimums of 0, 4, 2 become 0, 2, 2.
        for (auto it = m_pieces.rbegin(); it != m_pieces.rend(); ++it)
            it->nMinAfter = nMin = std::min(nMin, it->nMinHeld);
    }
    m_nCount -= m_pieces.front().nCount;
    m_pieces.pop_front();
    m_pool.LetGoBefore(m_pieces.empty() ? std::numeric_limits<CBytePool::Index>::max()
                                        : m_pieces.front().nMinAfter);
}

// The peak counts, not the final length: from 100, pieces that change it by +20, -30 and +5 give
// 120, though the text ends at 95.
long long CReplaceRecord::LongestLength(long long nLength) const {
    // A piece goes in whole: the length between its matches is never reached.
    long long nLongest = nLength;
    for (const Piece& piece : m_pieces) {
        nLength += piece.nHeldLength - piece.nShownLength;
        nLongest = std::max(nLongest, nLength);
    }
    return nLongest;
}

// Undone records go first, as a new replacement leaves them nothing to be redone on. Tokens keep
// counting up, so a dropped record's token finds nothing.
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
