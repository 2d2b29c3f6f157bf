/*
 * Turns menu, toolbar and key resources into Qt widgets, and sends their clicks and keys through
 * one path, RunCommand. Whether a command is enabled or checked comes from QueryCommand, which
 * asks the current targets in order. Menus ask when they open and keys when they are pressed,
 * while toolbar buttons hold a copied state that UpdateToolBar must renew. SetMenu and
 * LoadAccelerators record the resource numbers that WalkMenuBar and ReloadAccelerators use later.
 */
#include "platform/CommandSurface.h"

#include "platform/Resources.h"
#include "resources/ids/Strings.h"

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

// The window is the QObject parent, so it deletes this object. The targets come as a function,
// called again for each query, so the chain can change between commands.
CCommandSurface::CCommandSurface(QMainWindow& window, Targets targets)
    : QObject(&window), m_window(window), m_targets(std::move(targets)) {}

CCmdUI CCommandSurface::QueryCommand(UINT nID) const {
    CCmdUI cmdUI(nID);
    if (m_refuse && m_refuse(nID)) {
        cmdUI.m_bEnabled = false;
        return cmdUI;
    }
    // The first target that knows the command decides, even if it answers "disabled"; later
    // targets are not asked.
    for (CCmdTarget* target : m_targets())
        if (target && target->OnUpdateCmdMsg(cmdUI))
            return cmdUI;
    // A CCmdUI starts out enabled, so a command that no target knows must be disabled here.
    cmdUI.m_bEnabled = false;
    cmdUI.m_bChecked = false;
    return cmdUI;
}

bool CCommandSurface::RunCommand(UINT nID) {
    // The interceptor comes before the enabled check, so it also sees disabled commands. When it
    // takes one, neither the targets nor the toolbar refresh below are reached.
    if (m_intercept && m_intercept(nID))
        return true;
    if (!QueryCommand(nID).m_bEnabled)
        return false;
    bool bDone = false;
    // A target with only an update handler can answer the query above yet run nothing. The search
    // then goes on to the next target, and the result is false if none has a handler.
    for (CCmdTarget* target : m_targets())
        if (target && target->OnCmdMsg(nID)) {
            bDone = true;
            break;
        }
    // The handler may have changed what is enabled or checked, and toolbar buttons do not ask by
    // themselves.
    UpdateToolBar();
    return bDone;
}

MenuNode CCommandSurface::Node(UINT nID, const QString& label) const {
    MenuNode node;
    node.nID = nID;
    node.label = label;
    const CCmdUI cmdUI = QueryCommand(nID);
    node.bEnabled = cmdUI.m_bEnabled;
    node.bChecked = cmdUI.m_bChecked;
    return node;
}

// Appends what one resource item stands for: a single node, a popup with its children expanded
// recursively, or one node per recent file.
void CCommandSurface::ExpandItem(const MenuItemData& item, std::vector<MenuNode>& nodes) const {
    if (item.bSeparator) {
        nodes.push_back(MenuNode{{}, 0, true, true, false, {}});
    } else if (item.IsPopup()) {
        MenuNode popup;
        popup.label = item.label;
        for (const MenuItemData& child : item.items)
            ExpandItem(child, popup.items);
        if (item.bWindowList)
            AppendWindowList(popup.items);
        nodes.push_back(std::move(popup));
    } else if (item.bRecentFiles) {
        const auto files = m_recentFiles ? m_recentFiles() : std::vector<std::pair<UINT, QString>>();
        // With no recent files the place holder stands there, disabled.
        if (files.empty())
            nodes.push_back(MenuNode{item.label, item.nID, false, false, false, {}});
        for (const auto& [nID, label] : files)
            nodes.push_back(Node(nID, label));
    } else {
        nodes.push_back(Node(item.nID, item.label));
    }
}

// The separator is added only when there are windows, so an empty list leaves no stray line at the
// end of the menu.
void CCommandSurface::AppendWindowList(std::vector<MenuNode>& nodes) const {
    const auto windows = m_windowList ? m_windowList() : std::vector<std::pair<UINT, QString>>();
    if (!windows.empty())
        nodes.push_back(MenuNode{{}, 0, true, true, false, {}});
    for (const auto& [nID, label] : windows)
        nodes.push_back(Node(nID, label));
}

// Gives the whole menu tree with its present state at once, without creating widgets or waiting
// for a menu to open.
std::vector<MenuNode> CCommandSurface::WalkMenuBar() const {
    std::vector<MenuNode> nodes;
    for (const MenuItemData& popup : LoadMenuResource(m_nIDMenu))
        ExpandItem(popup, nodes);
    return nodes;
}

// The lambda keeps a pointer to popup, not a copy, so the menu data must outlive the menu.
QMenu* CCommandSurface::NewMenu(const MenuItemData& popup, QWidget* parent) {
    auto* menu = new QMenu(popup.label, parent);
    // The entries are made each time the menu opens, so that they show the state of the moment.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, pPopup = &popup] { Populate(menu, *pPopup); });
    return menu;
}

void CCommandSurface::AddEntry(QMenu* menu, const MenuNode& node) {
    if (node.bSeparator) {
        menu->addSeparator();
        return;
    }
    QAction* action = menu->addAction(LabelWithKeys(node.label, node.nID));
    action->setStatusTip(CommandPrompt(node.nID));
    action->setEnabled(node.bEnabled);
    // Qt ignores setChecked on an action that is not checkable, so this call comes first.
    action->setCheckable(node.bChecked);
    action->setChecked(node.bChecked);
    const UINT nID = node.nID;
    connect(action, &QAction::triggered, this, [this, nID] { RunCommand(nID); });
}

void CCommandSurface::Populate(QMenu* menu, const MenuItemData& popup) {
    // actions() returns a copy of the list, so removing entries does not upset the loop. Deletion
    // is deferred because an old entry may still be emitting its signal.
    for (QAction* action : menu->actions()) {
        menu->removeAction(action);
        if (QMenu* sub = action->menu())
            sub->deleteLater();
        action->deleteLater();
    }
    for (const MenuItemData& item : popup.items) {
        if (item.IsPopup()) {
            // A submenu is added empty and fills itself when it opens, so ExpandItem is not used
            // for popups here.
            menu->addMenu(NewMenu(item, menu));
            continue;
        }
        std::vector<MenuNode> nodes;
        ExpandItem(item, nodes);
        for (const MenuNode& node : nodes)
            AddEntry(menu, node);
    }
    if (popup.bWindowList) {
        std::vector<MenuNode> nodes;
        AppendWindowList(nodes);
        for (const MenuNode& node : nodes)
            AddEntry(menu, node);
    }
}

void CCommandSurface::SetMenu(UINT nIDMenu) {
    if (nIDMenu == m_nIDMenu)
        return;
    m_nIDMenu = nIDMenu;
    QMenuBar* bar = m_window.menuBar();
    // Clearing the bar removes the menus' actions but does not delete the menus, hence the loop
    // below.
    bar->clear();
    // A command may change the menu from inside a menu's own signal: the old menus go later.
    for (QMenu* menu : m_menus)
        menu->deleteLater();
    m_menus.clear();
    for (const MenuItemData& popup : LoadMenuResource(nIDMenu)) {
        QMenu* menu = NewMenu(popup, bar);
        bar->addMenu(menu);
        m_menus.push_back(menu);
    }
}

// Leaves the label alone while the command's keys equal the defaults; otherwise replaces the part
// after the tab. With "Open\tCtrl+O", a first key of Ctrl+P gives "Open\tCtrl+P", and no key gives
// "Open". Without a tab, indexOf gives -1 and left(-1) keeps the whole text.
QString CCommandSurface::LabelWithKeys(const QString& label, UINT nID) const {
    const auto mine = m_keys.find(nID);
    const auto table = m_defaultKeys.find(nID);
    const QStringList now = mine == m_keys.end() ? QStringList() : mine->second;
    if (now == (table == m_defaultKeys.end() ? QStringList() : table->second))
        return label;
    const QString text = label.left(label.indexOf('\t'));
    return now.isEmpty() ? text : text + '\t' + now.front();
}

// The old actions must go first: LoadAccelerators only adds, and two actions with the same key
// make the shortcut ambiguous, so Qt triggers neither.
void CCommandSurface::ReloadAccelerators() {
    for (QAction* action : m_accelerators) {
        m_window.removeAction(action);
        action->deleteLater();
    }
    m_accelerators.clear();
    LoadAccelerators(m_nIDAccelerators);
}

void CCommandSurface::LoadAccelerators(UINT nID) {
    m_nIDAccelerators = nID;
    m_keys = LoadShortcuts(nID);
    m_defaultKeys = DefaultShortcuts(nID);
    for (const auto& [nCommand, keys] : m_keys)
        for (const QString& key : keys) {
            // The key is bound on its own action, always enabled, so that the command's state is asked
            // at the moment the key is pressed.
            auto* action = new QAction(&m_window);
            action->setShortcut(QKeySequence::fromString(key, QKeySequence::PortableText));
            action->setShortcutContext(Qt::WindowShortcut);
            action->setAutoRepeat(true);
            connect(action, &QAction::triggered, this, [this, nID = nCommand] { RunCommand(nID); });
            m_window.addAction(action);
            m_accelerators.push_back(action);
        }
}

QToolBar* CCommandSurface::CreateToolBar(UINT nID) {
    auto* toolbar = new QToolBar(LoadQString(IDS_TOOLBAR_TITLE), &m_window);
    // QMainWindow's saveState and restoreState recognise a toolbar by its object name.
    toolbar->setObjectName("ToolBar");
    toolbar->setIconSize(QSize(16, 16));
    for (const ToolbarButtonData& button : LoadToolbarResource(nID)) {
        if (button.nCommand == 0) {
            toolbar->addSeparator();
            continue;
        }
        QAction* action = toolbar->addAction(QIcon(":/" + button.icon), CommandTooltip(button.nCommand));
        action->setToolTip(CommandTooltip(button.nCommand));
        action->setStatusTip(CommandPrompt(button.nCommand));
        action->setData(button.nCommand);
        const UINT nCommand = button.nCommand;
        connect(action, &QAction::triggered, this, [this, nCommand] { RunCommand(nCommand); });
        m_toolbarActions.emplace_back(action, nCommand);
    }
    m_window.addToolBar(Qt::TopToolBarArea, toolbar);
    UpdateToolBar();
    return toolbar;
}

// Copies each command's present state to its button. A button is checkable only while checked, as
// in the menus.
void CCommandSurface::UpdateToolBar() {
    for (const auto& [action, nID] : m_toolbarActions) {
        const CCmdUI cmdUI = QueryCommand(nID);
        action->setEnabled(cmdUI.m_bEnabled);
        action->setCheckable(cmdUI.m_bChecked);
        action->setChecked(cmdUI.m_bChecked);
    }
}
