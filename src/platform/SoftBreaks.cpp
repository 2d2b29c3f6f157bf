/*
 * Cuts long lines into pieces while a text streams through, and keeps the positions of the
 * inserted breaks right as the text is edited, undone and redone. CLineSplitter holds the bytes of
 * an unfinished line until it proves long or ends, and gathers its pieces before the sink gets
 * them; Finish must follow the last Feed, or the held tail is never passed on. CSoftBreaks keeps
 * the sorted positions beside a mirror of the undo history, so changes must be announced in the
 * order they are made.
 */
#include "platform/SoftBreaks.h"

#include <algorithm>
#include <cstring>

namespace {
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where the piece that starts at nFrom ends, given that more than nPiece bytes follow it on its line.
int PieceEnd(const char* text, int nFrom, int nPiece) {
    const int nLimit = nFrom + nPiece;
    const int nHalf = nFrom + nPiece / 2;
    // With nFrom 0 and nPiece 1024 this looks from 1023 down to 512; a '>' at 600 ends the piece
    // at 601. Staying in the second half keeps pieces from getting tiny.
    for (int i = nLimit - 1; i >= nHalf; --i)
        if (text[i] == '>')
            return i + 1;
    for (int i = nLimit - 1; i >= nHalf; --i)
        if (text[i] == ' ' || text[i] == '\t')
            return i + 1;
    int nEnd = nLimit;
    // text[nEnd] is the first byte of the next piece, so backing up while it continues a character
    // keeps that character whole. The bound leaves at least one byte in the piece, so the caller's
    // loop advances even on malformed text.
    while (nEnd > nFrom + 1 && IsContinuationByte(text[nEnd]))
        --nEnd;
    return nEnd;
}

// The first CR or LF in [nFrom, nLength), or nLength.
std::size_t LineEnd(const char* text, std::size_t nFrom, std::size_t nLength) {
    const char* p = text + nFrom;
    const std::size_t n = nLength - nFrom;
    const void* lf = std::memchr(p, '\n', n);
    const std::size_t nLf = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - p) : n;
    // Only the bytes before the LF are searched, so the nearer of the two line ends wins.
    const void* cr = std::memchr(p, '\r', nLf);
    return nFrom + (cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - p) : nLf);
}
} // namespace

CLineSplitter::CLineSplitter(Sink sink, int nLongLine, int nPiece)
    : m_sink(std::move(sink)), m_nLongLine(nLongLine), m_nPiece(nPiece) {}

std::vector<int> CLineSplitter::ShownBreaks() const {
    // Break i went in after the i breaks before it.
    std::vector<int> shown(m_breaks);
    // File positions 1000 and 2000 become 1000 and 2001: the first break has pushed the second
    // along by one.
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i] += static_cast<int>(i);
    return shown;
}

void CLineSplitter::PassOn(const char* data, std::size_t size) {
    if (size == 0)
        return;
    // Gathered pieces come earlier in the text, so they must reach the sink before these bytes.
    Flush();
    m_sink(data, size);
    m_nFile += static_cast<int>(size);
}

void CLineSplitter::PassOnPiece(const char* data, std::size_t size, bool bBreak) {
    m_out.append(data, size);
    m_nFile += static_cast<int>(size);
    if (bBreak) {
        // m_nFile counts file bytes only; the break added next is left out of it.
        m_breaks.push_back(m_nFile);
        m_out += CSoftBreaks::kBreak;
    }
    if (m_out.size() >= kOutBytes)
        Flush();
}

void CLineSplitter::Flush() {
    if (!m_out.empty())
        m_sink(m_out.data(), m_out.size());
    m_out.clear();
}

void CLineSplitter::Feed(const char* data, std::size_t size) {
    // Bytes of whole short lines go on together, from nRun up to the line being looked at.
    std::size_t nRun = 0;
    for (std::size_t nPos = 0; nPos < size;) {
        const std::size_t nEnd = LineEnd(data, nPos, size);
        // A line without its end in this block may go on in the next Feed, so it is held even when
        // short so far.
        if (m_pending.empty() && !m_bLong && nEnd < size &&
            nEnd - nPos <= static_cast<std::size_t>(m_nLongLine)) {
            nPos = nEnd + 1;
            continue;
        }
        PassOn(data + nRun, nPos - nRun);
        Take(data + nPos, nEnd - nPos);
        if (nEnd < size) {
            EndLine();
            // For CR LF the CR ends the line here, and the LF then passes as an empty line.
            PassOnPiece(data + nEnd, 1, false);
        }
        nPos = nRun = std::min(size, nEnd + 1);
    }
    PassOn(data + nRun, size - nRun);
}

void CLineSplitter::Take(const char* data, std::size_t size) {
    m_pending.append(data, size);
    if (static_cast<int>(m_pending.size()) > m_nLongLine)
        m_bLong = true;
    if (!m_bLong)
        return;
    // A piece is cut only once more than a piece's worth of the line is known: the last one stays.
    int nFrom = 0;
    // Strictly more than a piece must remain: PieceEnd may read the byte just past the limit, and
    // no break may follow the line's last piece.
    while (static_cast<int>(m_pending.size()) - nFrom > m_nPiece) {
        const int nEnd = PieceEnd(m_pending.data(), nFrom, m_nPiece);
        PassOnPiece(m_pending.data() + nFrom, static_cast<std::size_t>(nEnd - nFrom), true);
        nFrom = nEnd;
    }
    m_pending.erase(0, static_cast<std::size_t>(nFrom));
}

void CLineSplitter::EndLine() {
    PassOnPiece(m_pending.data(), m_pending.size(), false);
    m_pending.clear();
    m_bLong = false;
}

void CLineSplitter::Finish() {
    EndLine();
    Flush();
}

void CSoftBreaks::Reset(std::vector<int> positions) {
    m_positions = std::move(positions);
    m_carried.clear();
    m_bInStep = true;
    HistoryCleared();
}

bool CSoftBreaks::IsBreakAt(int nPos) const {
    return std::binary_search(m_positions.begin(), m_positions.end(), nPos);
}

int CSoftBreaks::CountBefore(int nPos) const {
    return static_cast<int>(std::lower_bound(m_positions.begin(), m_positions.end(), nPos) -
                            m_positions.begin());
}

// With breaks at 10 and 21, file position 10 gives 11 when bAfter is set and 10 when it is not.
int CSoftBreaks::FromFile(int nFilePos, bool bAfter) const {
    // Break i stands at file position m_positions[i] - i, which never decreases with i.
    std::size_t nLow = 0;
    std::size_t nHigh = m_positions.size();
    while (nLow < nHigh) {
        const std::size_t nMid = (nLow + nHigh) / 2;
        const int nAt = m_positions[nMid] - static_cast<int>(nMid);
        if (nAt < nFilePos || (bAfter && nAt == nFilePos))
            nLow = nMid + 1;
        else
            nHigh = nMid;
    }
    return nFilePos + static_cast<int>(nLow);
}

void CSoftBreaks::Shift(int nPos, int nDelta) {
    // A break standing exactly at nPos moves too, since the new text goes in before it.
    for (auto it = std::lower_bound(m_positions.begin(), m_positions.end(), nPos); it != m_positions.end();
         ++it)
        *it += nDelta;
}

void CSoftBreaks::AddBreaks(int nPos, const Action& action) {
    if (action.nCount == 0)
        return;
    const auto first = m_offsets.begin() + static_cast<std::ptrdiff_t>(action.nFirst);
    std::vector<int> added(first, first + static_cast<std::ptrdiff_t>(action.nCount));
    for (int& n : added)
        n += nPos;
    // Breaks at or after nPos were already shifted past the inserted text, so the added ones fit
    // in here as one sorted block.
    const auto at = std::lower_bound(m_positions.begin(), m_positions.end(), nPos);
    m_positions.insert(at, added.begin(), added.end());
}

std::vector<int> CSoftBreaks::RemoveBreaks(int nPos, int nLength) {
    const auto first = std::lower_bound(m_positions.begin(), m_positions.end(), nPos);
    // Deleting 10 bytes at 10 from breaks 5, 12 and 30 returns offset 2 and leaves 5 and 20.
    const auto last = std::lower_bound(first, m_positions.end(), nPos + nLength);
    std::vector<int> removed(first, last);
    for (int& n : removed)
        n -= nPos;
    for (auto it = m_positions.erase(first, last); it != m_positions.end(); ++it)
        *it -= nLength;
    return removed;
}

void CSoftBreaks::DropRedo() {
    m_history.resize(m_nDone);
    // Actions store their offsets one after another, so the end of the last kept action is where
    // the kept offsets end.
    m_offsets.resize(m_history.empty() ? 0 : m_history.back().nFirst + m_history.back().nCount);
}

void CSoftBreaks::Record(bool bDelete, int nPos, int nLength, const std::vector<int>& offsets) {
    // A new change ends the redo part of the history, as it does in the control.
    DropRedo();
    m_history.push_back({bDelete, nPos, nLength, m_offsets.size(), offsets.size()});
    m_offsets.insert(m_offsets.end(), offsets.begin(), offsets.end());
    m_nDone = m_history.size();
}

const CSoftBreaks::Action* CSoftBreaks::Step(bool bUndo, bool bDelete, int nPos, int nLength) {
    if (bUndo ? m_nDone == 0 : m_nDone >= m_history.size()) {
        m_bInStep = false;
        return nullptr;
    }
    // m_nDone divides done actions from undone ones: undo steps back onto the last done action,
    // redo takes the first undone one. It moves even when the action turns out not to match.
    const Action& action = m_history[bUndo ? --m_nDone : m_nDone++];
    if (action.bDelete != bDelete || action.nPos != nPos || action.nLength != nLength) {
        m_bInStep = false;
        return nullptr;
    }
    return &action;
}

void CSoftBreaks::Inserting(int nPos, int nLength, Origin origin, bool bRecorded) {
    // Shifting comes first; breaks inside the new text, added afterwards, already have their final
    // positions.
    Shift(nPos, nLength);
    if (origin == Origin::User) {
        std::vector<int> carried;
        // The swap empties m_carried, so the offsets serve one user insertion and cannot leak into
        // a later one.
        carried.swap(m_carried);
        if (!carried.empty()) {
            for (int& n : carried)
                n += nPos;
            m_positions.insert(std::lower_bound(m_positions.begin(), m_positions.end(), nPos),
                               carried.begin(), carried.end());
            // Back to offsets from nPos, the form in which the history keeps them.
            for (int& n : carried)
                n -= nPos;
        }
        if (bRecorded)
            Record(false, nPos, nLength, carried);
        return;
    }
    // Undo puts back what a deletion took; redo puts back an insertion: with the soft breaks they held.
    if (const Action* action = Step(origin == Origin::Undo, origin == Origin::Undo, nPos, nLength))
        AddBreaks(nPos, *action);
}

void CSoftBreaks::Deleting(int nPos, int nLength, Origin origin, bool bRecorded) {
    // Breaks in the range go whatever the origin; for undo and redo, Step below only moves the
    // place in the history and checks the match.
    const std::vector<int> removed = RemoveBreaks(nPos, nLength);
    if (origin == Origin::User) {
        if (bRecorded)
            Record(true, nPos, nLength, removed);
        return;
    }
    // Undo takes an insertion away, redo does a deletion again; the breaks it holds are those recorded.
    Step(origin == Origin::Undo, origin == Origin::Redo, nPos, nLength);
}

// Positions and m_bInStep stay as they are; only Reset sets the flag true again.
void CSoftBreaks::HistoryCleared() {
    m_history.clear();
    m_offsets.clear();
    m_nDone = 0;
}
