#pragma once
// The command surface as resource data: menus (menus.json), accelerator tables (accelerators.json) and
// toolbars (toolbar.json). Each names command numbers; labels are kept exactly as the resource has them.
#include "platform/CString.h"

#include <QString>

#include <vector>

struct MenuItemData {
    UINT nID = 0;  // 0 for a separator or a popup
    QString label; // with its mnemonic and the text after the tab
    bool bSeparator = false;
    bool bGrayed = false; // shown disabled until an update handler says otherwise
    bool bInactive = false;
    bool bRecentFiles = false;       // the place of the recent-file list
    bool bWindowList = false;        // a popup after whose items the open document windows are listed
    std::vector<MenuItemData> items; // a popup's items
    bool IsPopup() const { return nID == 0 && !bSeparator; }
};

struct AcceleratorData {
    QString key; // Qt's portable text: "Ctrl+Shift+O", "Alt+Backspace", "Shift+Del"
    UINT nCommand = 0;
};

struct ToolbarButtonData {
    UINT nCommand = 0; // 0 for a separator
    QString icon;      // resource path of the image
};

// The top-level popups of menu nID (empty when there is none).
const std::vector<MenuItemData>& LoadMenuResource(UINT nID);
const std::vector<AcceleratorData>& LoadAcceleratorTable(UINT nID);
const std::vector<ToolbarButtonData>& LoadToolbarResource(UINT nID);

// The number of the command (or indicator) named so in the menu data ("ID_EDIT_TAG"); 0 when none is.
UINT CommandOfName(const QString& name);
// The name of command nID in the menu data; empty when it has none.
QString NameOfCommand(UINT nID);
// A command as data files key it, by its number ("32964") or its name ("ID_EDIT_TAG"); 0 for neither.
UINT CommandOfKey(const QString& key);

// A command's string split into the status-bar prompt (before "\n") and the tooltip (after it).
QString CommandPrompt(UINT nID);
QString CommandTooltip(UINT nID);
