#pragma once
// The break, rule and HTML 3 body element commands, their dialogs and controls. The line break runs
// the list family's Clear Type dialog (137).
#include "resources/ids/Common.h"

constexpr UINT ID_LINE_BREAK = 32800;
constexpr UINT ID_HORIZONTAL_RULE = 32801;
constexpr UINT ID_SPOT = 32890;
constexpr UINT ID_DIVISION = 32901;
constexpr UINT ID_TAB = 32902;
constexpr UINT ID_NOTE = 32903;

namespace IDD_HORIZONTAL_RULE {
inline constexpr UINT ID = 158;
inline constexpr UINT IDC_SRC = 1002;
inline constexpr UINT IDC_BROWSE = 1003;
} // namespace IDD_HORIZONTAL_RULE

namespace IDD_SPOT {
inline constexpr UINT ID = 167;
inline constexpr UINT IDC_ID = 1023;
} // namespace IDD_SPOT

namespace IDD_DIVISION {
inline constexpr UINT ID = 163;
inline constexpr UINT IDC_ALIGN = 1029;
inline constexpr UINT IDC_NOWRAP = 1030;
} // namespace IDD_DIVISION

namespace IDD_TAB {
inline constexpr UINT ID = 164;
inline constexpr UINT IDC_ALIGN = 1029;
inline constexpr UINT IDC_DECIMAL_CHAR = 1058;
inline constexpr UINT IDC_ID = 1023;
inline constexpr UINT IDC_TO = 1059;
inline constexpr UINT IDC_INDENT = 1061;
} // namespace IDD_TAB

namespace IDD_NOTE {
inline constexpr UINT ID = 166;
inline constexpr UINT IDC_SRC = 1002;
inline constexpr UINT IDC_BROWSE = 1003;
} // namespace IDD_NOTE
