#pragma once
// Replace All's own undo record, kept beside the control's history (which holds one marker step for
// it) so that a replacement of millions of matches costs about the matches, not the text twice. For
// each match it holds where the match stands in the text as it is now, the length of its bytes there,
// and the other bytes (those the text held before, or will hold again); the text between the matches
// is never held. Putting the held bytes in takes the shown ones out, so the record turned round is the
// one for the next time: undo, redo, undo again.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Byte strings added one after another, each kept once where the same bytes came before (the one
// replacement of a plain Replace All, the few case variants of its matches); a regular expression's
// varying replacements simply follow each other. Strings never move once added.
class CBytePool {
public:
    using Index = std::uint32_t;
    Index Add(std::string_view bytes);
    std::string_view At(Index n) const;

private:
    struct Span {
        std::uint32_t nChunk;
        std::uint32_t nOffset;
        std::uint32_t nLength;
    };
    struct Chunk {
        std::unique_ptr<char[]> bytes;
        std::size_t nUsed;
        std::size_t nSize;
    };
    std::string_view Store(std::string_view bytes);
    static constexpr std::size_t kChunk = std::size_t(1) << 20;
    // Strings up to this long are looked up among those added, while at most kKnownCount are known.
    static constexpr std::size_t kKnownLength = 256;
    static constexpr std::size_t kKnownCount = 4096;
    std::vector<Chunk> m_chunks;
    std::deque<Span> m_spans;
    std::unordered_map<std::string_view, Index> m_known;
};

class CReplaceRecord {
public:
    struct Match {
        int nPos;
        int nShown;
        CBytePool::Index nHeld;
    };
    // The replacements are put in by pieces of at most about this much text (old or new) each, and a
    // stretch without a match longer than kGap ends a piece: it stays where it is.
    static constexpr int kPiece = 4 << 20;
    static constexpr int kGap = 64 << 10;

    // A match at nPos (after those added so far) of nShown bytes in the text, to be replaced by held;
    // heldBreaks: the offsets of soft breaks in held.
    void Add(int nPos, int nShown, std::string_view held, const std::vector<int>& heldBreaks = {});
    bool IsEmpty() const { return m_matches.empty(); }
    std::size_t Count() const { return m_matches.size(); }
    // Match n of those not yet taken, its held bytes and the soft breaks in them (offsets in them).
    const Match& At(std::size_t n) const { return m_matches[n]; }
    std::string_view Held(std::size_t n) const { return m_pool.At(m_matches[n].nHeld); }
    std::vector<int> HeldBreaks(std::size_t n) const;
    // The matches of the first piece, and taking them away once they are put in (their memory goes).
    std::size_t FirstPieceCount() const;
    void TakeFirstPiece();
    // The longest the text gets while the record is put in from its length now, piece by piece.
    long long LongestLength(long long nLength) const;

private:
    std::deque<Match> m_matches;
    CBytePool m_pool;
    // Matches taken so far: the indexes below count from the first match added.
    std::size_t m_nTaken = 0;
    // (match, offset in its held bytes), ascending.
    std::deque<std::pair<std::size_t, int>> m_heldBreaks;
    // The first match of each piece.
    std::deque<std::size_t> m_pieceStarts;
    // The extent of the last piece: the text it takes out and the text it puts in.
    long long m_nPieceShown = 0;
    long long m_nPieceHeld = 0;
};

// The records of the Replace All steps in the control's history, each known by the token of its step;
// a step undone is in the redo part until a new change drops that part.
class CReplaceHistory {
public:
    int Push(CReplaceRecord record);
    CReplaceRecord* Find(int nToken);
    // A step undone (bUndone) or redone.
    void SetUndone(int nToken, bool bUndone);
    // A new change: the steps undone can no longer be redone.
    void DropUndone();
    void Clear() { m_entries.clear(); }
    bool IsEmpty() const { return m_entries.empty(); }

private:
    struct Entry {
        int nToken;
        bool bUndone;
        CReplaceRecord record;
    };
    std::deque<Entry> m_entries;
    int m_nNextToken = 1;
};
