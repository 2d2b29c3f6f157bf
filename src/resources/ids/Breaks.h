#pragma once
// Dialog and control numbers of the break, rule and HTML 3 body element commands. The line
// break runs the list family's IDD_CLEAR_TYPE (137).
#include "resources/ids/Commands.h"
#include "resources/ids/Common.h"

namespace IDD_HORIZONTAL_RULE {
inline constexpr UINT ID = 158;
using ::IDC_BROWSE;
using ::IDC_SRC;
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
using ::IDC_BROWSE;
using ::IDC_SRC;
} // namespace IDD_NOTE
