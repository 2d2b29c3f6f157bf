// Loading a file into the view in slices: the first part at once, the rest between events.
#include "platform/EditView.h"

#include "platform/FileIO.h"
#include "platform/IdlePacer.h"
#include "platform/SoftBreaks.h"
#include "platform/TextEncoding.h"
#include "resources/ids/Framework.h"
#include "resources/resource.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <limits>
#include <optional>

namespace {
// The first slice takes a megabyte whatever the time, so that a file of up to that size is whole
// when its window first shows; then slices of 4 ms (half a frame, a key waiting for one is still
// handled within 10 ms), read 128 KiB at a time (about half a millisecond through the control).
constexpr CEditView::LoadPace kDefaultPace{qint64(1) << 20, std::size_t(128) << 10, 4};
CEditView::LoadPace g_pace = kDefaultPace;
// While input holds background work back, a slice of the load runs this often, and this long.
constexpr qint64 kHeldPaceMs = 16;
constexpr int kHeldSliceMs = 2;
// A view that is not painted goes on loading after this long.
constexpr int kUnpaintedMs = 100;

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

struct CEditView::LoadState {
    CFileReader reader;
    CUtf8Validator validator;
    std::optional<CLineSplitter> splitter;
    // The splitter's breaks already in the view's record.
    std::size_t nBreaksTaken = 0;
    // Whether the control's buffer has room for the whole file yet.
    bool bRoomMade = false;
    // Since the last slice began.
    QElapsedTimer sinceSlice;
};

void CEditView::LoadStateDeleter::operator()(LoadState* pState) const {
    delete pState;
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
    return static_cast<int>(std::min<qint64>(100, m_pLoad->reader.BytesRead() * 100 / nSize));
}

bool CEditView::LoadFile(const QString& path, QString& reason, FileStamp* pStamp) {
    return BeginLoadFile(path, reason, pStamp) && FinishLoading(reason, pStamp);
}

bool CEditView::BeginLoadFile(const QString& path, QString& reason, FileStamp* pStamp) {
    std::unique_ptr<LoadState, LoadStateDeleter> load(new LoadState);
    if (!load->reader.Open(path, reason))
        return false;
    const qint64 nSize = load->reader.Size();
    load->bRoomMade = nSize <= g_pace.nFirstBytes;
    load->splitter.emplace(BeginLoad(nSize, std::min(nSize, g_pace.nFirstBytes)));
    m_pLoad = std::move(load);
    // Nothing but the file's own text goes in until it is whole: the control refuses every other
    // change, the user's and the program's alike, and each slice lifts that for its own bytes.
    setReadOnly(true);
    const LoadStep step = ReadSlice(g_pace.nFirstBytes, g_pace.nSliceMs, reason);
    if (step == LoadStep::More) {
        // The next step makes room for the whole file, which takes long: it waits for the first
        // screen to be painted (or a moment, for a view that is not shown).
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
    if (!bOk)
        return LoadStep::Failed;
    // Shown as UTF-8 until a byte says otherwise; the end decides (a character cut short there).
    if (m_bUtf8 && !load.validator.StillValid())
        SetEncoding(false);
    return load.reader.AtEnd() ? LoadStep::Done : LoadStep::More;
}

void CEditView::paintEvent(QPaintEvent* event) {
    QsciScintilla::paintEvent(event);
    if (m_pLoad && !m_pLoad->bRoomMade)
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
    // The room for the whole file is made once the first screen is up: a step of its own, since
    // the control fills it with zeros (about a millisecond a megabyte).
    if (MadeRoomNow()) {
        m_loadTimer.start(0);
        return;
    }
    // While the user types or scrolls, the slices make way for the input as the control's own
    // background work does, but go on in short slices at a slower pace, so that the load ends even
    // under constant input: a key then seldom finds a slice running, and waits at most for a short one.
    const bool bHeld = CIdlePacer::Instance().IsHolding();
    const qint64 nSince = m_pLoad->sinceSlice.isValid() ? m_pLoad->sinceSlice.elapsed() : kHeldPaceMs;
    if (bHeld && nSince < kHeldPaceMs) {
        m_loadTimer.start(static_cast<int>(kHeldPaceMs - nSince));
        return;
    }
    m_pLoad->sinceSlice.start();
    QString reason;
    const LoadStep step = ReadSlice(0, bHeld ? kHeldSliceMs : g_pace.nSliceMs, reason);
    if (step == LoadStep::More) {
        m_loadTimer.start(0);
        return;
    }
    FileStamp stamp;
    const bool bOk = EndFileLoad(step, true, &stamp);
    if (m_onLoadEnded)
        m_onLoadEnded(bOk, reason, stamp);
}

bool CEditView::MadeRoomNow() {
    if (m_pLoad->bRoomMade)
        return false;
    MakeRoom(m_pLoad->reader.Size());
    m_pLoad->bRoomMade = true;
    return true;
}

bool CEditView::FinishLoading(QString& reason, FileStamp* pStamp) {
    if (!m_pLoad)
        return true;
    MadeRoomNow();
    LoadStep step = LoadStep::More;
    while (step == LoadStep::More)
        step = ReadSlice(std::numeric_limits<qint64>::max(), g_pace.nSliceMs, reason);
    return EndFileLoad(step, true, pStamp);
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
