#include "platform/EditView.h"
#include "platform/CompressedText.h"

#include "platform/FileIO.h"
#include "platform/IdlePacer.h"
#include "platform/Profile.h"
#include "platform/RecoveryStore.h"
#include "platform/TextEncoding.h"
#include "resources/resource.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <optional>
#include <string_view>
#include <thread>

namespace {
// Only the notifications sent before a change are asked for. QScintilla answers the after-change
// notifications by counting characters from the start of the text (for accessibility), which made one
// insertion near the end of a large document cost hundreds of milliseconds.
// Replace All's steps on the history are told of as container changes.
constexpr int kModEventMask = QsciScintillaBase::SC_MOD_BEFOREINSERT |
                              QsciScintillaBase::SC_MOD_BEFOREDELETE | QsciScintillaBase::SC_MOD_CONTAINER;

// Text that QScintilla would insert wrongly into a single-byte document: it turns typed text into
// bytes as Latin-1, which has no room for the characters Windows-1252 keeps at 0x80 to 0x9F nor for
// anything beyond. Control characters are keys (Enter, Tab, Backspace) and stay with the control.
bool NeedsOwnEncoding(const QString& text) {
    bool bNeeds = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f)
            return false;
        if ((u >= 0x80 && u < 0xa0) || u > 0xff)
            bNeeds = true;
    }
    return bNeeds;
}
} // namespace

CEditView::CEditView(QWidget* parent) : QsciScintilla(parent) {
    SendScintilla(SCI_SETMODEVENTMASK, kModEventMask);
    SyncEolMode();
    // The layouts of the lines on screen are kept, so that a paint after a change lays out only the
    // lines that changed rather than every line shown.
    SendScintilla(SCI_SETLAYOUTCACHE, static_cast<unsigned long>(SC_CACHE_PAGE));
    // No annotations are shown. With them on (QScintilla's default), every line a change adds is laid
    // out at once when word wrap is on, instead of only the lines on screen.
    SendScintilla(SCI_ANNOTATIONSETVISIBLE, static_cast<unsigned long>(ANNOTATION_HIDDEN));
    SetEncoding(true);
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int, int, int, int token, int) {
                OnTextModified(position, length, type, token);
            });
    // A step the control undid or redid and no caller put in (an undo from elsewhere) goes in at the
    // next pass of the event loop.
    m_stepTimer.setSingleShot(true);
    m_stepTimer.setInterval(0);
    connect(&m_stepTimer, &QTimer::timeout, this, [this] { PutPendingSteps(); });
    connect(this, &QsciScintillaBase::SCN_SAVEPOINTREACHED, this, [this] { OnSavePointReached(); });
    RegisterEditCommands();
    CIdlePacer::Instance().Watch(this);
}

CEditView::~CEditView() = default;

void CEditView::OnTextModified(int position, int length, int modificationType, int nToken) {
    if (modificationType & SC_MOD_CONTAINER) {
        OnReplaceStep(nToken, (modificationType & SC_PERFORMED_UNDO) != 0);
        return;
    }
    if (!(modificationType & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)))
        return;
    using Origin = CSoftBreaks::Origin;
    const Origin origin = (modificationType & SC_PERFORMED_UNDO)   ? Origin::Undo
                          : (modificationType & SC_PERFORMED_REDO) ? Origin::Redo
                                                                   : Origin::User;
    const bool bRecorded = origin == Origin::User && m_bCollectingUndo;
    // A new change drops the redo part of the control's history, and with it the records there.
    if (bRecorded)
        m_replaceHistory.DropUndone();
    if (modificationType & SC_MOD_BEFOREINSERT)
        m_softBreaks.Inserting(position, length, origin, bRecorded);
    else
        m_softBreaks.Deleting(position, length, origin, bRecorded);
    Q_ASSERT(m_softBreaks.InStep());
    const int nDelta = (modificationType & SC_MOD_BEFOREINSERT) ? length : -length;
    OnTextChanging(position, nDelta);
    emit textChanging(position, nDelta);
    m_caretCache.nPosition = -1;
    m_searchZone = {};
    TrackFirstLineEnd(position);
    m_bModify = true;
    // Every change of the text marks the document, except the text arriving from its file.
    TellModified(true);
}

void CEditView::TellModified(bool bModified) {
    // While Replace All's record goes in, the outcome is told once at the end.
    if (!m_pendingSteps.empty())
        return;
    if (m_onModified && !m_bLoading)
        m_onModified(bModified);
}

void CEditView::MarkSaved() {
    // A text that lost bytes on its way into a new document is not the file's, whatever comes after.
    if (IsTextLost())
        return;
    m_bSavedTextReachable = true;
    SendScintilla(SCI_SETSAVEPOINT);
}

void CEditView::OnSavePointReached() {
    // The control also counts a text it cannot undo back to as saved (an emptied history starts at its
    // save point): only a save point set by a load or a save stands for the file's text.
    if (m_bSavedTextReachable)
        TellModified(false);
}

void CEditView::setWrapMode(WrapMode mode) {
    QsciScintilla::setWrapMode(mode);
    SendScintilla(SCI_SETLAYOUTCACHE, static_cast<unsigned long>(SC_CACHE_PAGE));
}

void CEditView::GetSel(int& nStart, int& nEnd) const {
    nStart = static_cast<int>(SendScintilla(SCI_GETSELECTIONSTART));
    nEnd = static_cast<int>(SendScintilla(SCI_GETSELECTIONEND));
}

void CEditView::SetSel(int nStart, int nEnd) {
    const int length = GetTextLength();
    if (nEnd < 0)
        nEnd = length;
    nStart = std::clamp(nStart, 0, length);
    nEnd = std::clamp(nEnd, 0, length);
    // The caret first, alone, then the anchor: the anchor set first would make a selection up to the old
    // caret on the way, possibly the whole text, which under X is copied to the primary selection.
    SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(nEnd));
    if (nStart != nEnd)
        SendScintilla(SCI_SETANCHOR, static_cast<unsigned long>(nStart));
}

void CEditView::ScrollCaret() {
    SendScintilla(SCI_SCROLLCARET);
}

void CEditView::ReplaceSel(const CString& text, bool bCanUndo) {
    int nStart = 0;
    int nEnd = 0;
    GetSel(nStart, nEnd);
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(nStart), static_cast<long>(nEnd));
    if (bCanUndo) {
        BeginUndoGroup();
        SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(text.size()), text.data());
        EndUndoGroup();
    } else {
        // The undo history must go as well: its positions no longer match the text.
        SetUndoCollection(false);
        SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(text.size()), text.data());
        SetUndoCollection(true);
        EmptyUndoBuffer();
        if (nStart != nEnd || !text.empty())
            m_bSavedTextReachable = false;
    }
    SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(nStart + static_cast<int>(text.size())));
}

void CEditView::SetUndoCollection(bool bCollect) {
    m_bCollectingUndo = bCollect;
    SendScintilla(SCI_SETUNDOCOLLECTION, static_cast<unsigned long>(bCollect));
}

void CEditView::EmptyUndoBuffer() {
    // A step the control has undone or redone goes in before its record goes.
    PutPendingSteps();
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    m_softBreaks.HistoryCleared();
    m_replaceHistory.Clear();
}

void CEditView::BeginUndoGroup() {
    ++m_nUndoGroups;
    SendScintilla(SCI_BEGINUNDOACTION);
}

void CEditView::EndUndoGroup() {
    --m_nUndoGroups;
    SendScintilla(SCI_ENDUNDOACTION);
}

bool CEditView::CanUndo() const {
    return SendScintilla(SCI_CANUNDO) != 0;
}

void CEditView::Undo() {
    SendScintilla(SCI_UNDO);
    PutPendingSteps();
}

bool CEditView::CanRedo() const {
    return SendScintilla(SCI_CANREDO) != 0;
}

void CEditView::Redo() {
    SendScintilla(SCI_REDO);
    PutPendingSteps();
}

namespace {
// A pause this long between two keys ends the undo step of the typing before it.
constexpr qint64 kTypingPauseMs = 1000;

bool IsWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c == '_';
}
} // namespace

void CEditView::NoteTyping(const QString& text) {
    if (text.isEmpty())
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const bool bWordStarts = IsWordCharacter(text.front()) && m_bTypedSeparator;
    // The control runs keys typed one after another into one step; an empty group ends it, so
    // that each word (with the blanks after it) is undone on its own.
    if (bWordStarts || now - m_nLastTyped > kTypingPauseMs) {
        BeginUndoGroup();
        EndUndoGroup();
    }
    m_nLastTyped = now;
    m_bTypedSeparator = !IsWordCharacter(text.back());
}

int CEditView::GetTextLength() const {
    return static_cast<int>(SendScintilla(SCI_GETLENGTH));
}

int CEditView::CharStart(int nPos) const {
    const int length = GetTextLength();
    if (nPos >= length)
        return length;
    return nPos <= 0
               ? 0
               : static_cast<int>(SendScintilla(SCI_POSITIONBEFORE, static_cast<unsigned long>(nPos + 1)));
}

const char* CEditView::GetTextPointer() const {
    return static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
}

std::string CEditView::GetTextRange(int nFrom, int nTo) const {
    nFrom = std::clamp(nFrom, 0, GetTextLength());
    nTo = std::clamp(nTo, nFrom, GetTextLength());
    const auto* pBytes = reinterpret_cast<const char*>(SendScintilla(
        SCI_GETRANGEPOINTER, static_cast<unsigned long>(nFrom), static_cast<long>(nTo - nFrom)));
    return pBytes ? std::string(pBytes, static_cast<size_t>(nTo - nFrom)) : std::string();
}

QByteArray CEditView::GetTextBytes() const {
    if (!HasSoftBreaks())
        return QByteArray(GetTextPointer(), GetTextLength());
    return FileBytes(0, GetTextLength());
}

CLineSplitter CEditView::BeginLoad(qint64 size, qint64 nRoom, CLineSplitter::Sink sink) {
    // A step still to be put in keeps the text read-only, which would refuse the new text.
    PutPendingSteps();
    DropLoad();
    m_bLoading = true;
    m_bTextLost = false;
    m_softBreaks.Clear();
    SetUndoCollection(false);
    SendScintilla(SCI_CLEARALL);
    // An empty document of the kind asked for is made at no cost.
    if (const bool bStyles = NeedsStyleBytes(size); HasStyleBytes() != bStyles) {
        EmptyUndoBuffer();
        ReplaceDocument(bStyles);
    }
    MakeRoom(nRoom);
    const qint64 nBreaks = size / (CSoftBreaks::kPiece / 2) + 1;
    if (!sink)
        sink = [this](const char* bytes, std::size_t n) {
            SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(n), bytes);
        };
    // A text whose breaks might pass the largest size is shown as it is.
    if (size + nBreaks > kMaxDocumentSize)
        return CLineSplitter(std::move(sink), INT_MAX);
    return CLineSplitter(std::move(sink));
}

qint64 CEditView::RoomFor(qint64 size) {
    // Room to spare after the text: with the buffer filled to the last byte, the first look at the
    // text (or the first keystroke) would reallocate and copy all of it. The soft breaks take at most
    // one byte in every half piece. The control grows a full buffer (text and styles alike) by making
    // a larger one and copying while the old is still held: a Replace All that made 100 MB longer by
    // 4 MB held both, 200 MB more at its peak coloured. A sixteenth more lets such edits grow in place.
    const qint64 nBreaks = size / (CSoftBreaks::kPiece / 2) + 1;
    return size + size / 16 + nBreaks + (1 << 16);
}

void CEditView::MakeRoom(qint64 size) {
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(RoomFor(size)));
}

void CEditView::TakeBreaks(const CLineSplitter& splitter, std::size_t& nTaken) {
    // Break i went in after the i breaks before it.
    const std::vector<int>& breaks = splitter.Breaks();
    for (; nTaken < breaks.size(); ++nTaken)
        m_softBreaks.AppendLoaded(breaks[nTaken] + static_cast<int>(nTaken));
}

void CEditView::EndLoad(bool bUtf8, bool bKeepPlace) {
    SetEncoding(bUtf8);
    SyncEolMode();
    SetUndoCollection(true);
    EmptyUndoBuffer();
    // The caret at the start before the first paint spares laying out the whole text.
    if (!bKeepPlace) {
        SendScintilla(SCI_SETEMPTYSELECTION, 0UL);
        SendScintilla(SCI_SETFIRSTVISIBLELINE, 0UL);
    }
    // Text that does not come from its file (a restored copy, a script's) is never the saved one.
    m_bSavedTextReachable = false;
    m_bLoading = false;
}

void CEditView::SetTextBytes(const QByteArray& bytes) {
    CLineSplitter splitter = BeginLoad(bytes.size(), bytes.size());
    splitter.Feed(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    splitter.Finish();
    std::size_t nTaken = 0;
    TakeBreaks(splitter, nTaken);
    EndLoad(IsValidUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool CEditView::SaveFile(const QString& path, QString& reason, FileStamp* pStamp) const {
    // The text where it lies, without a copy: the gap stays put.
    return WriteFileSafely(path, FilePieces(0, GetTextLength()), recovery::saveSafety(), reason, pStamp);
}

bool CEditView::HasStyleBytes() const {
    return !(SendScintilla(SCI_GETDOCUMENTOPTIONS) & SC_DOCUMENTOPTION_STYLES_NONE);
}

void CEditView::UseStyleBytes(bool bStyles) {
    m_bStyleBytes = bStyles;
    // A text still loading keeps the document it is read into; the next activation tries again.
    if (IsLoading())
        return;
    if (const bool bNeeded = NeedsStyleBytes(GetTextLength());
        HasStyleBytes() != bNeeded && !CanUndo() && !CanRedo()) {
        PutPendingSteps();
        m_replaceHistory.Clear();
        ReplaceDocument(bNeeded);
    }
}

void CEditView::EmptyUndoHistory() {
    // Once the history is gone, Undo no longer leads back to the saved text, unless it is the text now.
    if (SendScintilla(SCI_GETMODIFY))
        m_bSavedTextReachable = false;
    EmptyUndoBuffer();
}

void CEditView::ReplaceDocument(bool bStyles) {
    SwapDocument([this, bStyles] { MoveTextToNewDocument(bStyles); });
    if (m_nTextLost > 0) {
        m_bTextLost = true;
        OnTextLost(std::exchange(m_nTextLost, 0));
    }
}

namespace {
using Base = QsciScintillaBase;

// Every selection of the control and how they were made (a rectangle, lines, a stream, with virtual
// space or not), which a new document clears; the text is the same, so are the positions.
class CSelectionRecord {
public:
    explicit CSelectionRecord(const Base& control) : m_control(control) {
        m_nMode = Send(Base::SCI_GETSELECTIONMODE);
        m_bMoveExtends = Send(Base::SCI_GETMOVEEXTENDSSELECTION) != 0;
        m_nMain = Send(Base::SCI_GETMAINSELECTION);
        for (long i = 0, n = Send(Base::SCI_GETSELECTIONS); i < n; ++i)
            m_ranges.push_back({Send(Base::SCI_GETSELECTIONNCARET, i), Send(Base::SCI_GETSELECTIONNANCHOR, i),
                                Send(Base::SCI_GETSELECTIONNCARETVIRTUALSPACE, i),
                                Send(Base::SCI_GETSELECTIONNANCHORVIRTUALSPACE, i)});
        m_rectangle = {Send(Base::SCI_GETRECTANGULARSELECTIONCARET),
                       Send(Base::SCI_GETRECTANGULARSELECTIONANCHOR),
                       Send(Base::SCI_GETRECTANGULARSELECTIONCARETVIRTUALSPACE),
                       Send(Base::SCI_GETRECTANGULARSELECTIONANCHORVIRTUALSPACE)};
    }
    // Onto the control with its new document, whose selection is one at the start, a stream.
    void Restore() const {
        if (m_nMode == Base::SC_SEL_RECTANGLE || m_nMode == Base::SC_SEL_THIN)
            RestoreRectangle();
        else
            RestoreRanges();
        // The mode message also turns on (or, given twice, off) the keys extending the selection;
        // a rectangle made by the messages above is its mode already, and turned on first.
        if (m_nMode == Base::SC_SEL_LINES || m_nMode == Base::SC_SEL_THIN) {
            Send(Base::SCI_SETSELECTIONMODE, m_nMode);
            if (!m_bMoveExtends)
                Send(Base::SCI_SETSELECTIONMODE, m_nMode);
        } else if (m_nMode == Base::SC_SEL_STREAM && m_bMoveExtends) {
            Send(Base::SCI_SETSELECTIONMODE, m_nMode);
        }
    }

private:
    struct Range {
        long nCaret, nAnchor, nCaretSpace, nAnchorSpace;
    };
    long Send(unsigned int nMessage, long wParam = 0, long lParam = 0) const {
        return m_control.SendScintilla(nMessage, static_cast<unsigned long>(wParam), lParam);
    }
    void RestoreRanges() const {
        for (std::size_t i = 0; i < m_ranges.size(); ++i) {
            const Range& range = m_ranges[i];
            Send(i == 0 ? Base::SCI_SETSELECTION : Base::SCI_ADDSELECTION, range.nCaret, range.nAnchor);
            const auto n = static_cast<long>(i);
            Send(Base::SCI_SETSELECTIONNCARETVIRTUALSPACE, n, range.nCaretSpace);
            Send(Base::SCI_SETSELECTIONNANCHORVIRTUALSPACE, n, range.nAnchorSpace);
        }
        Send(Base::SCI_SETMAINSELECTION, m_nMain);
    }
    void RestoreRectangle() const {
        // The rows follow from the corners, laid out as before.
        if (m_nMode == Base::SC_SEL_RECTANGLE && m_bMoveExtends)
            Send(Base::SCI_SETSELECTIONMODE, Base::SC_SEL_RECTANGLE);
        Send(Base::SCI_SETRECTANGULARSELECTIONANCHOR, m_rectangle.nAnchor);
        Send(Base::SCI_SETRECTANGULARSELECTIONCARET, m_rectangle.nCaret);
        Send(Base::SCI_SETRECTANGULARSELECTIONANCHORVIRTUALSPACE, m_rectangle.nAnchorSpace);
        Send(Base::SCI_SETRECTANGULARSELECTIONCARETVIRTUALSPACE, m_rectangle.nCaretSpace);
        Send(Base::SCI_SETMAINSELECTION, m_nMain);
    }

    const Base& m_control;
    long m_nMode = Base::SC_SEL_STREAM;
    bool m_bMoveExtends = false;
    long m_nMain = 0;
    std::vector<Range> m_ranges;
    Range m_rectangle{};
};

// The fold headers the user closed, in order: a new document has every line shown.
std::vector<long> ContractedFolds(const Base& control) {
    std::vector<long> lines;
    for (long line = control.SendScintilla(Base::SCI_CONTRACTEDFOLDNEXT, 0UL); line >= 0;
         line = control.SendScintilla(Base::SCI_CONTRACTEDFOLDNEXT, static_cast<unsigned long>(line + 1)))
        lines.push_back(line);
    return lines;
}
} // namespace

void CEditView::FoldLine(long nLine) {
    SendScintilla(SCI_FOLDLINE, static_cast<unsigned long>(nLine), static_cast<long>(SC_FOLDACTION_CONTRACT));
}

void CEditView::SwapDocument(const std::function<void()>& swap) {
    // What the control keeps with its document, and the view's place in the text.
    std::vector<long> settings;
    for (const auto& setting : kDocumentSettings)
        settings.push_back(SendScintilla(static_cast<unsigned int>(setting[0])));
    const bool bReadOnly = isReadOnly();
    const CSelectionRecord selection(*this);
    const std::vector<long> folds = ContractedFolds(*this);
    const long nTopLine = SendScintilla(SCI_DOCLINEFROMVISIBLE, SendScintilla(SCI_GETFIRSTVISIBLELINE));
    const long nXOffset = SendScintilla(SCI_GETXOFFSET);
    swap();
    for (std::size_t i = 0; i < settings.size(); ++i)
        SendScintilla(static_cast<unsigned int>(kDocumentSettings[i][1]),
                      static_cast<unsigned long>(settings[i]));
    SetEncoding(m_bUtf8);
    SetUndoCollection(m_bCollectingUndo);
    setReadOnly(bReadOnly);
    m_searchZone = {};
    m_caretCache.nPosition = -1;
    // The lexer comes back with the view's own settings first: the folds need its levels.
    OnDocumentReplaced();
    // A document that came back short (memory ran out) has fewer lines than the folds recorded.
    const long nLines = SendScintilla(SCI_GETLINECOUNT);
    for (const long nLine : folds)
        if (nLine < nLines)
            FoldLine(nLine);
    selection.Restore();
    SendScintilla(SCI_SETFIRSTVISIBLELINE,
                  static_cast<unsigned long>(
                      SendScintilla(SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(nTopLine))));
    SendScintilla(SCI_SETXOFFSET, static_cast<unsigned long>(nXOffset));
}

namespace {
constexpr int kCopyPiece = 4 << 20;
// Threads compressing a text: enough to make it a matter of milliseconds on a machine shared with others.
constexpr unsigned kMaxCompressThreads = 8;

unsigned CompressThreads() {
    return std::clamp(std::thread::hardware_concurrency(), 1U, kMaxCompressThreads);
}
} // namespace

void CEditView::MoveTextToNewDocument(bool bStyles) {
    const int nLength = GetTextLength();
    const char* pText = GetTextPointer();
    // A text of more than a piece is compressed first, so that the old document can go before the new
    // one is filled, and the two are never held whole together. The threads read the text while this
    // one waits: nothing changes it, and no paint comes between. Should the compression fail, the old
    // document is kept until its text is copied, as a small text's is.
    CCompressedText compressed;
    const bool bCompressed =
        nLength > kCopyPiece &&
        compressed.Compress(std::string_view(pText, static_cast<std::size_t>(nLength)), CompressThreads());
    void* pOld = nullptr;
    if (!bCompressed) {
        pOld = SendScintillaPtrResult(SCI_GETDOCPOINTER);
        SendScintilla(SCI_ADDREFDOCUMENT, 0UL, pOld);
    }
    // Memory running out in the control comes out of it as std::bad_alloc. Without a new document the
    // old one stays where it is, whole.
    void* pNew = nullptr;
    try {
        const long nOptions = bStyles ? SC_DOCUMENTOPTION_DEFAULT : SC_DOCUMENTOPTION_STYLES_NONE;
        pNew = reinterpret_cast<void*>(SendScintilla(SCI_CREATEDOCUMENT, 0UL, nOptions));
    } catch (const std::bad_alloc&) {
        if (pOld)
            SendScintilla(SCI_RELEASEDOCUMENT, 0UL, pOld);
        return;
    }
    // The old document goes here unless held above: the view shows the empty new one until it is filled,
    // without a paint in between. Short of memory, the held old one goes back whole; the compressed
    // copy, whose old document is gone already, fills the new one all the same.
    const bool bSwapped = SetDocPointer(pNew);
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, pNew);
    if (!bSwapped && pOld) {
        SetDocPointer(pOld);
        SendScintilla(SCI_RELEASEDOCUMENT, 0UL, pOld);
        return;
    }
    // The text is the same: nobody is told of its arrival, and it makes no undo step. The mask is put
    // back as it was, with what QScintilla added to it (its folding asks for the fold changes).
    const long nEventMask = SendScintilla(SCI_GETMODEVENTMASK);
    SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    if (bCompressed) {
        FillFromCompressed(compressed, nLength);
    } else {
        // The old document, still held, comes back whole when the new one could not take all of it.
        if (!AppendText(pText, nLength, true) || GetTextLength() != nLength)
            SetDocPointer(pOld);
        SendScintilla(SCI_RELEASEDOCUMENT, 0UL, pOld);
    }
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(nEventMask));
}

bool CEditView::SetDocPointer(void* pDocument) {
    // The control lets its old document go before it allocates for the new one: when that throws, it
    // holds the new one already, with a record of lines that is not yet its own. Sent once more, the
    // message makes that record again (the caller's reference keeps the document alive meanwhile).
    try {
        SendScintilla(SCI_SETDOCPOINTER, 0UL, pDocument);
        return true;
    } catch (const std::bad_alloc&) {
    }
    try {
        SendScintilla(SCI_SETDOCPOINTER, 0UL, pDocument);
    } catch (const std::bad_alloc&) {
    }
    return false;
}

bool CEditView::AppendText(const char* pBytes, int nSize, bool bMakeRoom) {
    try {
        // The same room to grow as a loaded text (the text counts its soft breaks already: a little
        // more), made at once so that the text is not copied as it grows.
        if (bMakeRoom)
            MakeRoom(nSize);
        for (int nFrom = 0; nFrom < nSize; nFrom += kCopyPiece)
            SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(std::min(kCopyPiece, nSize - nFrom)),
                          pBytes + nFrom);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void CEditView::FillFromCompressed(CCompressedText& compressed, int nLength) {
    // The room as for a loaded text; when it cannot be had, the chunks make their own as they come.
    try {
        MakeRoom(nLength);
    } catch (const std::bad_alloc&) {
    }
    // A chunk that does not come back whole (its copy damaged in memory after it was checked), or that
    // the control has no memory for, is held as NUL bytes of its length where they fit, which the
    // control shows marked: every position after it, and the soft breaks, stay where they were. What
    // stands in NUL bytes and what is missing are counted for the caller to tell.
    qint64 nNul = 0;
    compressed.GiveBack([this, &nNul](char* pBytes, std::size_t nSize, bool bWhole) {
        const int nChunk = static_cast<int>(nSize);
        const int nBefore = GetTextLength();
        if (bWhole && AppendText(pBytes, nChunk, false))
            return;
        if (GetTextLength() != nBefore)
            return;
        std::fill_n(pBytes, nSize, '\0');
        if (AppendText(pBytes, nChunk, false))
            nNul += nChunk;
    });
    m_nTextLost += nNul + std::max<qint64>(0, static_cast<qint64>(nLength) - GetTextLength());
}

void CEditView::SetEncoding(bool bUtf8) {
    // The index of line starts in UTF-16 units that the accessible interface may have asked for is
    // counted for one encoding: it is made again when asked for next.
    if (SendScintilla(SCI_GETLINECHARACTERINDEX) & SC_LINECHARACTERINDEX_UTF16)
        SendScintilla(SCI_RELEASELINECHARACTERINDEX, static_cast<unsigned long>(SC_LINECHARACTERINDEX_UTF16));
    m_bUtf8 = bUtf8;
    setUtf8(bUtf8);
    if (bUtf8)
        return;
    // QScintilla draws single-byte text as Latin-1, which leaves 0x80 to 0x9F without a glyph; they
    // show as marked hexadecimal bytes instead, so that none of them is invisible.
    for (int b = 0x80; b < 0xa0; ++b) {
        const char key[2] = {static_cast<char>(b), 0};
        const QByteArray shown = "x" + QByteArray::number(b, 16).toUpper();
        SendScintilla(SCI_SETREPRESENTATION, key, shown.constData());
    }
}

int CEditView::FindFirstLineEnd(int nFrom, int& nMode) const {
    // Read in stretches from nFrom, where the text lies: the buffer's gap is not moved, and a text
    // with a line end near its start is not read on. A soft break is no line end of the file.
    constexpr int kStretch = 1 << 16;
    const int length = GetTextLength();
    for (int from = nFrom; from < length; from += kStretch) {
        int nFile = ToFilePosition(from);
        for (const std::string_view piece : FilePieces(from, std::min(length, from + kStretch))) {
            const auto* lf = static_cast<const char*>(std::memchr(piece.data(), '\n', piece.size()));
            const std::size_t lfAt = lf ? static_cast<std::size_t>(lf - piece.data()) : piece.size();
            const auto* cr = static_cast<const char*>(std::memchr(piece.data(), '\r', lfAt));
            if (!cr && !lf) {
                nFile += static_cast<int>(piece.size());
                continue;
            }
            const int nAt = FromFilePosition(nFile + static_cast<int>((cr ? cr : lf) - piece.data()));
            nMode = SC_EOL_LF;
            if (cr)
                nMode =
                    FileBytes(nAt + 1, std::min(length, nAt + 3)).startsWith('\n') ? SC_EOL_CRLF : SC_EOL_CR;
            return nAt;
        }
    }
    return -1;
}

void CEditView::TrackFirstLineEnd(int position) {
    // The text before the change stays as it was: up to there (and up to the first line end) there is
    // none. A change beyond the first line end (and beyond the LF of a CR LF) leaves it the first.
    if (m_nFirstEol >= 0 && position > m_nFirstEol + 1)
        return;
    m_nEolClean = std::min(m_nEolClean, m_nFirstEol >= 0 ? std::min(position, m_nFirstEol) : position);
    m_nFirstEol = kEolUnknown;
}

int CEditView::LineEndMode() const {
    if (m_nFirstEol == kEolUnknown) {
        m_nFirstEol = FindFirstLineEnd(m_nEolClean, m_nFirstEolMode);
        m_nEolClean = m_nFirstEol >= 0 ? m_nFirstEol : GetTextLength();
    }
    if (m_nFirstEol >= 0)
        return m_nFirstEolMode;
    return GetProfileString(profile::kLineEnd) == profile::kCrLfSetting ? SC_EOL_CRLF : SC_EOL_LF;
}

CString CEditView::LineEnd() const {
    switch (LineEndMode()) {
    case SC_EOL_LF:
        return "\n";
    case SC_EOL_CR:
        return "\r";
    default:
        return "\r\n";
    }
}

void CEditView::SyncEolMode() const {
    SendScintilla(SCI_SETEOLMODE, static_cast<unsigned long>(LineEndMode()));
}

QByteArray CEditView::EncodeText(const QString& text) const {
    return m_bUtf8 ? text.toUtf8() : EncodeWindows1252(text);
}

QString CEditView::DecodeText(const char* bytes, int size) const {
    return m_bUtf8 ? QString::fromUtf8(bytes, size)
                   : DecodeWindows1252(bytes, static_cast<std::size_t>(size));
}

bool CEditView::InsertTyped(const QString& text) {
    if (m_bUtf8 || isReadOnly() || !NeedsOwnEncoding(text))
        return false;
    const QByteArray bytes = EncodeText(text);
    BeginUndoGroup();
    SendScintilla(SCI_REPLACESEL, static_cast<unsigned long>(0), bytes.constData());
    EndUndoGroup();
    return true;
}

void CEditView::keyPressEvent(QKeyEvent* event) {
    if (RunLineKey(event)) {
        event->accept();
        return;
    }
    const bool bTyping = !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && !isReadOnly();
    // Backspace and Delete next to a soft break take the file's character beyond it: the break is only
    // where the line is shown divided.
    if (bTyping && HasSoftBreaks() && !(event->modifiers() & Qt::AltModifier) && !hasSelectedText() &&
        (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete))
        StepOverSoftBreaks(event->key() == Qt::Key_Backspace);
    if (bTyping) {
        // Enter and Tab are blanks between words; other keys leave the typing as it was.
        const bool bBreak =
            event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Tab;
        const QString text = event->text();
        if (bBreak)
            NoteTyping(" ");
        // Enter puts in the document's line end, which the text before it may have just decided.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            SyncEolMode();
        else if (!text.isEmpty() && text.front() >= ' ' && text.front() != QChar(0x7f))
            NoteTyping(text);
    }
    if (bTyping && InsertTyped(event->text())) {
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
    // The control's own keys for undo and redo.
    PutPendingSteps();
}

void CEditView::inputMethodEvent(QInputMethodEvent* event) {
    if (event->preeditString().isEmpty() && event->replacementLength() == 0)
        NoteTyping(event->commitString());
    if (event->preeditString().isEmpty() && event->replacementLength() == 0 &&
        InsertTyped(event->commitString())) {
        event->accept();
        return;
    }
    QsciScintilla::inputMethodEvent(event);
}

QVariant CEditView::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query != Qt::ImSurroundingText && query != Qt::ImCursorPosition && query != Qt::ImAnchorPosition &&
        query != Qt::ImTextBeforeCursor && query != Qt::ImTextAfterCursor)
        return QsciScintilla::inputMethodQuery(query);
    const auto nCaret = static_cast<int>(SendScintilla(SCI_GETCURRENTPOS));
    const auto nAnchor = static_cast<int>(SendScintilla(SCI_GETANCHOR));
    const auto line =
        static_cast<unsigned long>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(nCaret)));
    const int nFrom = std::max(static_cast<int>(SendScintilla(SCI_POSITIONFROMLINE, line)),
                               CharStart(nCaret - kInputMethodBytes));
    const int nTo = std::min(static_cast<int>(SendScintilla(SCI_GETLINEENDPOSITION, line)),
                             CharStart(nCaret + kInputMethodBytes));
    const QByteArray before = bytes(nFrom, nCaret);
    const QByteArray after = bytes(nCaret, nTo);
    const QString textBefore = DecodeText(before.constData(), nCaret - nFrom);
    const QString textAfter = DecodeText(after.constData(), nTo - nCaret);
    switch (query) {
    case Qt::ImCursorPosition:
        return static_cast<int>(textBefore.size());
    case Qt::ImAnchorPosition: {
        const int nAt = std::clamp(nAnchor, nFrom, nTo);
        const QByteArray upTo = bytes(nFrom, nAt);
        return static_cast<int>(DecodeText(upTo.constData(), nAt - nFrom).size());
    }
    case Qt::ImTextBeforeCursor:
        return textBefore;
    case Qt::ImTextAfterCursor:
        return textAfter;
    default:
        return textBefore + textAfter;
    }
}

QByteArray CEditView::fromMimeData(const QMimeData* source, bool& rectangular) const {
    // Every text the control takes in (a paste, a drop, the middle button's paste) comes through here
    // just before the control turns its line ends into its own: that one is made the document's now,
    // since a tag command, an Undo, a Replace or a Preferences change may have changed it since.
    SyncEolMode();
    QByteArray bytes = QsciScintilla::fromMimeData(source, rectangular);
    if (!m_bUtf8 && source->hasText())
        bytes = EncodeText(source->text());
    return bytes;
}

QMimeData* CEditView::toMimeData(const QByteArray& text, bool rectangular) const {
    // What is copied or dragged is the selection, or for a line copy the caret's line with its end:
    // the file's bytes of it, without soft breaks and with its NUL bytes.
    QByteArray bytes = text;
    if (!rectangular) {
        int nStart = 0;
        int nEnd = 0;
        GetSel(nStart, nEnd);
        const auto line =
            static_cast<unsigned long>(SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS)));
        if (!CopiedRange(text, nStart, nEnd, bytes))
            CopiedRange(text, static_cast<int>(SendScintilla(SCI_POSITIONFROMLINE, line)),
                        static_cast<int>(SendScintilla(SCI_POSITIONFROMLINE, line + 1)), bytes);
    }
    QMimeData* mime = QsciScintilla::toMimeData(bytes, rectangular);
    // QScintilla reads the bytes as a C string, up to the first NUL.
    mime->setText(DecodeText(bytes.constData(), static_cast<int>(bytes.size())));
    return mime;
}

void CEditView::RegisterEditCommands() {
    const auto needSelection = [this](CCmdUI& cmdUI) { cmdUI.Enable(hasSelectedText()); };
    OnCommand(ID_EDIT_CUT, [this] { cut(); });
    OnUpdateCommand(ID_EDIT_CUT, [this](CCmdUI& cmdUI) { cmdUI.Enable(hasSelectedText() && !isReadOnly()); });
    OnCommand(ID_EDIT_COPY, [this] { copy(); });
    OnUpdateCommand(ID_EDIT_COPY, needSelection);
    OnCommand(ID_EDIT_PASTE, [this] { Paste(); });
    OnUpdateCommand(ID_EDIT_PASTE, [this](CCmdUI& cmdUI) {
        // Only the kinds of data on the clipboard are asked for: this runs whenever the program is idle,
        // and the text itself may be large and come from another program each time.
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        cmdUI.Enable(!isReadOnly() && mime && mime->hasText());
    });
    // All of the text is all of the file: Copy after it copies no part of a text still loading.
    OnCommand(ID_EDIT_SELECT_ALL, [this] {
        ReadRestNow();
        selectAll(true);
    });
    OnCommand(ID_EDIT_REDO, [this] { Redo(); });
    OnUpdateCommand(ID_EDIT_REDO, [this](CCmdUI& cmdUI) { cmdUI.Enable(CanRedo() && !isReadOnly()); });
}
