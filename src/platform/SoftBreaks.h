#pragma once
// Line breaks that exist only on screen. The control lays out a whole line again after every change
// in it, which on a line of megabytes (minified HTML) takes a second per key; such a line is shown in
// pieces instead, each piece but the last ended by a break character that the control's text holds
// and the file does not. This class knows where those characters are, keeps that true through every
// change, undo and redo, and translates between positions in the control's text and in the file.
//
// The control announces each change before it makes it, with its origin; the history of changes is
// mirrored here so that undoing a deletion that took soft breaks brings them back as soft breaks, not
// as line breaks of the file.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class CSoftBreaks {
public:
    // A line is split when it is longer than nLongLine bytes, into pieces of at most nPiece bytes.
    static constexpr int kLongLine = 4096;
    static constexpr int kPiece = 1024;
    // The byte the control's text holds for a soft break.
    static constexpr char kBreak = '\n';

    // The breaks now in the control's text (positions of their characters there, ascending), with an
    // empty history: the text has just been loaded and split.
    void Reset(std::vector<int> positions);
    void Clear() { Reset({}); }
    // A break of a text still being loaded, after every break known so far (the history is empty).
    void AppendLoaded(int nPos) { m_positions.push_back(nPos); }
    bool IsEmpty() const { return m_positions.empty(); }
    const std::vector<int>& Positions() const { return m_positions; }
    bool IsBreakAt(int nPos) const;
    // Soft breaks at positions before nPos.
    int CountBefore(int nPos) const;
    // The file position of a position of the control's text, and back. A file position where a soft
    // break stands maps to the start of the piece after it (bAfter) or to the end of the piece before.
    int ToFile(int nPos) const { return nPos - CountBefore(nPos); }
    int FromFile(int nFilePos, bool bAfter = true) const;

    enum class Origin { User, Undo, Redo };
    // Every change of the control's text, before it is made. bRecorded: the control keeps it in its
    // undo history (user changes while undo collection is on).
    void Inserting(int nPos, int nLength, Origin origin, bool bRecorded);
    void Deleting(int nPos, int nLength, Origin origin, bool bRecorded);
    // The next recorded user insertion holds soft breaks at these offsets in its text (text put back
    // by the program with its breaks, such as the text between the matches of Replace All).
    void CarryBreaks(std::vector<int> offsets) { m_carried = std::move(offsets); }
    // The control's undo history was emptied, or lost its redo part to a step kept elsewhere.
    void HistoryCleared();
    void DropRedo();
    // False once a change undone or redone did not match the history kept here (a fault).
    bool InStep() const { return m_bInStep; }

private:
    struct Action {
        bool bDelete;
        int nPos;
        int nLength;
        // The soft breaks in the text inserted or deleted: offsets in it, in m_offsets.
        std::size_t nFirst;
        std::size_t nCount;
    };
    void Shift(int nPos, int nDelta);
    void AddBreaks(int nPos, const Action& action);
    // Removes the breaks in [nPos, nPos + nLength) and returns their offsets from nPos.
    std::vector<int> RemoveBreaks(int nPos, int nLength);
    void Record(bool bDelete, int nPos, int nLength, const std::vector<int>& offsets);
    const Action* Step(bool bUndo, bool bDelete, int nPos, int nLength);

    std::vector<int> m_positions;
    std::vector<Action> m_history;
    std::vector<int> m_offsets;
    std::size_t m_nDone = 0;
    std::vector<int> m_carried;
    bool m_bInStep = true;
};

// Puts the soft breaks into a text as it streams past on its way into the control: a line longer than
// nLongLine bytes goes on in pieces of at most nPiece bytes, each but the last followed by the break.
// A piece ends after a '>' in its second half, else after a blank, else where no UTF-8 character
// continues (harmless in single-byte text, whose encoding is known only at the end). Short lines pass
// through without a copy.
class CLineSplitter {
public:
    using Sink = std::function<void(const char* data, std::size_t size)>;
    explicit CLineSplitter(Sink sink, int nLongLine = CSoftBreaks::kLongLine,
                           int nPiece = CSoftBreaks::kPiece);
    void Feed(const char* data, std::size_t size);
    // Passes on the pieces gathered so far (a slice of a load ends, and its text is to be seen); the
    // bytes of a line not yet known to be long stay held.
    void Flush();
    // The end of the text: what is held back goes on.
    void Finish();
    // The file positions before which a break went, ascending; and the positions of the breaks in
    // what was passed on.
    const std::vector<int>& Breaks() const { return m_breaks; }
    std::vector<int> ShownBreaks() const;

private:
    // Bytes straight from the text, and bytes of a line that was held back: those are gathered, so
    // that a long line does not reach the control a piece at a time.
    void PassOn(const char* data, std::size_t size);
    void PassOnPiece(const char* data, std::size_t size, bool bBreak);
    static constexpr std::size_t kOutBytes = std::size_t(1) << 16;
    // The current line's next bytes: held until the line is known to be long, then cut into pieces.
    void Take(const char* data, std::size_t size);
    void EndLine();

    Sink m_sink;
    int m_nLongLine;
    int m_nPiece;
    std::string m_pending;
    std::string m_out;
    bool m_bLong = false;
    int m_nFile = 0;
    std::vector<int> m_breaks;
};
