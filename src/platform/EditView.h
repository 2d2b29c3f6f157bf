#pragma once
// The edit view: a QScintilla control offering the multi-line edit operations the program relies on.
// Positions are byte offsets into the document (a CR LF line break counts two); positions beyond the
// end are clamped. The modify flag is the program's own marker: every change of the text sets it,
// whoever makes it (typing, cut, paste, a replacement, the control's own undo).
//
// The text is the file's bytes, unchanged, except that a line too long to edit quickly is shown in
// pieces: each piece but the last ends with a soft break, a line break that the control's text holds and
// the file does not. Positions are those of the control's text; the file's are asked for by name
// (ToFilePosition, FromFilePosition), and every way the text leaves the view (save, copy, drag, the
// recovery copy, GetTextBytes) leaves the soft breaks out. Valid UTF-8 shows as UTF-8; any other text is
// held in single bytes and shown, typed and pasted as Windows-1252.
#include "platform/CString.h"
#include "platform/CmdTarget.h"
#include "platform/ReplaceRecord.h"
#include "platform/SoftBreaks.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArray>
#include <QRegularExpression>
#include <QTimer>

#include <functional>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class CCompressedText;
class CDocument;
struct FileStamp;

class CEditView : public QsciScintilla, public CCmdTarget {
    Q_OBJECT
public:
    explicit CEditView(QWidget* parent = nullptr);
    ~CEditView() override;

    // Largest text the view takes; kept for LimitText, the view itself sets no smaller limit.
    static constexpr int nMaxSize = 0x7fffffff;
    static constexpr int kInputMethodBytes = 1024;

    // EM_GETSEL: start is the lower and end the higher position, whatever the direction of the selection.
    void GetSel(int& nStart, int& nEnd) const;
    // EM_SETSEL: the anchor at nStart and the caret at nEnd; nStart == nEnd puts only the caret.
    // An end of -1 means the end of the text. Does not scroll.
    void SetSel(int nStart, int nEnd);
    // EM_SCROLLCARET
    void ScrollCaret();
    // EM_REPLACESEL: replaces the selection with the bytes of text; the caret ends after them.
    // With bCanUndo false the control afterwards has nothing to undo.
    void ReplaceSel(const CString& text, bool bCanUndo);
    // EM_GETMODIFY / EM_SETMODIFY
    bool GetModify() const { return m_bModify; }
    void SetModify(bool bModify) { m_bModify = bModify; }
    // EM_CANUNDO / EM_UNDO: the control's own undo, one step at a time: typing makes a step of each
    // word, and of each burst of keys after a pause.
    bool CanUndo() const;
    void Undo();
    // Takes back the step last undone, while nothing else has changed the text since.
    bool CanRedo() const;
    // Whether an undo or redo of Replace All has been told by the control and its text is not in yet
    // (until the control's undo or redo returns): the control's save-point signal comes meanwhile,
    // before the text it stands for, and is sent again once the text is in.
    bool HasWaitingSteps() const { return !m_pendingSteps.empty(); }
    void Redo();
    // QScintilla's, as its context menu reaches them: the view's Undo and Redo.
    void undo() override { Undo(); }
    void redo() override { Redo(); }
    // An undo step of several changes; the steps may nest, the outermost makes the step.
    void BeginUndoGroup();
    void EndUndoGroup();
    // EM_LIMITTEXT
    void LimitText(int nMax) { m_nLimit = nMax; }
    int GetLimitText() const { return m_nLimit; }

    int GetTextLength() const;
    // Line and column of the caret in the file, both from 1; the column counts characters, a tab taking
    // the room up to the next tab stop.
    void GetCaretLineColumn(int& nLine, int& nColumn) const;
    // Lines of the file (a line shown in pieces counts once).
    int GetLineCount() const;
    // Puts the caret at the start of line nLine of the file (from 1; beyond the last line: the last line),
    // that line in the middle of the view.
    void GoToLine(int nLine);

    // Soft breaks: whether the text holds any, the file position of a position and back (a file position
    // where a soft break stands maps to the start of the piece after it, or with bAfter false to the end
    // of the piece before), the length of the file's text.
    bool HasSoftBreaks() const { return !m_softBreaks.IsEmpty(); }
    const std::vector<int>& SoftBreakPositions() const { return m_softBreaks.Positions(); }
    int ToFilePosition(int nPos) const { return m_softBreaks.ToFile(nPos); }
    int FromFilePosition(int nFilePos, bool bAfter = true) const {
        return m_softBreaks.FromFile(nFilePos, bAfter);
    }
    int GetFileLength() const { return ToFilePosition(GetTextLength()); }
    // For a line of the control (from 0): the number of its line in the file (from 1), and whether it
    // continues a line of the file that the line before it began.
    int FileLineNumber(int nLine) const;
    bool IsContinuedLine(int nLine) const;
    // Where line nFileLine of the file (from 1) starts.
    int FileLineStart(int nFileLine) const;
    // The file's bytes of the text in [nFrom, nTo), in pieces that point into the control's text (valid
    // until the next change); the pieces around the buffer's gap are read without moving it.
    std::vector<std::string_view> FilePieces(int nFrom, int nTo) const;
    // The text of [nFrom, nTo) as the file has it.
    QByteArray FileBytes(int nFrom, int nTo) const;

    // The whole text as bytes, and replacing it in one step with nothing left to undo (loading a file).
    // Setting the text also picks its encoding and the line end that Enter inserts; it is not taken for
    // the file's text (MarkSaved says when it is).
    QByteArray GetTextBytes() const;
    void SetTextBytes(const QByteArray& bytes);
    // The start of the character that holds the byte at nPos (the length for a position at the end).
    int CharStart(int nPos) const;
    // Direct read access to the control's text (soft breaks included) without a copy; valid until the
    // next change.
    const char* GetTextPointer() const;
    // A copy of the control's bytes in [nFrom, nTo) (soft breaks included), without moving the gap of the
    // control's buffer when the range lies on one side of it.
    std::string GetTextRange(int nFrom, int nTo) const;

    // Raw serialization: the file's bytes become the text and the text's bytes become the file.
    // False with reason set when the file cannot be read or written; a failed save leaves the file
    // as it was, a failed load leaves the view empty. pStamp gets what the file is after a success.
    bool LoadFile(const QString& path, QString& reason, FileStamp* pStamp = nullptr);

    // Loading in the background (EditViewLoad.cpp): the first part of the file goes in at once, so that
    // its first screen can be shown, and the rest is read behind it on a worker thread, into a document
    // that the view takes in one step at the end. Meanwhile the view is read-only: it can be scrolled,
    // searched and copied from.
    // Nothing about the bytes differs from a load in one go (encoding, line end, soft breaks, the save
    // point, no undo step). False with reason set when the file cannot be read (the view is then
    // empty, or untouched when the file could not be opened); when the whole file went in at once,
    // pStamp gets its stamp and IsLoading() is false, otherwise m_onLoadEnded tells how it ended.
    bool BeginLoadFile(const QString& path, QString& reason, FileStamp* pStamp = nullptr);
    bool IsLoading() const { return m_pLoad != nullptr; }
    // How much of the file is in, from 0 to 100.
    int LoadedPercent() const;
    // Has the rest of the file read now (the worker started if it had not, and waited for) and takes
    // it in; false with reason set when that failed, and the view is empty.
    // True at once when nothing is loading (pStamp is then left alone).
    bool FinishLoading(QString& reason, FileStamp* pStamp = nullptr);
    // The rest read at once for the user (a wait cursor), its end told through m_onLoadEnded as a load
    // in the background tells it; false when reading failed.
    bool ReadRestNow();
    // A load that ended between events: whether it read the whole file, why not, and the
    // file's stamp. Not called when FinishLoading or another text ends it.
    std::function<void(bool bOk, const QString& reason, const FileStamp& stamp)> m_onLoadEnded;
    // The view's and the document's commands that may run while the text is loading: those that only
    // read it or change how it is shown. Any other needs the whole text.
    static bool WorksWhileLoading(UINT nID);
    // The pace of a load: at least nFirstBytes at once (the first slice, nSliceMs milliseconds at
    // least), read nPiece bytes at a time, on the worker too. Tests make them small.
    struct LoadPace {
        qint64 nFirstBytes;
        std::size_t nPiece;
        int nSliceMs;
    };
    static LoadPace DefaultLoadPace();
    static void SetLoadPace(const LoadPace& pace);
    bool SaveFile(const QString& path, QString& reason, FileStamp* pStamp = nullptr) const;
    // The text as it stands is the one in its file now (loaded or just saved): when Undo or Redo come
    // back to it, the document is no longer modified.
    void MarkSaved();

    // The line end that Enter, a paste and the tag commands put in: the first one of the file's text
    // (CR LF, LF or CR); in a text without one yet, the profile's choice ("Settings", "LineEnd": CR LF
    // for "CRLF", else LF).
    CString LineEnd() const;

    // UTF-8, or Windows-1252 for a text that was not valid UTF-8 when it was loaded.
    bool IsUtf8Document() const { return m_bUtf8; }
    // The user's text as the document's bytes, and back. A character that Windows-1252 lacks becomes
    // an HTML numeric character reference.
    QByteArray EncodeText(const QString& text) const;
    QString DecodeText(const char* bytes, int size) const;

    // Find and Replace. Find selects the next match after the selection (bNext) or the one before it,
    // going round the end of the text unless bWrap is false; false, with the selection unchanged, when
    // there is none. With bRegex strFind is a regular expression (MakeSearchExpression: one that is not
    // valid finds nothing) and in strReplace \0 to \9 stand for the match and its captures; an empty
    // match is none.
    bool FindText(const QString& strFind, bool bNext, bool bCase, bool bWord, bool bRegex = false,
                  bool bWrap = true);
    // Replaces the selection when it is a match (as one undo step); false when it is not.
    bool ReplaceSelectedMatch(const QString& strFind, const QString& strReplace, bool bCase, bool bWord,
                              bool bRegex = false);
    // Replaces the selection when it is a match, then finds the next one; false when no more is found.
    bool ReplaceText(const QString& strFind, const QString& strReplace, bool bNext, bool bCase, bool bWord,
                     bool bRegex = false);
    // Replaces every match in the text, the matches found in one pass over the text and the new text
    // put in with one replacement, one undo step; the number of replacements. The pass reports its
    // progress to the operator, and when the user stops it the text stays as it was (-1).
    int ReplaceAll(const QString& strFind, const QString& strReplace, bool bCase, bool bWord,
                   bool bRegex = false);
    // The document this view shows; the framework sets it when it creates the view. The view never calls
    // it: it announces that its text changed, or came back to the text last saved, and the document set
    // here takes that for its modified flag. (A template, so that this header needs no more of the
    // document than its name.)
    CDocument* GetDocument() const { return m_pDocument; }
    template <class Document> void SetDocument(Document* pDocument) {
        m_pDocument = pDocument;
        m_onModified = [pDocument](bool bModified) {
            if (pDocument)
                pDocument->SetModifiedFlag(bModified);
        };
    }
    // The frame tells the view of its document window's activation.
    virtual void OnActivateView(bool /*bActivate*/) {}

    // QScintilla's, with the layouts of the lines on screen kept rather than of every line of the text:
    // QScintilla asks for a layout cache as large as the document when it wraps, which every change and
    // caret move then walks.
    void setWrapMode(WrapMode mode) override;

    // Replaces the file's text from nFileFrom, before (as the file has it), by after, as one undo step:
    // only the bytes that differ, so that the text around keeps its soft breaks.
    void ReplaceFileText(int nFileFrom, const QByteArray& before, const QByteArray& after);

    // Style bytes: the control keeps one beside every byte of the text, unless its document was made
    // without them (a text shown in one style needs none, and then takes half the memory). The document
    // cannot gain or lose them: it is made anew, the text copied, which its undo history cannot follow.
    bool HasStyleBytes() const;
    bool WantsStyleBytes() const { return m_bStyleBytes; }
    // Asks for a document with style bytes or without. It is made anew at once when that loses nothing
    // (nothing to undo or redo, as in a new or just opened document), otherwise at the next load. A text
    // of less than kSmallText bytes keeps its style bytes in any case: they cost little there, and it can
    // always be coloured at once.
    void UseStyleBytes(bool bStyles);
    static constexpr qint64 kSmallText = 8 << 20;
    // Whether bytes of the text were lost when its document was made anew (a chunk of its compressed
    // copy damaged in memory, held as NUL bytes in its place, or memory running out in the control):
    // such a text is neither saved nor copied for recovery, until a load or a new text replaces it.
    bool IsTextLost() const { return m_bTextLost; }
    // Empties the undo history (the user agreed to lose it, for instance to have the document made anew).
    void EmptyUndoHistory();

signals:
    // Every change of the text, before it is made, as OnTextChanging has it: for those outside the view
    // that keep positions in the text (the results of a check).
    void textChanging(int nPosition, int nDelta);

protected:
    // Every change of the text, before it is made: where it begins and how many bytes it inserts
    // (positive) or deletes (negative).
    virtual void OnTextChanging(int /*nPosition*/, int /*nDelta*/) {}
    // The document was made anew: its text, the selection, the scroll position and the settings kept
    // with it (encoding, line end, tabs, read-only) are as they were (the word characters are the
    // control's own in every document: none are set); what a lexer keeps
    // there (its language, properties, styles, fold levels), the indicators and the margin's texts are not.
    virtual void OnDocumentReplaced() {}
    // nLost bytes of the text did not come through whole when the document was made anew (after
    // OnDocumentReplaced); IsTextLost holds from now on.
    virtual void OnTextLost(qint64 /*nLost*/) {}
    // Folds the header on line nLine as far as the fold levels known go (a new document's folds are
    // put back this way, after OnDocumentReplaced): a view with a lexer makes them known first.
    virtual void FoldLine(long nLine);
    // A load in the background has put the whole file in, after the window showed: the view can be
    // changed.
    virtual void OnLoadEnded() {}
    void keyPressEvent(QKeyEvent* event) override;
    // A load's worker starts once its first screen has been painted.
    void paintEvent(QPaintEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // The text around the caret that input methods ask for on every caret move: the caret's line, at
    // most kInputMethodBytes either side of the caret. QScintilla gives the paragraph, which in HTML
    // without blank lines is the whole text.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;
    QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override;

private:
    void OnTextModified(int position, int length, int modificationType, int nToken);
    // Edit > Paste: a text with a long line goes in with the line in pieces, a text with NUL bytes as it
    // is; any other as the control pastes it.
    void Paste();
    // A text shown with its long lines in pieces (breaks: positions of the soft breaks in it), and the
    // replacement of [nFrom, nTo) by such a text as one undo step.
    static QByteArray InPieces(const QByteArray& text, std::vector<int>& breaks);
    void ReplaceShown(int nFrom, int nTo, const QByteArray& shown, std::vector<int> breaks);
    // The same replacement, in whatever undo step is open (none while undo collection is off).
    void ReplaceTargetShown(int nFrom, int nTo, const QByteArray& shown, std::vector<int> breaks);
    // A key bound to a command that acts on lines, pressed on a line shown in pieces: the command acts
    // on the file's lines (those the selection touches, nLinesBefore more, or with bSelectionOnly the
    // selected text) in LineScratch, and the text it changed is replaced here. False for any other key.
    bool RunLineKey(const QKeyEvent* event);
    bool RunOnFileLines(int nMessage, int nLinesBefore, bool bSelectionOnly);
    // A move by words or a deletion of words on a text in pieces, on the file's characters around the
    // caret, without a copy of the line.
    bool RunWordKey(int nMessage);
    // Home and End on a line in pieces (nMove: a LineMove), without a copy of the line.
    bool MoveOnFileLine(int nMove, bool bExtend);
    CEditView& LineScratch();
    static void RunInLineScratch(CEditView& scratch, int nMessage);
    // The control's undo collection and history, with the soft breaks' record of it kept in step.
    void SetUndoCollection(bool bCollect);
    void EmptyUndoBuffer();
    // Moves the caret off soft breaks in the direction that Backspace (bBack) or Delete works, so that
    // the key takes the character of the file next to it.
    void StepOverSoftBreaks(bool bBack);
    // Whether text (copied by the control) is [nFrom, nTo) of it; then bytes gets the file's bytes of it.
    bool CopiedRange(const QByteArray& text, int nFrom, int nTo, QByteArray& bytes) const;
    void OnSavePointReached();
    // Tells the document that its text is modified or back to the saved one (not while it loads).
    void TellModified(bool bModified);
    // Ends the undo step of the typing so far before text that starts a new word or follows a pause.
    void NoteTyping(const QString& text);
    // Loading: the text goes in through the splitter returned, which shows long lines in pieces; then
    // the encoding and the line end that Enter inserts are taken. A load under way is dropped first.
    // nRoom: the bytes to make room for at once (the control's buffer is filled with zeros when it is
    // made, which for a large file takes long: a load in the background makes room for the rest in a
    // document of its own, on its worker).
    // sink: where the splitter passes the text on (by default the end of the control's text).
    CLineSplitter BeginLoad(qint64 size, qint64 nRoom, CLineSplitter::Sink sink = {});
    // The buffer a text of size bytes is given: its soft breaks and some slack included.
    static qint64 RoomFor(qint64 size);
    void MakeRoom(qint64 size);
    // The breaks the splitter has passed on since nTaken (counted) become the view's.
    void TakeBreaks(const CLineSplitter& splitter, std::size_t& nTaken);
    // bKeepPlace: the caret and the scroll position stay where the user has put them meanwhile.
    void EndLoad(bool bUtf8, bool bKeepPlace = false);
    // Loading a file (EditViewLoad.cpp): the first slice (at least nAtLeast bytes, else nSliceMs long)
    // into the view's document, then the rest on a worker thread into a document of its own, which the
    // view adopts at the end.
    // Its state is known to EditViewLoad.cpp alone, which also deletes it.
    struct LoadState;
    struct LoadStateDeleter {
        void operator()(LoadState* pState) const;
    };
    enum class LoadStep { More, Done, Failed };
    LoadStep ReadSlice(qint64 nAtLeast, int nSliceMs, QString& reason);
    // The worker starts once the first screen is painted (or a moment after, unpainted).
    void ContinueLoad();
    void StartLoadWorker();
    void PostFailedStart();
    // The worker of load nSerial has ended (a queued call from it).
    void LoadWorkerEnded(quint64 nSerial);
    // Waits for the worker, then takes its document or the failure.
    bool EndWorkerLoad(QString& reason, FileStamp* pStamp);
    bool AdoptLoaded();
    // Whether the end of the text lies below the lines on screen.
    bool EndIsOffScreen() const;
    bool EndFileLoad(LoadStep step, bool bKeepPlace, FileStamp* pStamp);
    void DropLoad();
    void SetEncoding(bool bUtf8);
    // Whether a text of nLength bytes is to be held with style bytes.
    bool NeedsStyleBytes(qint64 nLength) const { return m_bStyleBytes || nLength < kSmallText; }
    // A new document with style bytes or without, holding the text of the old one, in its place.
    void ReplaceDocument(bool bStyles);
    void MoveTextToNewDocument(bool bStyles);
    void FillFromCompressed(CCompressedText& compressed, int nLength);
    // Appends nSize bytes (after room for them all with bMakeRoom); false when memory ran out in the
    // control, with what it took before.
    bool AppendText(const char* pBytes, int nSize, bool bMakeRoom);
    // Puts pDocument in the control's place; false when memory ran out in the control (which then
    // holds pDocument with a record of lines made again).
    bool SetDocPointer(void* pDocument);
    // Runs swap, which puts another document in the control's place, keeping the view's place in the
    // text (which the new document holds too, at the same positions: every selection, the folds closed,
    // the top line) and the settings kept with the document; OnDocumentReplaced follows.
    void SwapDocument(const std::function<void()>& swap);
    // The settings the control keeps with its document rather than itself (get and set messages).
    static constexpr int kDocumentSettings[][2] = {
        {SCI_GETTABWIDTH, SCI_SETTABWIDTH},
        {SCI_GETINDENT, SCI_SETINDENT},
        {SCI_GETUSETABS, SCI_SETUSETABS},
        {SCI_GETTABINDENTS, SCI_SETTABINDENTS},
        {SCI_GETBACKSPACEUNINDENTS, SCI_SETBACKSPACEUNINDENTS},
        {SCI_GETEOLMODE, SCI_SETEOLMODE},
    };
    // The control's line end for Enter, its paste and a drop made the document's (LineEnd).
    void SyncEolMode() const;
    // SC_EOL_CRLF, SC_EOL_LF or SC_EOL_CR as LineEnd says.
    int LineEndMode() const;
    // Position of the file's first line end at or after nFrom in the control's text (-1: none), its kind
    // in nMode.
    int FindFirstLineEnd(int nFrom, int& nMode) const;
    // Before a change at position: the first line end is forgotten when the change may make another
    // the first, and the text before the change is known to have none.
    void TrackFirstLineEnd(int position);
    // Position of the first match of bytes in [from, to) (searching backwards when from > to), or -1;
    // nEnd gets the end of the match.
    int Search(const QByteArray& bytes, int from, int to, int flags, int& nEnd) const;
    // Search, in the file's text when the control's holds soft breaks (the positions are the control's).
    int SearchFile(const QByteArray& bytes, int from, int to, int flags, int& nEnd) const;
    // A regular expression's match in the file's text: the next after the selection or the one before,
    // round the end of the text with bWrap (control positions in nFound and nEnd).
    bool FindExpression(const QRegularExpression& expression, bool bNext, bool bWrap, int& nFound,
                        int& nEnd) const;
    // Replace All's pass: next gives the match at or after a position (control positions) and the bytes
    // that replace it, false when there is none.
    using NextMatch = std::function<bool(int nPos, int& nFound, int& nEnd, QByteArray& with)>;
    int ReplaceMatches(const NextMatch& next);
    // Puts a Replace All record into the text, piece by piece with one replacement each, outside the
    // control's history, and turns it round (it then holds the bytes taken out); where the first and
    // the last piece end now.
    std::pair<int, int> PutReplaceRecord(CReplaceRecord& record);
    // The record's step on the control's history: one step that the control tells of when it is
    // undone or redone (SC_MOD_CONTAINER with the step's token).
    void AddReplaceStep(CReplaceRecord record);
    // The control tells of such a step inside its undo or redo, when it cannot change the text: the
    // text is made read-only until the step is put in, right after the control's undo or redo
    // returns, or at the next pass of the event loop.
    void OnReplaceStep(int nToken, bool bUndo);
    void PutPendingSteps();
    // Search in the file's text between file positions nFrom and nTo, as Search does.
    int SearchFileText(const QByteArray& bytes, int nFrom, int nTo, int flags, int& nEnd) const;
    // The file's text is searched in zones of kSearchZone bytes (each begun on a character); a zone
    // goes into the hidden control with kSearchContext bytes before it and nReach after it.
    static constexpr int kSearchZone = 1 << 20;
    static constexpr int kSearchContext = 4;
    int FileCharStart(int nFilePos) const;
    int SearchZoneStart(int nZone) const;
    int SearchZoneOf(int nFilePos) const;
    void LoadSearchZone(int nZone, int nReach) const;
    bool InsertTyped(const QString& text);
    void RegisterEditCommands();

    // Kept in step with every change, in every view: a paste may bring soft breaks into a text that
    // had none, and undo and redo must then find the control's history mirrored from its start.
    CSoftBreaks m_softBreaks;
    bool m_bCollectingUndo = true;
    bool m_bModify = false;
    bool m_bUtf8 = true;
    bool m_bLoading = false;
    // Bytes lost by the document being made anew, until ReplaceDocument tells of them.
    qint64 m_nTextLost = 0;
    bool m_bTextLost = false;
    bool m_bStyleBytes = true;
    // False once a change that cannot be undone has made the saved text unreachable through Undo.
    bool m_bSavedTextReachable = false;
    bool m_bTypedSeparator = true;
    struct CaretCache {
        int nPosition = -1;
        int nTabWidth = 0;
        int nLine = 1;
        int nColumn = 1;
    };
    mutable CaretCache m_caretCache;
    // Where the first line end is and its kind, -1 for a text without one; kEolUnknown when it has to be
    // looked for again, from m_nEolClean (the text before it has none).
    static constexpr int kEolUnknown = -2;
    mutable int m_nFirstEol = kEolUnknown;
    mutable int m_nEolClean = 0;
    mutable int m_nFirstEolMode = 0;
    qint64 m_nLastTyped = 0;
    int m_nLimit = nMaxSize;
    CDocument* m_pDocument = nullptr;
    std::function<void(bool bModified)> m_onModified;
    // A control that holds a zone of the file's text while it is searched, with the same rules as the
    // text; the zone loaded (file positions: the zone, and what the control holds) until the next change.
    mutable std::unique_ptr<QsciScintillaBase> m_pScratch;
    struct SearchZone {
        int nFrom = -1;
        int nTo = -1;
        int nLoadedFrom = 0;
        int nLoadedTo = -1;
    };
    mutable SearchZone m_searchZone;
    // Replace All's records, and the steps of them the control has undone or redone but the text
    // does not show yet (with whether the text was read-only before).
    CReplaceHistory m_replaceHistory;
    // The undo groups open: Replace All's record goes in outside the history, in none of them.
    int m_nUndoGroups = 0;
    struct PendingStep {
        int nToken;
        bool bUndo;
    };
    std::vector<PendingStep> m_pendingSteps;
    bool m_bReadOnlyBeforeSteps = false;
    QTimer m_stepTimer;
    // A view without soft breaks, never shown, that runs the line commands on a file's lines.
    std::unique_ptr<CEditView> m_pLineScratch;
    // The file being read, and the timer that starts its worker.
    std::unique_ptr<LoadState, LoadStateDeleter> m_pLoad;
    QTimer m_loadTimer;
};
