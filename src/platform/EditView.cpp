#include "platform/EditView.h"

#include "platform/Document.h"
#include "platform/EditViewAccessible.h"
#include "platform/FileIO.h"
#include "platform/Operator.h"
#include "platform/Resources.h"
#include "platform/TextEncoding.h"
#include "resources/ids/Strings.h"
#include "resources/resource.h"

#include <Qsci/qscicommandset.h>

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>
#include <cstring>

namespace {
// Only the notifications sent before a change are asked for. QScintilla answers the after-change
// notifications by counting characters from the start of the text (for accessibility), which made one
// insertion near the end of a large document cost hundreds of milliseconds.
constexpr int kModEventMask = QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;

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
    SendScintilla(SCI_SETEOLMODE, SC_EOL_CRLF);
    // The layouts of the lines on screen are kept, so that a paint after a change lays out only the
    // lines that changed rather than every line shown.
    SendScintilla(SCI_SETLAYOUTCACHE, static_cast<unsigned long>(SC_CACHE_PAGE));
    // No annotations are shown. With them on (QScintilla's default), every line a change adds is laid
    // out at once when word wrap is on, instead of only the lines on screen.
    SendScintilla(SCI_ANNOTATIONSETVISIBLE, static_cast<unsigned long>(ANNOTATION_HIDDEN));
    SetEncoding(true);
    InstallEditViewAccessibility();
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                OnTextModified(position, length, type);
            });
    connect(this, &QsciScintillaBase::SCN_SAVEPOINTREACHED, this, [this] { OnSavePointReached(); });
    RegisterEditCommands();
}

CEditView::~CEditView() = default;

void CEditView::OnTextModified(int position, int length, int modificationType) {
    if (!(modificationType & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)))
        return;
    if (m_bTrackBreaks && !m_bSplitting) {
        using Origin = CSoftBreaks::Origin;
        const Origin origin = (modificationType & SC_PERFORMED_UNDO)   ? Origin::Undo
                              : (modificationType & SC_PERFORMED_REDO) ? Origin::Redo
                                                                       : Origin::User;
        const bool bRecorded = origin == Origin::User && m_bCollectingUndo;
        if (modificationType & SC_MOD_BEFOREINSERT)
            m_softBreaks.Inserting(position, length, origin, bRecorded);
        else
            m_softBreaks.Deleting(position, length, origin, bRecorded);
        Q_ASSERT(m_softBreaks.InStep());
    }
    OnTextChanging(position, (modificationType & SC_MOD_BEFOREINSERT) ? length : -length);
    m_caretCache.nPosition = -1;
    m_bModify = true;
    // Every change of the text marks the document, except the text arriving from its file.
    if (m_pDocument && !m_bLoading)
        m_pDocument->SetModifiedFlag();
}

void CEditView::MarkSaved() {
    m_bSavedTextReachable = true;
    SendScintilla(SCI_SETSAVEPOINT);
}

void CEditView::OnSavePointReached() {
    // The control also counts a text it cannot undo back to as saved (an emptied history starts at its
    // save point): only a save point set by a load or a save stands for the file's text.
    if (m_bSavedTextReachable && !m_bLoading && m_pDocument)
        m_pDocument->SetModifiedFlag(false);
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
        SendScintilla(SCI_BEGINUNDOACTION);
        SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(text.size()), text.data());
        SendScintilla(SCI_ENDUNDOACTION);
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
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    m_softBreaks.HistoryCleared();
}

bool CEditView::CanUndo() const {
    return SendScintilla(SCI_CANUNDO) != 0;
}

void CEditView::Undo() {
    SendScintilla(SCI_UNDO);
}

bool CEditView::CanRedo() const {
    return SendScintilla(SCI_CANREDO) != 0;
}

void CEditView::Redo() {
    SendScintilla(SCI_REDO);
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
        SendScintilla(SCI_BEGINUNDOACTION);
        SendScintilla(SCI_ENDUNDOACTION);
    }
    m_nLastTyped = now;
    m_bTypedSeparator = !IsWordCharacter(text.back());
}

int CEditView::GetLineCount() const {
    return static_cast<int>(SendScintilla(SCI_GETLINECOUNT)) -
           static_cast<int>(m_softBreaks.Positions().size());
}

int CEditView::FileLineNumber(int nLine) const {
    const auto nStart =
        static_cast<int>(SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(nLine)));
    // Every soft break before the line ended a line of the control that was not one of the file.
    return nLine + 1 - m_softBreaks.CountBefore(nStart);
}

bool CEditView::IsContinuedLine(int nLine) const {
    if (nLine <= 0 || !HasSoftBreaks())
        return false;
    const auto nStart =
        static_cast<int>(SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(nLine)));
    return m_softBreaks.IsBreakAt(nStart - 1);
}

namespace {
// Columns of a piece of a line: characters, a tab taking the room up to the next tab stop.
int AddColumns(int nColumn, std::string_view piece, bool bUtf8, int nTabWidth) {
    for (const char c : piece) {
        if (c == '\t')
            nColumn = (nColumn / nTabWidth + 1) * nTabWidth;
        else if (!bUtf8 || (static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++nColumn;
    }
    return nColumn;
}
} // namespace

void CEditView::GetCaretLineColumn(int& nLine, int& nColumn) const {
    const auto pos = static_cast<int>(SendScintilla(SCI_GETCURRENTPOS));
    // The column is counted from the line start: on a long line that is worth doing once only.
    if (pos != m_caretCache.nPosition || tabWidth() != m_caretCache.nTabWidth) {
        const auto at = static_cast<unsigned long>(pos);
        auto line = static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, at));
        int nCount = 0;
        if (!HasSoftBreaks()) {
            nCount = static_cast<int>(SendScintilla(SCI_GETCOLUMN, at));
        } else {
            // A line shown in pieces is counted from its first piece, soft breaks left out.
            const int nFileLine = FileLineNumber(line);
            while (IsContinuedLine(line))
                --line;
            const auto nStart =
                static_cast<int>(SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
            for (const std::string_view piece : FilePieces(nStart, pos))
                nCount = AddColumns(nCount, piece, m_bUtf8, std::max(1, tabWidth()));
            line = nFileLine - 1;
        }
        m_caretCache = {pos, tabWidth(), line + 1, nCount + 1};
    }
    nLine = m_caretCache.nLine;
    nColumn = m_caretCache.nColumn;
}

void CEditView::GoToLine(int nLine) {
    const int nWanted = std::clamp(nLine, 1, GetLineCount());
    // The first line of the control that belongs to the file's line: its number never decreases.
    int nLow = 0;
    int nHigh = static_cast<int>(SendScintilla(SCI_GETLINECOUNT)) - 1;
    while (nLow < nHigh) {
        const int nMid = (nLow + nHigh) / 2;
        if (FileLineNumber(nMid) < nWanted)
            nLow = nMid + 1;
        else
            nHigh = nMid;
    }
    const auto pos = static_cast<int>(SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(nLow)));
    SetSel(pos, pos);
    ScrollCaret();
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

QByteArray CEditView::GetTextBytes() const {
    if (!HasSoftBreaks())
        return QByteArray(GetTextPointer(), GetTextLength());
    return FileBytes(0, GetTextLength());
}

QByteArray CEditView::FileBytes(int nFrom, int nTo) const {
    QByteArray bytes;
    bytes.reserve(std::max(0, nTo - nFrom));
    for (const std::string_view piece : FilePieces(nFrom, nTo))
        bytes.append(piece.data(), static_cast<qsizetype>(piece.size()));
    return bytes;
}

std::vector<std::string_view> CEditView::FilePieces(int nFrom, int nTo) const {
    const int nLength = GetTextLength();
    nFrom = std::clamp(nFrom, 0, nLength);
    nTo = std::clamp(nTo, nFrom, nLength);
    // A range on one side of the buffer's gap is read where it lies; one across it would move the gap.
    const auto nGap = static_cast<int>(SendScintilla(SCI_GETGAPPOSITION));
    std::vector<std::string_view> pieces;
    const auto add = [&](int a, int b) {
        if (a >= b)
            return;
        const auto* p = reinterpret_cast<const char*>(
            SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(a), static_cast<long>(b - a)));
        pieces.emplace_back(p ? p : "", p ? static_cast<std::size_t>(b - a) : 0);
    };
    const auto addSpan = [&](int a, int b) {
        if (a < nGap && nGap < b) {
            add(a, nGap);
            add(nGap, b);
        } else {
            add(a, b);
        }
    };
    const std::vector<int>& breaks = m_softBreaks.Positions();
    int nAt = nFrom;
    for (auto it = std::lower_bound(breaks.begin(), breaks.end(), nFrom); it != breaks.end() && *it < nTo;
         ++it) {
        addSpan(nAt, *it);
        nAt = *it + 1;
    }
    addSpan(nAt, nTo);
    return pieces;
}

// Loading: no undo collection, the buffer sized once for the whole file, the pieces appended as they
// are read, so the text is never held twice.
void CEditView::BeginLoad(qint64 size) {
    m_bLoading = true;
    m_bTrackBreaks = false;
    m_softBreaks.Clear();
    SetUndoCollection(false);
    SendScintilla(SCI_CLEARALL);
    // Room to spare after the text: with the buffer filled to the last byte, the first look at the
    // text (or the first keystroke) would reallocate and copy all of it.
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(size + (1 << 16)));
}

void CEditView::EndLoad(bool bUtf8) {
    SetEncoding(bUtf8);
    PickEolMode();
    SplitLongLines();
    SetUndoCollection(true);
    EmptyUndoBuffer();
    // The caret at the start before the first paint spares laying out the whole text.
    SendScintilla(SCI_SETEMPTYSELECTION, 0UL);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, 0UL);
    // Text that does not come from its file (a restored copy, a script's) is never the saved one.
    m_bSavedTextReachable = false;
    m_bLoading = false;
}

void CEditView::SplitLongLines() {
    const int nLength = GetTextLength();
    if (nLength <= CSoftBreaks::kLongLine)
        return;
    const std::vector<int> breaks = CSoftBreaks::ChooseBreaks(GetTextPointer(), nLength, m_bUtf8);
    if (breaks.empty() || nLength + static_cast<qint64>(breaks.size()) > kMaxDocumentSize)
        return;
    // From the end backwards: the buffer's gap then travels over the text once.
    m_bSplitting = true;
    const char soft[] = {CSoftBreaks::kBreak, 0};
    for (auto it = breaks.rbegin(); it != breaks.rend(); ++it)
        SendScintilla(SCI_INSERTTEXT, static_cast<unsigned long>(*it), soft);
    m_bSplitting = false;
    std::vector<int> positions(breaks.size());
    for (std::size_t i = 0; i < breaks.size(); ++i)
        positions[i] = breaks[i] + static_cast<int>(i);
    m_softBreaks.Reset(std::move(positions));
    m_bTrackBreaks = true;
    // The commands that put a copy of the selected text back would make its soft breaks the file's.
    for (const auto command : {QsciCommand::SelectionDuplicate, QsciCommand::SelectionLowerCase,
                               QsciCommand::SelectionUpperCase}) {
        if (QsciCommand* pCommand = standardCommands()->find(command)) {
            pCommand->setKey(0);
            pCommand->setAlternateKey(0);
        }
    }
}

void CEditView::SetTextBytes(const QByteArray& bytes) {
    BeginLoad(bytes.size());
    SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(bytes.size()), bytes.constData());
    EndLoad(IsValidUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool CEditView::LoadFile(const QString& path, QString& reason, FileStamp* pStamp) {
    CUtf8Validator validator;
    bool bStarted = false;
    const bool bOk = ReadFileChunks(
        path,
        [&](qint64 size) {
            BeginLoad(size);
            bStarted = true;
        },
        [&](const char* piece, std::size_t size) {
            validator.Feed(piece, size);
            SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(size), piece);
        },
        reason, pStamp);
    if (!bStarted)
        return false;
    if (!bOk)
        SendScintilla(SCI_CLEARALL);
    EndLoad(!bOk || validator.IsValid());
    if (bOk)
        MarkSaved();
    return bOk;
}

bool CEditView::SaveFile(const QString& path, QString& reason, FileStamp* pStamp) const {
    // The text where it lies, without a copy: the gap stays put.
    return WriteFileSafely(path, FilePieces(0, GetTextLength()), reason, pStamp);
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

void CEditView::PickEolMode() {
    // Enter inserts the document's own line end: the first one in the text, CR LF when there is none.
    const int length = GetTextLength();
    const char* text = GetTextPointer();
    int mode = SC_EOL_CRLF;
    if (length > 0 && text) {
        const void* lf = std::memchr(text, '\n', static_cast<std::size_t>(length));
        const std::size_t lfAt = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text)
                                    : static_cast<std::size_t>(length);
        const void* cr = std::memchr(text, '\r', lfAt);
        if (cr) {
            const auto crAt = static_cast<std::size_t>(static_cast<const char*>(cr) - text);
            mode = (lf && crAt + 1 == lfAt) ? SC_EOL_CRLF : SC_EOL_CR;
        } else if (lf) {
            mode = SC_EOL_LF;
        }
    }
    SendScintilla(SCI_SETEOLMODE, static_cast<unsigned long>(mode));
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
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_REPLACESEL, static_cast<unsigned long>(0), bytes.constData());
    SendScintilla(SCI_ENDUNDOACTION);
    return true;
}

void CEditView::StepOverSoftBreaks(bool bBack) {
    int nPos = static_cast<int>(SendScintilla(SCI_GETCURRENTPOS));
    const int nFrom = nPos;
    if (bBack) {
        while (nPos > 0 && m_softBreaks.IsBreakAt(nPos - 1))
            --nPos;
    } else {
        while (m_softBreaks.IsBreakAt(nPos))
            ++nPos;
    }
    if (nPos != nFrom)
        SetSel(nPos, nPos);
}

void CEditView::keyPressEvent(QKeyEvent* event) {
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
        else if (!text.isEmpty() && text.front() >= ' ' && text.front() != QChar(0x7f))
            NoteTyping(text);
    }
    if (bTyping && InsertTyped(event->text())) {
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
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
    QByteArray bytes = QsciScintilla::fromMimeData(source, rectangular);
    if (!m_bUtf8 && source->hasText())
        bytes = EncodeText(source->text());
    return bytes;
}

bool CEditView::StripCopiedRange(QByteArray& text, int nFrom, int nTo) const {
    if (nFrom >= nTo || nTo - nFrom != text.size())
        return false;
    const std::vector<int>& breaks = m_softBreaks.Positions();
    const auto first = std::lower_bound(breaks.begin(), breaks.end(), nFrom);
    const auto last = std::lower_bound(first, breaks.end(), nTo);
    for (auto it = first; it != last; ++it)
        if (text.at(*it - nFrom) != CSoftBreaks::kBreak)
            return false;
    // From the last one back, so that the offsets of the others stay valid.
    for (auto it = last; it != first;) {
        --it;
        text.remove(*it - nFrom, 1);
    }
    return true;
}

QMimeData* CEditView::toMimeData(const QByteArray& text, bool rectangular) const {
    // What is copied or dragged is the selection, or for a line copy the caret's line with its end.
    QByteArray bytes = text;
    if (HasSoftBreaks() && !rectangular) {
        int nStart = 0;
        int nEnd = 0;
        GetSel(nStart, nEnd);
        const auto line =
            static_cast<unsigned long>(SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS)));
        if (!StripCopiedRange(bytes, nStart, nEnd))
            StripCopiedRange(bytes, static_cast<int>(SendScintilla(SCI_POSITIONFROMLINE, line)),
                             static_cast<int>(SendScintilla(SCI_POSITIONFROMLINE, line + 1)));
    }
    QMimeData* mime = QsciScintilla::toMimeData(bytes, rectangular);
    if (!m_bUtf8)
        mime->setText(DecodeText(bytes.constData(), static_cast<int>(bytes.size())));
    return mime;
}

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
        m_pScratch = std::make_unique<QsciScintillaBase>();
        m_pScratch->SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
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
        m_pScratch->SendScintilla(SCI_SETTEXT, 0UL, window.constData());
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
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_SETTARGETRANGE, static_cast<unsigned long>(nFirst), static_cast<long>(nPos));
    if (m_bTrackBreaks)
        m_softBreaks.CarryBreaks(std::move(carried));
    SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(replaced.size()), replaced.constData());
    m_softBreaks.CarryBreaks({});
    SendScintilla(SCI_ENDUNDOACTION);
    const int nAfter = nFirst + static_cast<int>(replaced.size());
    SetSel(nAfter, nAfter);
    ScrollCaret();
    return nCount;
}

void CEditView::RegisterEditCommands() {
    const auto needSelection = [this](CCmdUI& cmdUI) { cmdUI.Enable(hasSelectedText()); };
    OnCommand(ID_EDIT_CUT, [this] { cut(); });
    OnUpdateCommand(ID_EDIT_CUT, [this](CCmdUI& cmdUI) { cmdUI.Enable(hasSelectedText() && !isReadOnly()); });
    OnCommand(ID_EDIT_COPY, [this] { copy(); });
    OnUpdateCommand(ID_EDIT_COPY, needSelection);
    OnCommand(ID_EDIT_PASTE, [this] { paste(); });
    OnUpdateCommand(ID_EDIT_PASTE, [this](CCmdUI& cmdUI) {
        // Only the kinds of data on the clipboard are asked for: this runs whenever the program is idle,
        // and the text itself may be large and come from another program each time.
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        cmdUI.Enable(!isReadOnly() && mime && mime->hasText());
    });
    OnCommand(ID_EDIT_SELECT_ALL, [this] { selectAll(true); });
    OnCommand(ID_EDIT_REDO, [this] { Redo(); });
    OnUpdateCommand(ID_EDIT_REDO, [this](CCmdUI& cmdUI) { cmdUI.Enable(CanRedo() && !isReadOnly()); });
}
