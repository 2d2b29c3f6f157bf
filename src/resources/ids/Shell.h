#pragma once
// Dialog and control numbers of the shell's own dialogs: About, Preferences and the tab stops.
#include "resources/ids/Common.h"

namespace IDD_ABOUTBOX {
inline constexpr UINT ID = 100;
inline constexpr UINT IDC_ICON = 2100;
inline constexpr UINT IDC_VERSION = 2101;
} // namespace IDD_ABOUTBOX

namespace IDD_PREFERENCES {
inline constexpr UINT ID = 185;
inline constexpr UINT IDC_RELATIVE_PATH = 1051;
inline constexpr UINT IDC_BROWSER = 1113;
inline constexpr UINT IDC_BROWSE_BROWSER = 1114;
inline constexpr UINT IDC_URL_NUMBER = 1181;
inline constexpr UINT IDC_UNIX_SLASHES = 1184;
} // namespace IDD_PREFERENCES

namespace IDD_TABSTOPS {
inline constexpr UINT ID = 228;
inline constexpr UINT IDC_TABWIDTH = 1214;
using ::IDC_HELP;
} // namespace IDD_TABSTOPS
