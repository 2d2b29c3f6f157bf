#pragma once
// Dialog and control numbers of the Netscape and Microsoft inline image commands and their dialogs.
// The Microsoft dialog repeats the Netscape one's controls, its map URL under other numbers, and adds the
// video.
#include "resources/ids/Commands.h"
#include "resources/ids/Common.h"

namespace IDD_IMAGE_NETSCAPE {
inline constexpr UINT ID = 161;
using ::IDC_BROWSE;
using ::IDC_SRC;
inline constexpr UINT IDC_ALT = 1056;
inline constexpr UINT IDC_ALIGN = 1029;
inline constexpr UINT IDC_BORDER = 1074;
inline constexpr UINT IDC_WIDTH = 1011;
inline constexpr UINT IDC_HEIGHT = 1057;
inline constexpr UINT IDC_VSPACE = 1012;
inline constexpr UINT IDC_HSPACE = 1059;
inline constexpr UINT IDC_ISMAP = 1055;
inline constexpr UINT IDC_USEMAP = 1004;
inline constexpr UINT IDC_BROWSE_USEMAP = 1005;
} // namespace IDD_IMAGE_NETSCAPE

namespace IDD_IMAGE_MICROSOFT {
inline constexpr UINT ID = 193;
// The Netscape image's controls under their numbers there...
using IDD_IMAGE_NETSCAPE::IDC_ALIGN;
using IDD_IMAGE_NETSCAPE::IDC_ALT;
using IDD_IMAGE_NETSCAPE::IDC_BORDER;
using IDD_IMAGE_NETSCAPE::IDC_BROWSE;
using IDD_IMAGE_NETSCAPE::IDC_HEIGHT;
using IDD_IMAGE_NETSCAPE::IDC_HSPACE;
using IDD_IMAGE_NETSCAPE::IDC_ISMAP;
using IDD_IMAGE_NETSCAPE::IDC_SRC;
using IDD_IMAGE_NETSCAPE::IDC_VSPACE;
using IDD_IMAGE_NETSCAPE::IDC_WIDTH;
// ...but the map URL under others, and the video clip.
inline constexpr UINT IDC_USEMAP = 1006;
inline constexpr UINT IDC_BROWSE_USEMAP = 1007;
inline constexpr UINT IDC_DYNSRC = 1004;
inline constexpr UINT IDC_BROWSE_DYNSRC = 1005;
inline constexpr UINT IDC_START = 1046;
inline constexpr UINT IDC_CONTROLS = 1167;
inline constexpr UINT IDC_LOOP = 1156;
inline constexpr UINT IDC_LOOP_INFINITE = 1165;
} // namespace IDD_IMAGE_MICROSOFT
