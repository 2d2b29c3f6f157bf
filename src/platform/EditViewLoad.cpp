// Loading a file into the view: the first part at once, the rest on a worker thread into a document
// of its own, which the view adopts when it is whole.
#include "platform/EditView.h"

#include "platform/FileIO.h"
#include "platform/SciLoader.h"
#include "platform/SoftBreaks.h"
#include "platform/TextEncoding.h"
#include "resources/ids/Framework.h"
#include "resources/resource.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>

namespace {
// The first slice takes a megabyte whatever the time, so that a file of up to that size is whole
// when its window first shows; it is read 128 KiB at a time, and so is the rest on the worker (a
// piece is also how long a stop waits for it).
constexpr CEditView::LoadPace kDefaultPace{qint64(1) << 20, std::size_t(128) << 10, 4};
CEditView::LoadPace g_pace = kDefaultPace;
// A view that is not painted starts its worker after this long.
constexpr int kUnpaintedMs = 100;
// Each load has its own number, so that the end of a load already dropped is not taken for another's.
quint64 g_nLoads = 0;

// Takes every event of the objects it watches: the control that makes a load's loader is entered by
// nothing but that message, so that no event (a resize, a timer, a change of style) runs its code on
// the UI thread while the worker is in it.
class CEventSink : public QObject {
public:
    void Seal(QObject& object) {
        object.installEventFilter(this);
        for (QObject* pChild : object.findChildren<QObject*>())
            pChild->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent*) override { return true; }
};

// What the user can do with a text still loading: read it, search it, copy from it, look at it
// differently, and show its file in the browser (a document still loading has no changes to save
// first). Saving, printing, changing it and whatever reads it whole wait.
constexpr UINT kWhileLoading[] = {
    ID_EDIT_COPY,        ID_EDIT_FIND,         ID_EDIT_REPEAT,           ID_EDIT_SELECT_ALL,
    ID_EDIT_GOTO_LINE,   ID_EDIT_MATCHING_TAG, ID_EDIT_SELECT_ELEMENT,   ID_VIEW_WORD_WRAP,
    ID_VIEW_CHOOSE_FONT, ID_VIEW_SET_TABSTOPS, ID_VIEW_SYNTAX_COLOURING, ID_VIEW_LINE_NUMBERS,
    ID_BROWSER_TEST,
};
} // namespace

// The UI thread owns all of it until the worker starts; from then the worker owns the reader, the
// validator, the splitter and the loader until it is joined, and the UI thread reads only nRead.
struct CEditView::LoadState {
    CFileReader reader;
    CUtf8Validator validator;
    std::optional<CLineSplitter> splitter;
    // The splitter's breaks already in the view's record.
    std::size_t nBreaksTaken = 0;
    quint64 nSerial = ++g_nLoads;
    std::size_t nPiece = g_pace.nPiece;
    // The bytes read so far, for the status bar.
    std::atomic<qint64> nRead{0};

    // The worker's part. The loader comes from a hidden control of the load's own: the control's
    // SCI_CREATELOADER also resets the view state of the control it is sent to (its folding and
    // wrapping record), so it may reach neither the view nor a control the UI thread uses; the rest
    // of that message makes a document that no view watches. The widget and its children take no event
    // meanwhile (sealed). Its Scintilla half, an object without a parent that the control keeps to
    // itself, is out of the filter's reach; it gets nothing but its own timers, which it starts only
    // for a control with the focus, painted, wrapping, dragged or hovered, and this one never is.
    // Nothing else of a control is touched off the UI thread.
    CEventSink sealed;
    std::unique_ptr<QsciScintillaBase> pMaker;
    qint64 nRoom = 0;
    long nOptions = 0;
    // The control's bytes of the first part (the text the view shows, soft breaks included), copied
    // for the worker, which puts them into the loader first.
    QByteArray first;
    ISciLoader* pLoader = nullptr;
    std::thread worker;
    bool bStarted = false;
    std::atomic<bool> bStop{false};
    // Set by the UI thread before it waits for the worker: the end it is about to take needs no post.
    std::atomic<bool> bJoining{false};
    // How the worker ended; read once it is joined. The worker keeps an exception's text as bytes
    // (a QString would allocate again, and could throw out of the thread); the UI thread turns it
    // into the reason.
    LoadStep result = LoadStep::More;
    QString reason;
    std::string failure;
    bool bNoMemory = false;

    ~LoadState() {
        Stop();
        // A document never adopted goes with the load.
        if (pLoader)
            pLoader->Release();
    }
    void Stop() {
        bStop = true;
        if (worker.joinable())
            worker.join();
    }
    // Where the splitter's text goes on the worker.
    void Add(const char* bytes, std::size_t size) {
        if (!bNoMemory && pLoader->AddData(bytes, static_cast<std::ptrdiff_t>(size)) != 0)
            bNoMemory = true;
    }
    void Run(CEditView* pView);
    bool MakeLoader();
    LoadStep ReadRest();
    void KeepFailure(const char* text);
    void PostEnd(CEditView* pView);
};

void CEditView::LoadStateDeleter::operator()(LoadState* pState) const {
    delete pState;
}

void CEditView::LoadState::Run(CEditView* pView) {
    // Whatever the worker meets ends as a failed load, never as the program's end: memory running out
    // in the reader, the splitter or a string is the system's "Cannot allocate memory".
    try {
        result = MakeLoader() ? ReadRest() : LoadStep::Failed;
    } catch (const std::bad_alloc&) {
        bNoMemory = true;
        result = LoadStep::Failed;
    } catch (const std::exception& error) {
        KeepFailure(error.what());
    } catch (...) {
        KeepFailure(std::strerror(EIO));
    }
    PostEnd(pView);
}

void CEditView::LoadState::KeepFailure(const char* text) {
    result = LoadStep::Failed;
    // No room even for the text: the failure is told as memory running out.
    try {
        failure = text;
    } catch (...) {
        bNoMemory = true;
    }
}

bool CEditView::LoadState::MakeLoader() {
    // Should the control's own first allocation for the loader throw, the document it has just made is
    // lost with it (in the control, which does not free it): a leak, not a fault of the load.
    try {
        pLoader = reinterpret_cast<ISciLoader*>(
            pMaker->SendScintilla(SCI_CREATELOADER, static_cast<unsigned long>(nRoom), nOptions));
    } catch (...) {
        pLoader = nullptr;
    }
    bNoMemory = !pLoader;
    return pLoader != nullptr;
}

void CEditView::LoadState::PostEnd(CEditView* pView) {
    // The UI thread learns of the end from this call, unless it waits for the worker itself (a stop or
    // an end it asked for at once): with no memory for the call, it is tried again until it goes
    // through or the UI thread waits; a call that goes through late finds no load of its serial.
    for (;;) {
        try {
            QMetaObject::invokeMethod(
                pView, [pView, nLoad = nSerial] { pView->LoadWorkerEnded(nLoad); }, Qt::QueuedConnection);
            return;
        } catch (const std::bad_alloc&) {
            if (bStop || bJoining)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
}

CEditView::LoadStep CEditView::LoadState::ReadRest() {
    Add(first.constData(), static_cast<std::size_t>(first.size()));
    first = QByteArray();
    const auto sink = [this](const char* bytes, std::size_t size) {
        validator.Feed(bytes, size);
        splitter->Feed(bytes, size);
    };
    bool bOk = true;
    while (bOk && !bNoMemory && !reader.AtEnd() && !bStop) {
        bOk = reader.ReadPiece(nPiece, sink, reason);
        nRead.store(reader.BytesRead(), std::memory_order_relaxed);
    }
    if (bOk && reader.AtEnd())
        splitter->Finish();
    return bOk && !bNoMemory && reader.AtEnd() ? LoadStep::Done : LoadStep::Failed;
}

CEditView::LoadPace CEditView::DefaultLoadPace() {
    return kDefaultPace;
}

void CEditView::SetLoadPace(const LoadPace& pace) {
    g_pace = pace;
}

bool CEditView::WorksWhileLoading(UINT nID) {
    return std::find(std::begin(kWhileLoading), std::end(kWhileLoading), nID) != std::end(kWhileLoading);
}

int CEditView::LoadedPercent() const {
    if (!m_pLoad)
        return 100;
    const qint64 nSize = std::max<qint64>(1, m_pLoad->reader.Size());
    return static_cast<int>(
        std::min<qint64>(100, m_pLoad->nRead.load(std::memory_order_relaxed) * 100 / nSize));
}

bool CEditView::LoadFile(const QString& path, QString& reason, FileStamp* pStamp) {
    return BeginLoadFile(path, reason, pStamp) && FinishLoading(reason, pStamp);
}

bool CEditView::BeginLoadFile(const QString& path, QString& reason, FileStamp* pStamp) {
    std::unique_ptr<LoadState, LoadStateDeleter> load(new LoadState);
    if (!load->reader.Open(path, reason))
        return false;
    const qint64 nSize = load->reader.Size();
    // Until the worker has its loader, the text goes into the view's own document.
    LoadState* pState = load.get();
    load->splitter.emplace(BeginLoad(nSize, std::min(nSize, g_pace.nFirstBytes),
                                     [this, pState](const char* bytes, std::size_t n) {
                                         if (pState->pLoader)
                                             pState->Add(bytes, n);
                                         else
                                             SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(n), bytes);
                                     }));
    load->nRoom = RoomFor(nSize);
    m_pLoad = std::move(load);
    // Nothing but the file's own text goes in until it is whole: the control refuses every other
    // change, the user's and the program's alike, and the first slice lifts that for its own bytes.
    setReadOnly(true);
    const LoadStep step = ReadSlice(g_pace.nFirstBytes, g_pace.nSliceMs, reason);
    if (step == LoadStep::More) {
        // The worker's first step makes room for the whole file, which takes long and competes for
        // memory: it waits for the first screen to be painted (or a moment, for a view not shown).
        m_loadTimer.setSingleShot(true);
        connect(&m_loadTimer, &QTimer::timeout, this, &CEditView::ContinueLoad, Qt::UniqueConnection);
        m_loadTimer.start(kUnpaintedMs);
        return true;
    }
    return EndFileLoad(step, false, pStamp);
}

CEditView::LoadStep CEditView::ReadSlice(qint64 nAtLeast, int nSliceMs, QString& reason) {
    LoadState& load = *m_pLoad;
    const auto sink = [&load](const char* bytes, std::size_t size) {
        load.validator.Feed(bytes, size);
        load.splitter->Feed(bytes, size);
    };
    QElapsedTimer clock;
    clock.start();
    const qint64 nBudget = qint64(nSliceMs) * 1000000;
    const qint64 nFrom = load.reader.BytesRead();
    bool bOk = true;
    // The control repaints its whole window whenever lines are added; what a slice adds below the
    // lines on screen changes nothing there (the scroll bar, its own widget, still follows).
    // The attribute alone: setUpdatesEnabled(true) would paint the view again when it is cleared.
    const bool bHold = viewport()->updatesEnabled() && EndIsOffScreen();
    if (bHold)
        viewport()->setAttribute(Qt::WA_UpdatesDisabled, true);
    SendScintilla(SCI_SETREADONLY, 0UL);
    // One piece at least, so that every slice moves the load on.
    do
        bOk = load.reader.ReadPiece(g_pace.nPiece, sink, reason);
    while (bOk && !load.reader.AtEnd() &&
           (load.reader.BytesRead() - nFrom < nAtLeast || clock.nsecsElapsed() < nBudget));
    // A line that goes on into the next slice stays held; the rest of the slice is shown now.
    if (bOk && load.reader.AtEnd())
        load.splitter->Finish();
    else
        load.splitter->Flush();
    SendScintilla(SCI_SETREADONLY, 1UL);
    if (bHold)
        viewport()->setAttribute(Qt::WA_UpdatesDisabled, false);
    TakeBreaks(*load.splitter, load.nBreaksTaken);
    load.nRead.store(load.reader.BytesRead(), std::memory_order_relaxed);
    if (!bOk)
        return LoadStep::Failed;
    // Shown as UTF-8 until a byte says otherwise; the end decides (a character cut short there).
    if (m_bUtf8 && !load.validator.StillValid())
        SetEncoding(false);
    return load.reader.AtEnd() ? LoadStep::Done : LoadStep::More;
}

void CEditView::paintEvent(QPaintEvent* event) {
    QsciScintilla::paintEvent(event);
    if (m_pLoad && !m_pLoad->bStarted)
        m_loadTimer.start(0);
}

bool CEditView::EndIsOffScreen() const {
    const auto first = static_cast<unsigned long>(SendScintilla(SCI_GETFIRSTVISIBLELINE));
    const auto nShown = static_cast<unsigned long>(SendScintilla(SCI_LINESONSCREEN));
    const long nLastShown = SendScintilla(SCI_DOCLINEFROMVISIBLE, first + nShown + 1);
    return nLastShown < SendScintilla(SCI_GETLINECOUNT) - 1;
}

void CEditView::ContinueLoad() {
    if (!m_pLoad)
        return;
    // Once started, the timer runs again only for a start that failed and could not post its end.
    if (!m_pLoad->bStarted)
        StartLoadWorker();
    else if (!m_pLoad->worker.joinable())
        LoadWorkerEnded(m_pLoad->nSerial);
}

void CEditView::StartLoadWorker() {
    LoadState& load = *m_pLoad;
    if (load.bStarted)
        return;
    m_loadTimer.stop();
    // The kind of document colouring asks for now: it may have been switched since the first part.
    load.nOptions =
        NeedsStyleBytes(load.reader.Size()) ? SC_DOCUMENTOPTION_DEFAULT : SC_DOCUMENTOPTION_STYLES_NONE;
    // A worker that cannot be started (no memory, no thread) leaves a load that failed, which its end
    // reports as any other.
    try {
        load.pMaker = std::make_unique<QsciScintillaBase>();
        load.sealed.Seal(*load.pMaker);
        load.first = QByteArray(GetTextPointer(), GetTextLength());
        load.worker = std::thread([&load, this] { load.Run(this); });
    } catch (const std::bad_alloc&) {
        load.bNoMemory = true;
        load.result = LoadStep::Failed;
    } catch (const std::system_error& error) {
        load.reason = QString::fromLocal8Bit(error.what());
        load.result = LoadStep::Failed;
    }
    load.bStarted = true;
    if (!load.worker.joinable())
        PostFailedStart();
}

void CEditView::PostFailedStart() {
    // Reached from a slot or a paint: nothing may leave it. With no memory for the queued call, a
    // timer of the view's own, already made, ends the load from the event loop instead.
    try {
        QMetaObject::invokeMethod(
            this, [this, nLoad = m_pLoad->nSerial] { LoadWorkerEnded(nLoad); }, Qt::QueuedConnection);
    } catch (const std::bad_alloc&) {
        m_loadTimer.start(0);
    }
}

void CEditView::LoadWorkerEnded(quint64 nSerial) {
    if (!m_pLoad || m_pLoad->nSerial != nSerial)
        return;
    QString reason;
    FileStamp stamp;
    const bool bOk = EndWorkerLoad(reason, &stamp);
    if (m_onLoadEnded)
        m_onLoadEnded(bOk, reason, stamp);
}

bool CEditView::FinishLoading(QString& reason, FileStamp* pStamp) {
    if (!m_pLoad)
        return true;
    StartLoadWorker();
    return EndWorkerLoad(reason, pStamp);
}

bool CEditView::EndWorkerLoad(QString& reason, FileStamp* pStamp) {
    LoadState& load = *m_pLoad;
    load.bJoining = true;
    if (load.worker.joinable())
        load.worker.join();
    if (!load.failure.empty())
        load.reason = QString::fromLocal8Bit(load.failure.c_str());
    if (load.bNoMemory)
        load.reason = QString::fromLocal8Bit(std::strerror(ENOMEM));
    if (load.result == LoadStep::Done && !AdoptLoaded()) {
        load.result = LoadStep::Failed;
        load.reason = QString::fromLocal8Bit(std::strerror(ENOMEM));
    }
    if (load.result != LoadStep::Done)
        reason = load.reason;
    return EndFileLoad(load.result, true, pStamp);
}

bool CEditView::AdoptLoaded() {
    LoadState& load = *m_pLoad;
    const int nShown = GetTextLength();
    // The loader's reference becomes the view's. Short of memory the swap fails with the first part
    // already gone: the load fails, and its end clears whatever the control holds.
    void* pDocument = load.pLoader->ConvertToDocument();
    load.pLoader = nullptr;
    bool bSwapped = false;
    SwapDocument([this, pDocument, &bSwapped] {
        bSwapped = SetDocPointer(pDocument);
        SendScintilla(SCI_RELEASEDOCUMENT, 0UL, pDocument);
    });
    if (!bSwapped)
        return false;
    // The text after the part shown came in unannounced: what the view knows of it is learnt again.
    TakeBreaks(*load.splitter, load.nBreaksTaken);
    TrackFirstLineEnd(nShown);
    return true;
}

bool CEditView::ReadRestNow() {
    if (!m_pLoad)
        return true;
    QString reason;
    FileStamp stamp;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool bOk = FinishLoading(reason, &stamp);
    QApplication::restoreOverrideCursor();
    if (m_onLoadEnded)
        m_onLoadEnded(bOk, reason, stamp);
    return bOk;
}

bool CEditView::EndFileLoad(LoadStep step, bool bKeepPlace, FileStamp* pStamp) {
    m_loadTimer.stop();
    const std::unique_ptr<LoadState, LoadStateDeleter> load = std::move(m_pLoad);
    setReadOnly(false);
    if (step != LoadStep::Done) {
        // No part of a file that could not be read whole stays to be saved over it.
        SendScintilla(SCI_CLEARALL);
        EndLoad(true);
        return false;
    }
    EndLoad(load->validator.IsValid(), bKeepPlace);
    // Colouring switched on or off while the text came in: the text now whole gets the kind of
    // document that asks for (no change when it was not switched).
    UseStyleBytes(WantsStyleBytes());
    MarkSaved();
    if (pStamp)
        *pStamp = load->reader.Stamp();
    // A load that went on behind the shown window: what waited for the whole text can follow.
    if (bKeepPlace)
        OnLoadEnded();
    return true;
}

void CEditView::DropLoad() {
    if (!m_pLoad)
        return;
    m_loadTimer.stop();
    m_pLoad.reset();
    setReadOnly(false);
}
