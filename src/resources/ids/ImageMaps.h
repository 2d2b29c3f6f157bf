/*
 * Each namespace pairs one dialog's number with those of its controls, so a control number has to
 * be unique only within its own dialog and may recur in others. The messages stand outside the
 * namespaces, where their names share one scope with those of the other headers included.
 */
#pragma once
// Numbers of the client-side image map commands, their dialogs and their messages.
#include "resources/ids/Commands.h"
#include "resources/ids/Common.h"

// Messages (strings/maps-and-microsoft.json).
constexpr UINT IDS_SHAPE_FIRST = 15001;
constexpr UINT IDS_COORDS_CHARACTERS = 15002;
constexpr UINT IDS_POLYGON_TOO_FEW = 15003;
constexpr UINT IDS_POLYGON_INCOMPLETE = 15004;

namespace IDD_MAP {
inline constexpr UINT ID = 219;
inline constexpr UINT IDC_NAME = 1050;
} // namespace IDD_MAP

namespace IDD_AREA_NETSCAPE {
inline constexpr UINT ID = 220;
// The four edges have the same numbers in IDD_RECTANGLE_COORDS, 1186 to 1189, but as separate
// literals: a change here does not carry over.
inline constexpr UINT IDC_LEFT = 1186;
inline constexpr UINT IDC_TOP = 1187;
inline constexpr UINT IDC_RIGHT = 1188;
inline constexpr UINT IDC_BOTTOM = 1189;
using ::IDC_BROWSE;
using ::IDC_URL;
inline constexpr UINT IDC_TARGET = 1179;
inline constexpr UINT IDC_NO_HREF = 1185;
} // namespace IDD_AREA_NETSCAPE

namespace IDD_AREA_MICROSOFT {
inline constexpr UINT ID = 224;
using ::IDC_BROWSE;
using ::IDC_URL;
inline constexpr UINT IDC_SHAPE = 1049;
inline constexpr UINT IDC_NO_HREF = 1185;
inline constexpr UINT IDC_COORDS = 1205;
inline constexpr UINT IDC_ENTER_COORDS = 1206;
} // namespace IDD_AREA_MICROSOFT

namespace IDD_RECTANGLE_COORDS {
inline constexpr UINT ID = 225;
inline constexpr UINT IDC_LEFT = 1186;
inline constexpr UINT IDC_TOP = 1187;
inline constexpr UINT IDC_RIGHT = 1188;
inline constexpr UINT IDC_BOTTOM = 1189;
} // namespace IDD_RECTANGLE_COORDS

namespace IDD_CIRCLE_COORDS {
inline constexpr UINT ID = 226;
inline constexpr UINT IDC_CENTRE_X = 1207;
inline constexpr UINT IDC_CENTRE_Y = 1208;
inline constexpr UINT IDC_RADIUS = 1209;
} // namespace IDD_CIRCLE_COORDS

namespace IDD_POLYGON_COORDS {
inline constexpr UINT ID = 227;
// Also the number of IDC_COORDS in IDD_AREA_MICROSOFT, so 1205 alone does not tell which dialog's
// field is meant.
inline constexpr UINT IDC_COORDS = 1205;
} // namespace IDD_POLYGON_COORDS
