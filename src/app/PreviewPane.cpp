/*
 * Keeps a docked browser page in step with the active editor view. Start loads the engine plugin
 * and makes the page, Follow picks the view and Watch connects to its signals. Those signals set
 * m_bTextChanged or m_bCaretMoved; edits and caret moves then wait for the timer, saves go
 * straight on. Refresh does the marked work, text before caret, and clears the marks. Closing the
 * pane unhooks the view, and opening it runs Start and Follow again.
 */
#include "app/PreviewPane.h"

#include "platform/Document.h"
#include "platform/EditView.h"
#include "platform/MDIChildWnd.h"
#include "platform/MDIFrameWnd.h"
#include "platform/Operator.h"
#include "platform/Profile.h"
#include "platform/Resources.h"
#include "resources/ProfileKeys.h"
#include "resources/ids/Strings.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QPluginLoader>
#include <QVBoxLayout>

namespace {
// The engine's plugin: beside the program (a build), one folder up (the tests' and benchmarks'
// programs of a build), else where the package installs it beside the program's folder.
QString FindEnginePlugin() {
    // The first folder holding the file wins; an empty result makes Start report the package to
    // install.
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& folder : {dir, dir + "/..", dir + "/" VELMARK_PLUGIN_DIR})
        if (const QString candidate = folder + "/velmark_preview.so"; QFileInfo(candidate).isFile())
            return candidate;
    return {};
}

// The pane's contents; a pane never opened before comes up at this width.
class CPreviewBody : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {480, 480}; }
};

// Read from the profile at each call, so that comparing with m_safety shows whether Preferences
// changed something.
PreviewSafety ReadSafety() {
    return {GetProfileInt(profile::kPreviewNetwork) != 0, GetProfileInt(profile::kPreviewScripts) != 0};
}
} // namespace

CPreviewPane::CPreviewPane(CMDIFrameWnd& frame) : m_frame(frame), m_pDock(new QDockWidget(&frame)) {
    m_pDock->setObjectName("Preview"); // the name its state is saved under with the bars'
    m_pDock->setWindowTitle(LoadQString(IDS_PREVIEW_TITLE));
    m_pDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* body = new CPreviewBody(m_pDock);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pNotice = new QLabel(body);
    m_pNotice->setWordWrap(true);
    m_pNotice->setContentsMargins(4, 2, 4, 2);
    m_pNotice->hide();
    layout->addWidget(m_pNotice);
    m_pDock->setWidget(body);
    frame.addDockWidget(Qt::RightDockWidgetArea, m_pDock);
    m_pDock->hide();

    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, [this] { Refresh(); });
    // Connected after the hide() above, so building the pane does not reach OnVisibilityChanged
    // and load the engine.
    connect(m_pDock, &QDockWidget::visibilityChanged, this,
            [this](bool bVisible) { OnVisibilityChanged(bVisible); });
    connect(frame.MdiArea(), &QMdiArea::subWindowActivated, this, [this] {
        if (IsOpen())
            Follow();
    });
}

CPreviewPane::~CPreviewPane() {
    // The page goes before the plugin's code that made it.
    m_pPage.reset();
}

// isHidden tells whether the pane itself was closed; isVisible would also be false while the main
// window is not yet shown.
bool CPreviewPane::IsOpen() const {
    return !m_pDock->isHidden();
}

void CPreviewPane::OnViewPreview() {
    if (IsOpen()) {
        m_pDock->hide();
        return;
    }
    QString missing;
    // Tried before the pane is shown, so a missing engine gives the message and no empty pane.
    if (!Start(missing)) {
        AfxMessageBox(LoadQString(IDS_PREVIEW_NEEDS_ENGINE).arg(missing).toStdString(), MB_ICONEXCLAMATION);
        return;
    }
    m_pDock->show();
}

bool CPreviewPane::Start(QString& missing) {
    // Both the command and the visibility change call this, so the second call must find the page
    // and stop here.
    if (m_pPage)
        return true;
    if (!m_pEngine) {
        const QString path = FindEnginePlugin();
        if (!path.isEmpty()) {
            m_pLoader = std::make_unique<QPluginLoader>(path);
            // A library that does not load gives a null instance, and the cast keeps it null; the
            // next line treats that like a plugin not found.
            m_pEngine = qobject_cast<IPreviewEngine*>(m_pLoader->instance());
        }
    }
    missing = m_pEngine ? m_pEngine->MissingPackage() : QStringLiteral("libqt6webenginewidgets6");
    if (!missing.isEmpty()) {
        // Kept for the notice as well as returned, because OnVisibilityChanged shows no message
        // box when this fails.
        m_strMissing = missing;
        UpdateNotice();
        return false;
    }
    m_strMissing.clear();
    m_safety = ReadSafety();
    m_pPage = m_pEngine->CreatePage(m_pDock->widget(), m_safety);
    m_pDock->widget()->layout()->addWidget(m_pPage->Widget());
    m_pPage->m_onChanged = [this] { UpdateNotice(); };
    return true;
}

// Reached for the command and for a restored window layout alike. Watch(nullptr) also clears
// m_pView, so that Follow, on reopening, does not take the view for one already followed and skip
// showing it.
void CPreviewPane::OnVisibilityChanged(bool bVisible) {
    if (!bVisible) {
        // Closed, the pane does nothing while the user types.
        Watch(nullptr);
        return;
    }
    QString missing;
    if (Start(missing))
        Follow();
}

void CPreviewPane::Follow() {
    CMDIChildWnd* child = m_frame.MDIGetActive();
    CEditView* view = child ? child->GetView() : nullptr;
    // The same view activated again keeps its page and scroll position. Without a view it goes on,
    // so that the last document's page is replaced by an empty one.
    if (view == m_pView && view)
        return;
    Watch(view);
    // Forgotten because {p, 0} of the old document would equal {p, 0} of the new one and suppress
    // the scroll.
    m_caretElement = {};
    m_bTextChanged = true;
    m_bCaretMoved = true;
    Refresh();
}

void CPreviewPane::Watch(CEditView* view) {
    // The old view's connections and its running pause go first; otherwise its signals would mark
    // changes for the new view.
    disconnect(m_changes);
    disconnect(m_caretMoves);
    disconnect(m_saves);
    m_pause.stop();
    m_pView = view;
    if (!view)
        return;
    // Typing does no more than start the pause again: the page is made when it ends.
    m_changes = connect(
        view, &QsciScintillaBase::SCN_MODIFIED, this,
        [this](int, int type, const char*, int, int, int, int, int, int, int) {
            // These notices come before the text changes. That is early enough: the text is read
            // when the timer fires, back in the event loop. Other notices, such as styling, are
            // ignored.
            if (!(type & (QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE)))
                return;
            m_bTextChanged = true;
            Later();
        });
    m_caretMoves = connect(view, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        // Scrolling the editor alone does not move the page.
        if (!(updated & QsciScintillaBase::SC_UPDATE_SELECTION))
            return;
        m_bCaretMoved = true;
        Later();
    });
    // A save (or Undo back to the saved text) shows a large document again, and a new path.
    m_saves = connect(view, &QsciScintillaBase::SCN_SAVEPOINTREACHED, this, [this] {
        // Told again once an undone Replace All's text is in.
        if (m_pView && m_pView->HasWaitingSteps())
            return;
        m_bTextChanged = true;
        Refresh();
    });
}

// Starting a running timer begins its 300 ms again. For a large document the marks stay set until
// a save calls Refresh.
void CPreviewPane::Later() {
    if (IsLive())
        m_pause.start(kPauseMs);
}

bool CPreviewPane::IsLive() const {
    // False without a view, which ScrollToCaret relies on. A text of exactly 4,194,304 bytes is
    // still live.
    return m_pView && m_pView->GetTextLength() <= kLiveLimit;
}

void CPreviewPane::Refresh() {
    // Saves and window changes call this directly, possibly with a pause running that would repeat
    // the work.
    m_pause.stop();
    if (!m_pPage)
        return;
    // The text goes first: the caret's element is looked up in the source as it is now, so the
    // page must have been given that source.
    if (m_bTextChanged)
        ShowText();
    if (m_bCaretMoved)
        ScrollToCaret();
    m_bTextChanged = m_bCaretMoved = false;
    UpdateNotice();
}

void CPreviewPane::OnSettingsChanged() {
    // A closed pane needs nothing, since opening it shows the page afresh with the settings of
    // that moment.
    if (!m_pPage || !IsOpen() || ReadSafety() == m_safety)
        return;
    m_bTextChanged = true;
    Refresh();
}

void CPreviewPane::ShowText() {
    m_safety = ReadSafety();
    // Set before Show, so that the new page is loaded under the current permissions.
    m_pPage->SetSafety(m_safety);
    if (!m_pView) {
        m_pPage->Show({}, "utf-8", {});
        return;
    }
    const CDocument* document = m_pView->GetDocument();
    // The charset has to match the bytes handed over, which are the view's own and not converted
    // here.
    m_pPage->Show(m_pView->GetTextBytes(), m_pView->IsUtf8Document() ? "utf-8" : "windows-1252",
                  document ? QFileInfo(document->GetPathName()).absoluteFilePath() : QString());
}

void CPreviewPane::ScrollToCaret() {
    if (!IsLive())
        return;
    int nStart = 0;
    int nEnd = 0;
    m_pView->GetSel(nStart, nEnd);
    // A view onto the editor's buffer without a copy; it must not be kept past a change of the
    // text.
    const std::string_view text(m_pView->GetTextPointer(), static_cast<size_t>(m_pView->GetTextLength()));
    PreviewElement element = ElementBefore(text, static_cast<size_t>(nEnd));
    // Moving within one element leaves the page where the user scrolled it. Before the first tag
    // there is nothing to scroll to.
    if (element == m_caretElement || element.tag.empty())
        return;
    m_caretElement = std::move(element);
    m_pPage->ScrollToElement(QByteArray::fromStdString(m_caretElement.tag), m_caretElement.index);
}

QString CPreviewPane::Notice() const {
    QStringList lines;
    if (!m_strMissing.isEmpty())
        lines << LoadQString(IDS_PREVIEW_NEEDS_ENGINE).arg(m_strMissing);
    if (m_pView && !IsLive())
        lines << LoadQString(IDS_PREVIEW_ON_SAVE).arg(kLiveLimit / (1024 * 1024));
    if (m_pPage && m_pPage->BlockedRequests() > 0)
        lines << LoadQString(IDS_PREVIEW_BLOCKED).arg(m_pPage->BlockedRequests());
    return lines.join('\n');
}

void CPreviewPane::UpdateNotice() {
    const QString text = Notice();
    m_pNotice->setText(text);
    // Hidden when empty, so that it takes no room above the page.
    m_pNotice->setVisible(!text.isEmpty());
}
