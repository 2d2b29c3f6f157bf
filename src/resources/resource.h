#pragma once
// Numbers that code names; menus, accelerators and the toolbar name them in data. The framework's
// command numbers are in ids/Framework.h, the tag commands and their dialogs in ids/<Family>.h.
#include "resources/ids/Framework.h"

// The main frame's resources (menu, accelerators, toolbar, icon) and the two document types, whose
// numbers are also those of their document strings.
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDR_HTMLTYPE = 129;
constexpr UINT IDR_HTMTYPE = 130;

// The program's own commands of the shell
constexpr UINT ID_BROWSER_TEST = 32870;
constexpr UINT ID_PREFERENCES = 32916;
constexpr UINT ID_REPEAT_TAGS = 32914;
constexpr UINT ID_VIEW_CHOOSE_FONT = 32944;
constexpr UINT ID_VIEW_WORD_WRAP = 32946;
constexpr UINT ID_VIEW_SET_TABSTOPS = 32958;
constexpr UINT ID_VIEW_SYNTAX_COLOURING = 32960;
constexpr UINT ID_VIEW_LINE_NUMBERS = 32961;
constexpr UINT ID_EDIT_GOTO_LINE = 32962;
constexpr UINT ID_VIEW_SHORTCUTS = 32963;
// The commands that read the tags back, Edit Tag the first of their group.
constexpr UINT ID_EDIT_TAG = 32964;
constexpr UINT ID_EDIT_REMOVE_TAG = 32965;
constexpr UINT ID_EDIT_SELECT_ELEMENT = 32966;
constexpr UINT ID_EDIT_CLOSE_TAG = 32967;
constexpr UINT ID_EDIT_MATCHING_TAG = 32968;
constexpr UINT ID_CHECK_DOCUMENT = 32969;
constexpr UINT ID_EDIT_FIND_IN_FILES = 32971;
constexpr UINT ID_NEXT_FINDING = 32972;
constexpr UINT ID_PREVIOUS_FINDING = 32973;
constexpr UINT ID_EDIT_TO_ENTITIES = 32974;
constexpr UINT ID_EDIT_FROM_ENTITIES = 32975;
constexpr UINT ID_VIEW_PREVIEW = 32970;
constexpr UINT ID_VIEW_FOLD_ALL = 32976;
constexpr UINT ID_VIEW_UNFOLD_ALL = 32977;

// The program's own status-bar pane, the caret's line and column; its text is string 59140.
constexpr UINT ID_INDICATOR_POSITION = 59140;
