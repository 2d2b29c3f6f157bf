#pragma once
// Numbers of the commands that code names; menus, accelerators and the toolbar name them in data.

// File
constexpr unsigned ID_FILE_NEW = 57600;
constexpr unsigned ID_FILE_OPEN = 57601;
constexpr unsigned ID_FILE_CLOSE = 57602;
constexpr unsigned ID_FILE_SAVE = 57603;
constexpr unsigned ID_FILE_SAVE_AS = 57604;
constexpr unsigned ID_FILE_PRINT_SETUP = 57606;
constexpr unsigned ID_FILE_PRINT = 57607;
constexpr unsigned ID_FILE_PRINT_PREVIEW = 57608;
constexpr unsigned ID_FILE_MRU_FILE1 = 57616;
constexpr unsigned ID_BROWSER_TEST = 32870;
constexpr unsigned ID_PREFERENCES = 32916;
constexpr unsigned ID_APP_ABOUT = 57664;
constexpr unsigned ID_APP_EXIT = 57665;

// Edit
constexpr unsigned ID_EDIT_COPY = 57634;
constexpr unsigned ID_EDIT_CUT = 57635;
constexpr unsigned ID_EDIT_FIND = 57636;
constexpr unsigned ID_EDIT_PASTE = 57637;
constexpr unsigned ID_EDIT_REPEAT = 57640;
constexpr unsigned ID_EDIT_REPLACE = 57641;
constexpr unsigned ID_EDIT_SELECT_ALL = 57642;
constexpr unsigned ID_EDIT_UNDO = 57643;
constexpr unsigned ID_REPEAT_TAGS = 32914;

// View and Window
constexpr unsigned ID_VIEW_TOOLBAR = 59392;
constexpr unsigned ID_VIEW_STATUS_BAR = 59393;
constexpr unsigned ID_VIEW_CHOOSE_FONT = 32944;
constexpr unsigned ID_VIEW_WORD_WRAP = 32946;
constexpr unsigned ID_VIEW_SET_TABSTOPS = 32958;
constexpr unsigned ID_WINDOW_ARRANGE = 57649;
constexpr unsigned ID_WINDOW_CASCADE = 57650;
constexpr unsigned ID_WINDOW_TILE_HORZ = 57651;

// Help
constexpr unsigned ID_HELP_INDEX = 57666;
constexpr unsigned ID_HELP_USING = 57667;
constexpr unsigned ID_CONTEXT_HELP = 57668;
constexpr unsigned ID_HELP = 57669;
constexpr unsigned ID_DEFAULT_HELP = 57670;

// Tags that other code runs
constexpr unsigned ID_INSERT_STANDARD_TAGS = 32909;
