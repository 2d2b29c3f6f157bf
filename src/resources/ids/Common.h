#pragma once
// Control numbers that many dialogs share: the top-row buttons, the HTML 3 marker and toggle, the
// Browse button beside a URL combo, the usual URL combos and the "Clear Type:" group
// (fragments/clear-type.json). A dialog's own namespace (ids/<Family>.h) repeats the ones it holds
// with a using-declaration, so that a test can write IDD_UNORDERED_LIST::IDC_BROWSE.
#include "resources/ids/Types.h"

// The top row (IDOK and IDCANCEL are the platform's answers, platform/Operator.h).
inline constexpr UINT IDC_OK = 1;
inline constexpr UINT IDC_CANCEL = 2;
inline constexpr UINT IDC_HELP = 3;
inline constexpr UINT IDC_HTML3_TOGGLE = 4; // "HTML&3 >>" / "<< HTML&2"
inline constexpr UINT IDC_HTML3_MARKER = 1015;

// URL combos and their Browse button.
inline constexpr UINT IDC_SRC = 1002; // a picture or source URL
inline constexpr UINT IDC_BROWSE = 1003;
inline constexpr UINT IDC_URL = 1036; // a link target

// The "Clear Type:" group: the list numbering (list, block, rule, division and note dialogs)...
inline constexpr UINT IDC_CLEAR_LEFT = 1005;
inline constexpr UINT IDC_CLEAR_RIGHT = 1026;
inline constexpr UINT IDC_CLEAR_ALL = 1027;
inline constexpr UINT IDC_CLEAR_BY = 1008;
inline constexpr UINT IDC_CLEAR_AMOUNT = 1010;
inline constexpr UINT IDC_CLEAR_UNITS = 1020;
// ...and the table numbering (table and figure dialogs), which keeps 1020 for the dialog's own units.
inline constexpr UINT IDC_CLEAR_RIGHT_TABLE = 1027;
inline constexpr UINT IDC_CLEAR_ALL_TABLE = 1028;
inline constexpr UINT IDC_CLEAR_UNITS_TABLE = 1075;
