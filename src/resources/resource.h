#pragma once
// Numbers that code names; menus, accelerators and the toolbar name them in data. Every command's
// number, and the status bar's indicators, come from the menu data (ids/Commands.h, made at build time
// from menus.json); the dialogs of the tag commands are in ids/<Family>.h.
#include "resources/ids/Framework.h"

// The main frame's resources (menu, accelerators, toolbar, icon) and the two document types, whose
// numbers are also those of their document strings.
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_HTMLTYPE = 129;
constexpr UINT IDR_HTMTYPE = 130;
