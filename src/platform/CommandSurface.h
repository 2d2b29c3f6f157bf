#pragma once
// The command surface of a frame window: its menu bar, accelerators and toolbar, made from the resource
// data in one loop each. Every choice goes through RunCommand, which asks the frame's command targets
// (in routing order) whether the command is enabled and then runs the first one that handles it.
#include "platform/CmdTarget.h"
#include "platform/KeyBindings.h"
#include "platform/MenuData.h"

#include <QObject>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

// One entry of the menu bar as it stands: label, command number and state.
struct MenuNode {
    QString label;
    UINT nID = 0;
    bool bSeparator = false;
    bool bEnabled = true;
    bool bChecked = false;
    std::vector<MenuNode> items;
    bool IsPopup() const { return nID == 0 && !bSeparator; }
};

class CCommandSurface : public QObject {
    Q_OBJECT
public:
    using Targets = std::function<std::vector<CCmdTarget*>()>;
    using DynamicItems = std::function<std::vector<std::pair<UINT, QString>>()>;

    CCommandSurface(QMainWindow& window, Targets targets);

    // Shows menu nID in the window's menu bar (built again only when it changes).
    void SetMenu(UINT nIDMenu);
    UINT GetMenu() const { return m_nIDMenu; }
    // Binds the keys of accelerator table nID, with the user's changes, to their commands.
    void LoadAccelerators(UINT nID);
    // Binds the keys again after the user changed them.
    void ReloadAccelerators();
    // Adds toolbar nID to the window: icons, tooltips and the status-bar prompt of each button.
    QToolBar* CreateToolBar(UINT nID);

    // The state a menu would show for the command: disabled when no target handles it.
    CCmdUI QueryCommand(UINT nID) const;
    // Runs the command as a menu choice would: false (and nothing done) when it is disabled.
    bool RunCommand(UINT nID);
    // The current menu bar with every entry's state, submenus included.
    std::vector<MenuNode> WalkMenuBar() const;
    // Brings the toolbar buttons up to date (the frame calls it when idle).
    void UpdateToolBar();

    // The recent-file list and the list of document windows: command number and label of each entry.
    DynamicItems m_recentFiles;
    DynamicItems m_windowList;
    // Asked first for every command; returns true when it took the command (context help mode).
    std::function<bool(UINT)> m_intercept;
    // Asked before the targets: true when the command may not run now (it needs the whole text of a
    // document still loading), which disables it.
    std::function<bool(UINT)> m_refuse;

private:
    void ExpandItem(const MenuItemData& item, std::vector<MenuNode>& nodes) const;
    void AppendWindowList(std::vector<MenuNode>& nodes) const;
    MenuNode Node(UINT nID, const QString& label) const;
    QMenu* NewMenu(const MenuItemData& popup, QWidget* parent);
    void Populate(QMenu* menu, const MenuItemData& popup);
    void AddEntry(QMenu* menu, const MenuNode& node);
    // A menu label shows the key the user gave the command instead of the table's.
    QString LabelWithKeys(const QString& label, UINT nID) const;

    QMainWindow& m_window;
    Targets m_targets;
    UINT m_nIDMenu = 0;
    std::vector<QMenu*> m_menus;
    std::vector<std::pair<QAction*, UINT>> m_toolbarActions;
    UINT m_nIDAccelerators = 0;
    std::vector<QAction*> m_accelerators;
    ShortcutMap m_keys;
    ShortcutMap m_defaultKeys;
};
