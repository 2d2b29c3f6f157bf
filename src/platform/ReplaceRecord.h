#pragma once
// Replace All's own undo record, kept beside the control's history (which holds one marker step for
// it) so that a replacement of millions of matches costs about the matches, not the text twice. For
// each match it holds where the match stands in the text as it is now, the length of its bytes there,
// and the other bytes (those the text held before, or will hold again); the text between the matches
// is never held. Putting the held bytes in takes the shown ones out, so the record turned round is the
// one for the next time: undo, redo, undo again.
//
// The matches are kept in pieces, each put into the text with one replacement. A match takes a byte
// or two: its distance from the end of the match before, as a variable-length number; a run of
// matches of the same length and the same held bytes keeps those once.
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
// varying replacements simply follow each other. Strings never move once added. The strings are
// taken in the order they were added, and a chunk of them goes once no piece still to come uses it.
class CBytePool {
public:
    using Index = std::uint32_t;
    Index Add(std::string_view bytes);
    std::string_view At(Index n) const;
    // The strings before nFirstNeeded are no longer needed; none is added any more.
    void LetGoBefore(Index nFirstNeeded);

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
        // The last string stored in it.
        Index nLast;
    };
    std::string_view Store(std::string_view bytes);
    static constexpr std::size_t kChunk = std::size_t(1) << 20;
    // Strings up to this long are looked up among those added, while at most kKnownCount are known.
    static constexpr std::size_t kKnownLength = 256;
    static constexpr std::size_t kKnownCount = 4096;
    std::vector<Chunk> m_chunks;
    std::size_t m_nChunksGone = 0;
    std::size_t m_nSpansGone = 0;
    std::deque<Span> m_spans;
    std::unordered_map<std::string_view, Index> m_known;
};

class CReplaceRecord {
public:
    struct Match {
        int nPos;
        int nShown;
        std::string_view held;
        // The soft breaks in held, as offsets in it.
        std::vector<int> heldBreaks;
    };
    // The replacements are put in by pieces of at most about this much text (old or new) each, and a
    // stretch without a match longer than kGap ends a piece: it stays where it is.
    static constexpr int kPiece = 4 << 20;
    static constexpr int kGap = 64 << 10;

    // A match at nPos (after those added so far) of nShown bytes in the text, to be replaced by held;
    // heldBreaks: the offsets of soft breaks in held.
    void Add(int nPos, int nShown, std::string_view held, const std::vector<int>& heldBreaks = {});
    bool IsEmpty() const { return m_pieces.empty(); }
    std::size_t Count() const { return m_nCount; }

    // The first piece: the stretch of the text from its first match to the end of its last, and the
    // length that stretch takes once the held bytes are in.
    int FirstFrom() const { return m_pieces.front().nFrom; }
    int FirstShownLength() const { return m_pieces.front().nShownLength; }
    int FirstHeldLength() const { return m_pieces.front().nHeldLength; }
    // Its matches in order: true while there is one more.
    class Reader {
    public:
        bool Next(Match& match);

    private:
        friend class CReplaceRecord;
        Reader(const CReplaceRecord& record);
        const CReplaceRecord& m_record;
        std::size_t m_nGapByte = 0;
        std::size_t m_nRun = 0;
        std::uint32_t m_nInRun = 0;
        std::size_t m_nBreak = 0;
        std::uint32_t m_nMatch = 0;
        long long m_nEnd = -1;
    };
    Reader ReadFirstPiece() const { return Reader(*this); }
    // Takes the first piece away once it is put in: its memory goes.
    void TakeFirstPiece();
    // The longest the text gets while the record is put in from its length now, piece by piece.
    long long LongestLength(long long nLength) const;

private:
    struct Run {
        std::uint32_t nCount;
        int nShown;
        CBytePool::Index nHeld;
    };
    struct Piece {
        int nFrom;
        int nShownLength;
        int nHeldLength;
        // Each match's distance from the end of the one before (the first's from nFrom: none).
        std::vector<std::uint8_t> gaps;
        std::vector<Run> runs;
        // (match in the piece, offset in its held bytes), ascending.
        std::vector<std::pair<std::uint32_t, int>> heldBreaks;
        std::uint32_t nCount = 0;
        // The end of its last match; the first string it holds, and the first held by it or any
        // piece after it (known once the pieces are taken).
        int nEnd = 0;
        CBytePool::Index nMinHeld = 0;
        CBytePool::Index nMinAfter = 0;
    };
    void EndPiece();
    bool m_bTaking = false;
    std::deque<Piece> m_pieces;
    CBytePool m_pool;
    std::size_t m_nCount = 0;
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
