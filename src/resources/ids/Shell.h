/*
 * Numbers the shell's dialogs and their controls, including those of Find in Files, with one
 * namespace per dialog and ID for the dialog itself. A control number has to be unique only within
 * its dialog, while the ID values must differ from one another. The one control name not defined
 * here, IDC_HELP of the tab stops, is a global name brought in through ids/Common.h.
 */
#pragma once
// Dialog and control numbers of the shell's own dialogs: About, Preferences, the tab stops, Go to Line
// and Configure Shortcuts.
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
// The Microsoft font dialog uses 1198 as well, for IDC_FACE, which is harmless because the two
// controls sit in different dialogs. A number added here must differ from the others in this
// namespace.
inline constexpr UINT IDC_SITE_ROOT = 1198;
inline constexpr UINT IDC_LINE_END_LF = 1850;
inline constexpr UINT IDC_LINE_END_CRLF = 1851;
inline constexpr UINT IDC_STANDARD_TAGS = 1852;
inline constexpr UINT IDC_FOLDING = 1853;
// Help while typing (editor/TagTyping).
inline constexpr UINT IDC_COMPLETION = 1860;
inline constexpr UINT IDC_CLOSE_END_TAG = 1861;
inline constexpr UINT IDC_INSERT_END_TAG = 1862;
// What the preview may do (app/PreviewPane).
inline constexpr UINT IDC_PREVIEW_NETWORK = 1320;
inline constexpr UINT IDC_PREVIEW_SCRIPTS = 1321;
} // namespace IDD_PREFERENCES

namespace IDD_TABSTOPS {
inline constexpr UINT ID = 228;
inline constexpr UINT IDC_TABWIDTH = 1214;
using ::IDC_HELP;
} // namespace IDD_TABSTOPS

namespace IDD_FIND_IN_FILES {
inline constexpr UINT ID = 241;
// These controls run from 1401 to 1409 without a gap, so 1410 is the next number in the run.
inline constexpr UINT IDC_REPLACE_ALL = 1401;
inline constexpr UINT IDC_FIND = 1402;
inline constexpr UINT IDC_REPLACE = 1403;
inline constexpr UINT IDC_FOLDER = 1404;
inline constexpr UINT IDC_BROWSE_FOLDER = 1405;
inline constexpr UINT IDC_PATTERNS = 1406;
inline constexpr UINT IDC_MATCH_CASE = 1407;
inline constexpr UINT IDC_WHOLE_WORD = 1408;
inline constexpr UINT IDC_REGEX = 1409;
} // namespace IDD_FIND_IN_FILES

namespace IDD_GOTO_LINE {
inline constexpr UINT ID = 229;
inline constexpr UINT IDC_LINE_NUMBER = 1300;
} // namespace IDD_GOTO_LINE

namespace IDD_SHORTCUTS {
inline constexpr UINT ID = 230;
inline constexpr UINT IDC_COMMAND = 1310;
inline constexpr UINT IDC_KEYS = 1311;
inline constexpr UINT IDC_ASSIGN = 1312;
inline constexpr UINT IDC_DEFAULT = 1313;
inline constexpr UINT IDC_CONFLICTS = 1314;
inline constexpr UINT IDC_SELECT_ALL_KEY = 1315;
inline constexpr UINT IDC_FILTER = 1316;
inline constexpr UINT IDC_DESKTOP_KEYS = 1317;
} // namespace IDD_SHORTCUTS
