/*
 * Runs the main window around an MDI area: it routes commands, keeps menu, title and status bar in
 * step with the current document window, and handles help mode, dropped files and closing.
 * LoadFrame comes first and sets the resource number used whenever no document is open. Commands
 * are offered to the targets from RoutingTargets, starting with the active view. Changes of window
 * meet in OnChildActivated, and a timer refreshes what sends no signal. Closing asks about the
 * documents before it deletes their windows. The toolbar, the status bar and the host may be null
 * and are tested before use.
 */
#include "platform/MDIFrameWnd.h"

#include "platform/Document.h"
#include "platform/EditView.h"
#include "platform/HelpContexts.h"
#include "platform/MDIChildWnd.h"
#include "platform/Operator.h"
#include "platform/Profile.h"
#include "platform/RecentFileList.h"
#include "platform/Resources.h"
#include "platform/StatusBar.h"
#include "resources/ids/Strings.h"
#include "resources/resource.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace {
constexpr UINT AFX_IDM_FIRST_MDICHILD = 0xFF00;
// Window entries take the numbers 0xFF00 to 0xFF08. The menu list and the handlers in
// RegisterFrameCommands share this limit and the same indexes.
constexpr int kMaxWindowList = 9;

CFrameHost* g_pHost = nullptr;
} // namespace

void SetFrameHost(CFrameHost* pHost) {
    g_pHost = pHost;
}

CFrameHost* GetFrameHost() {
    return g_pHost;
}

// The targets are passed as a function, not a list, because the active document window changes
// during the frame's life.
CMDIFrameWnd::CMDIFrameWnd()
    : m_pMdiArea(new QMdiArea(this)), m_commands(*this, [this] { return RoutingTargets(); }) {
    setCentralWidget(m_pMdiArea);
    setAcceptDrops(true);
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, [this] { OnChildActivated(); });
    m_commands.m_recentFiles = [] {
        std::vector<std::pair<UINT, QString>> entries;
        if (const CRecentFileList* pList = g_pHost ? g_pHost->GetRecentFileList() : nullptr) {
            const QStringList files = pList->GetList();
            // A file's command number is the list's start number plus its index, so the order here
            // must be that of the list itself.
            for (int i = 0; i < files.size(); ++i)
                entries.emplace_back(pList->GetStartID() + i, CRecentFileList::MenuLabel(i, files[i]));
        }
        return entries;
    };
    m_commands.m_windowList = [this] {
        std::vector<std::pair<UINT, QString>> entries;
        const auto children = GetChildren();
        // An & in a title is doubled, as a menu would take a single one for a mnemonic: "R&D.txt"
        // in first place becomes "&1 R&&D.txt".
        for (int i = 0; i < static_cast<int>(children.size()) && i < kMaxWindowList; ++i)
            entries.emplace_back(AFX_IDM_FIRST_MDICHILD + i,
                                 QString("&%1 ").arg(i + 1) +
                                     QString(children[i]->GetDocument()->GetTitle()).replace("&", "&&"));
        return entries;
    };
    // The help command itself passes through, so that OnContextHelp can switch the mode off again.
    // For others the mode ends before the help is shown, which makes it good for one command only.
    m_commands.m_intercept = [this](UINT nID) {
        if (!m_bHelpMode || nID == ID_CONTEXT_HELP)
            return false;
        ExitHelpMode();
        Operator().ShowHelp(HID_BASE_COMMAND + nID);
        return true;
    };
    // A document still loading takes the commands that only read its text or change how it is shown;
    // its view's and its own others wait for the whole text.
    m_commands.m_refuse = [this](UINT nID) {
        CMDIChildWnd* child = MDIGetActive();
        CEditView* view = child ? child->GetView() : nullptr;
        // Only commands that the view or the document handles are refused. The frame's own, and
        // those of the child window such as Close, still work during a load.
        return view && view->IsLoading() && !CEditView::WorksWhileLoading(nID) &&
               (view->HandlesCommand(nID) || child->GetDocument()->HandlesCommand(nID));
    };
    RegisterFrameCommands();
    // Coming back to the program is a moment to look whether another program changed the file shown.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && MDIGetActive())
            CheckFileLater(MDIGetActive());
    });
    // The toolbar and the indicators follow the state of the moment, as the idle time of the
    // message loop brings them up to date.
    auto* idle = new QTimer(this);
    // Five times a second; the work done in the timeout has to stay cheap.
    idle->setInterval(200);
    connect(idle, &QTimer::timeout, this, [this] {
        m_commands.UpdateToolBar();
        if (m_pStatusBar)
            m_pStatusBar->UpdateIndicators();
        UpdateCaretPosition();
        UpdateLoadingText();
    });
    idle->start();
}

// The override cursor and the event filter belong to the whole application and would outlast the
// frame. The document windows are deleted here, while the frame's members still exist, because
// their going can call back into the frame. No document is asked to save at this point.
CMDIFrameWnd::~CMDIFrameWnd() {
    if (m_bHelpMode)
        ExitHelpMode();
    CloseAllDocuments();
}

void CMDIFrameWnd::RegisterFrameCommands() {
    OnCommand(ID_VIEW_TOOLBAR, [this] {
        if (m_pToolBar)
            m_pToolBar->setVisible(!m_pToolBar->isVisible());
    });
    OnUpdateCommand(ID_VIEW_TOOLBAR, [this](CCmdUI& cmdUI) {
        cmdUI.Enable(m_pToolBar != nullptr);
        // isHidden tells whether the bar itself was switched off; isVisible is also false while
        // the frame isn't on screen.
        cmdUI.SetCheck(m_pToolBar && !m_pToolBar->isHidden());
    });
    OnCommand(ID_VIEW_STATUS_BAR, [this] {
        if (m_pStatusBar)
            m_pStatusBar->setVisible(!m_pStatusBar->isVisible());
    });
    OnUpdateCommand(ID_VIEW_STATUS_BAR, [this](CCmdUI& cmdUI) {
        cmdUI.Enable(m_pStatusBar != nullptr);
        cmdUI.SetCheck(m_pStatusBar && !m_pStatusBar->isHidden());
    });
    OnCommand(ID_WINDOW_CASCADE, [this] { m_pMdiArea->cascadeSubWindows(); });
    OnCommand(ID_WINDOW_TILE_HORZ, [this] { m_pMdiArea->tileSubWindows(); });
    OnCommand(ID_WINDOW_ARRANGE, [this] { ArrangeIcons(); });
    // The handlers are registered once and hold only an index. The window is looked up when the
    // command runs, so a number beyond the present list does nothing.
    for (int i = 0; i < kMaxWindowList; ++i) {
        const UINT nID = AFX_IDM_FIRST_MDICHILD + i;
        OnCommand(nID, [this, i] {
            const auto children = GetChildren();
            if (i < static_cast<int>(children.size()))
                ActivateChild(children[i]);
        });
        OnUpdateCommand(nID, [this, i](CCmdUI& cmdUI) {
            const auto children = GetChildren();
            cmdUI.Enable(i < static_cast<int>(children.size()));
            cmdUI.SetCheck(i < static_cast<int>(children.size()) && children[i] == MDIGetActive());
        });
    }
}

// The menu and accelerators are in place before OnCreate runs. When OnCreate fails, the title
// isn't set and the caller gets false.
bool CMDIFrameWnd::LoadFrame(UINT nIDResource) {
    m_nIDResource = nIDResource;
    m_commands.SetMenu(nIDResource);
    m_commands.LoadAccelerators(nIDResource);
    setWindowIcon(QIcon(QString(":/icons/app%1.svg").arg(nIDResource)));
    if (!OnCreate())
        return false;
    OnUpdateFrameTitle();
    return true;
}

// This version makes no bars; they exist only once CreateStandardBars has been called.
bool CMDIFrameWnd::OnCreate() {
    return true;
}

void CMDIFrameWnd::CreateStandardBars(UINT nIDToolbar) {
    m_pToolBar = m_commands.CreateToolBar(nIDToolbar);
    m_pStatusBar = new CStatusBar(this);
    setStatusBar(m_pStatusBar);
}

void CMDIFrameWnd::ActivateFrame(int nCmdShow) {
    switch (nCmdShow) {
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        showMaximized();
        break;
    case SW_SHOWNORMAL:
        showNormal();
        break;
    default:
        show();
        break;
    }
    // SW_SHOWMINNOACTIVE alone leaves the focus where it is; plain SW_SHOWMINIMIZED is still
    // raised and activated.
    if (nCmdShow != SW_SHOWMINNOACTIVE) {
        raise();
        activateWindow();
    }
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
    // The current window stays current while a dialog or another program has the focus.
    return qobject_cast<CMDIChildWnd*>(m_pMdiArea->currentSubWindow());
}

// Creation order keeps a window's number in the menu from changing as the user moves between
// windows. The vector is a copy, so callers may delete windows while they walk through it.
std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildren() const {
    std::vector<CMDIChildWnd*> children;
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList(QMdiArea::CreationOrder))
        if (auto* child = qobject_cast<CMDIChildWnd*>(window))
            children.push_back(child);
    return children;
}

void CMDIFrameWnd::AddChild(CMDIChildWnd* child) {
    m_pMdiArea->addSubWindow(child);
    child->m_onTitleChanged = [this] { OnUpdateFrameTitle(); };
    // The destroyed signal comes while the child is being taken apart, so the refresh waits for
    // the event loop. With the frame as context, it is dropped if the frame goes first.
    connect(child, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, [this] { OnChildActivated(); }); });
}

void CMDIFrameWnd::ActivateChild(CMDIChildWnd* child) {
    if (child->isMinimized())
        child->showNormal();
    m_pMdiArea->setActiveSubWindow(child);
    if (child->widget())
        child->widget()->setFocus();
    // Called directly as well, since the area sends no signal when this child was already the
    // active one.
    OnChildActivated();
}

// Deletes the window at once, without closeEvent and so without a question about unsaved changes.
// The pointer is dead on return.
void CMDIFrameWnd::DestroyChild(CMDIChildWnd* child) {
    m_pMdiArea->removeSubWindow(child);
    delete child;
    OnChildActivated();
}

// The order is the order of precedence: view, document, child window, frame, host's target.
// Without a host the last entry is null, so users of the list must allow for that.
std::vector<CCmdTarget*> CMDIFrameWnd::RoutingTargets() const {
    std::vector<CCmdTarget*> targets;
    if (CMDIChildWnd* child = MDIGetActive()) {
        targets.push_back(child->GetView());
        targets.push_back(child->GetDocument());
        targets.push_back(child);
    }
    targets.push_back(const_cast<CMDIFrameWnd*>(this));
    targets.push_back(g_pHost ? g_pHost->CommandTarget() : nullptr);
    return targets;
}

// Stops at the first document that refuses; those before it may already have been saved.
bool CMDIFrameWnd::SaveAllModified() {
    for (CMDIChildWnd* child : GetChildren())
        if (!child->GetDocument()->SaveModified())
            return false;
    return true;
}

// Asks nothing; unsaved changes must have been dealt with before, as OnClose does through
// SaveAllModified.
void CMDIFrameWnd::CloseAllDocuments() {
    for (CMDIChildWnd* child : GetChildren()) {
        m_pMdiArea->removeSubWindow(child);
        delete child;
    }
}

// Brings everything that depends on the current window up to date, and may run more than once for
// a single change. If there is no current window but some still exist, the menu stays as it is;
// the frame's own menu returns only when the last one has gone.
void CMDIFrameWnd::OnChildActivated() {
    CMDIChildWnd* child = MDIGetActive();
    if (child)
        m_commands.SetMenu(child->GetTemplateID());
    else if (GetChildren().empty())
        m_commands.SetMenu(m_nIDResource);
    if (child && child->GetView())
        child->GetView()->OnActivateView(true);
    if (child)
        CheckFileLater(child);
    UpdateCaretPosition();
    UpdateLoadingText();
    OnUpdateFrameTitle();
    m_commands.UpdateToolBar();
}

// The child is the timer's context, so a window destroyed before the timer fires cancels its
// check.
void CMDIFrameWnd::CheckFileLater(CMDIChildWnd* child) {
    // Once the activation is done: the question it may ask activates windows itself.
    QTimer::singleShot(0, child, [child] { child->GetDocument()->CheckFileOnDisk(false); });
}

void CMDIFrameWnd::UpdateCaretPosition() {
    if (!m_pStatusBar)
        return;
    CMDIChildWnd* child = MDIGetActive();
    CEditView* view = child ? child->GetView() : nullptr;
    if (!view) {
        // With no view, 0, 0 stands for no position.
        m_pStatusBar->SetCaretPosition(0, 0);
        return;
    }
    int nLine = 0;
    int nColumn = 0;
    view->GetCaretLineColumn(nLine, nColumn);
    m_pStatusBar->SetCaretPosition(nLine, nColumn);
}

void CMDIFrameWnd::UpdateLoadingText() {
    if (!m_pStatusBar)
        return;
    CMDIChildWnd* child = MDIGetActive();
    CEditView* view = child ? child->GetView() : nullptr;
    // The empty string takes the loading text away once the load is done or another window is
    // current.
    m_pStatusBar->SetLoadingText(
        view && view->IsLoading()
            ? LoadQString(IDS_LOADING).arg(child->GetDocument()->GetTitle()).arg(view->LoadedPercent())
            : QString());
}

void CMDIFrameWnd::OnUpdateFrameTitle() {
    const QString title = LoadQString(AFX_IDS_APP_TITLE);
    CMDIChildWnd* child = MDIGetActive();
    if (!child) {
        setWindowTitle(title);
        // The flag must be cleared along with the title, which here has no [*] for Qt to put the
        // mark in.
        setWindowModified(false);
        return;
    }
    // Qt replaces [*] by the modified mark while the flag below is set and leaves it out
    // otherwise.
    setWindowTitle(title + " - " + child->GetDocument()->GetTitle() + "[*]");
    setWindowModified(child->GetDocument()->IsModified());
}

void CMDIFrameWnd::ArrangeIcons() {
    // Minimised document windows line up along the bottom of the area, left to right.
    int x = 0;
    for (CMDIChildWnd* child : GetChildren()) {
        if (!child->isMinimized())
            continue;
        // Each icon starts where the one before it ended: two that are 160 wide go to x = 0 and x
        // = 160.
        const QSize size = child->size();
        child->move(x, m_pMdiArea->viewport()->height() - size.height());
        x += size.width();
    }
}

// The state of the main window is binary, so it is stored as base64 text. It doesn't cover the
// status bar, whose visibility gets a value of its own.
void CMDIFrameWnd::SaveBarState(const CString& name) const {
    CProfileUpdate update; // one rewrite of the profile for both values
    WriteProfileString(name, profile::kBarLayout.pszKey, saveState().toBase64().toStdString());
    WriteProfileInt(name, profile::kBarStatusBar.pszKey, m_pStatusBar && !m_pStatusBar->isHidden() ? 1 : 0);
}

// To be called after the bars are made, since restoreState only arranges toolbars that exist and
// finds them by object name.
void CMDIFrameWnd::LoadBarState(const CString& name) {
    // Nothing saved, or saved by a program with other bars: the bars stay as they are.
    const CString layout = GetProfileString(name, profile::kBarLayout.pszKey, profile::kBarLayout.pszDefault);
    if (!layout.empty())
        restoreState(QByteArray::fromBase64(QByteArray::fromStdString(layout)));
    if (m_pStatusBar)
        m_pStatusBar->setVisible(GetProfileInt(name, profile::kBarStatusBar) != 0);
}

// The page number is the base plus a resource number: the active document's template, or the
// frame's own with no document open.
UINT CMDIFrameWnd::HelpContextOfActiveWindow() const {
    CMDIChildWnd* child = MDIGetActive();
    return HID_BASE_RESOURCE + (child ? child->GetTemplateID() : m_nIDResource);
}

void CMDIFrameWnd::OnHelpIndex() {
    Operator().ShowHelp(HELP_CONTEXT_INDEX);
}
void CMDIFrameWnd::OnHelpUsing() {
    Operator().ShowHelp(HELP_CONTEXT_USING);
}
void CMDIFrameWnd::OnHelp() {
    Operator().ShowHelp(HelpContextOfActiveWindow());
}

// Choosing the command a second time leaves the mode. Override cursors stack, so every one set
// here needs its one restore in ExitHelpMode.
void CMDIFrameWnd::OnContextHelp() {
    if (m_bHelpMode) {
        ExitHelpMode();
        return;
    }
    // Help mode: the next command chosen, or the next window clicked, shows its help instead.
    m_bHelpMode = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    qApp->installEventFilter(this);
    if (m_pStatusBar)
        m_pStatusBar->SetIdleMessage(AFX_IDS_HELPMODEMESSAGE);
}

void CMDIFrameWnd::ExitHelpMode() {
    // Makes a second call harmless; without it, restoreOverrideCursor could take away a cursor set
    // by someone else.
    if (!m_bHelpMode)
        return;
    m_bHelpMode = false;
    // Only the filter on the application goes; those set by AcceptFileDrops on single widgets
    // stay.
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    if (m_pStatusBar)
        m_pStatusBar->SetIdleMessage(AFX_IDS_IDLEMESSAGE);
}

namespace {
// One local file among the URLs is enough. A dragged web link gives false and is left to the
// widget under it.
bool HasLocalFiles(const QMimeData* mime) {
    if (!mime || !mime->hasUrls())
        return false;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            return true;
    return false;
}
} // namespace

// The widget's drag events pass through eventFilter before the widget sees them, whether help mode
// is on or not.
void CMDIFrameWnd::AcceptFileDrops(QWidget* widget) {
    widget->installEventFilter(this);
}

void CMDIFrameWnd::OpenDroppedFiles(const QMimeData* mime) {
    CFrameHost* app = g_pHost;
    if (!app || !mime)
        return;
    activateWindow();
    // Copied first: opening a file may run the event loop, which may free the drag data.
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            app->OpenDocumentFile(url.toLocalFile());
}

// Serves two registrations: widgets given to AcceptFileDrops, and in help mode the whole
// application. File drops are therefore handled first, ahead of the test for the mode.
bool CMDIFrameWnd::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        // Files dropped on a document window open like files dropped on the frame, instead of
        // their names going into the text.
        auto* drop = static_cast<QDropEvent*>(event);
        // The frame's own events are left to dragEnterEvent and dropEvent. Returning true keeps
        // the drop from the widget, which would otherwise insert text.
        if (watched != this && HasLocalFiles(drop->mimeData())) {
            drop->acceptProposedAction();
            if (event->type() == QEvent::Drop)
                OpenDroppedFiles(drop->mimeData());
            return true;
        }
        break;
    }
    default:
        break;
    }
    if (!m_bHelpMode)
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        ExitHelpMode();
        // The Escape that ends the mode is used up and doesn't reach the window with the focus.
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // Menus and toolbar buttons go on to choose their command, which then shows its help.
        for (QObject* o = watched; o; o = o->parent())
            if (qobject_cast<QMenuBar*>(o) || qobject_cast<QMenu*>(o) || qobject_cast<QToolButton*>(o))
                return false;
        // The mode ends first, so the help shown next runs without the filter and the special
        // cursor. The click itself is swallowed.
        ExitHelpMode();
        Operator().ShowHelp(HelpContextOfActiveWindow());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// All questions come before the first window is deleted, so a refusal at any document leaves every
// window open.
bool CMDIFrameWnd::OnClose() {
    if (!SaveAllModified())
        return false;
    CloseAllDocuments();
    return true;
}

// Called once from closeEvent, when the document windows are already gone.
void CMDIFrameWnd::OnDestroy() {}

void CMDIFrameWnd::closeEvent(QCloseEvent* event) {
    // m_bDestroyed is tested first, so a later close event neither asks again nor runs OnDestroy
    // twice.
    if (m_bDestroyed || !OnClose()) {
        event->ignore();
        return;
    }
    m_bDestroyed = true;
    OnDestroy();
    event->accept();
}

// Without local files the drag isn't accepted, and Qt then offers the frame no drop.
void CMDIFrameWnd::dragEnterEvent(QDragEnterEvent* event) {
    if (HasLocalFiles(event->mimeData()))
        event->acceptProposedAction();
}

void CMDIFrameWnd::dropEvent(QDropEvent* event) {
    if (!HasLocalFiles(event->mimeData()))
        return;
    event->acceptProposedAction();
    OpenDroppedFiles(event->mimeData());
}
