/*
 * Numbers of three dialogs that share the source URL, width, height and units under the same
 * numbers; the figure and the overlay add a map URL, whose Browse button differs between them.
 */
#pragma once
// Dialog and control numbers of the image and figure commands.
#include "resources/ids/Commands.h"
#include "resources/ids/Common.h"

namespace IDD_IMAGE {
inline constexpr UINT ID = 160;
using ::IDC_BROWSE;
using ::IDC_SRC;
inline constexpr UINT IDC_WIDTH = 1011;
inline constexpr UINT IDC_UNITS = 1020;
inline constexpr UINT IDC_ALIGN = 1029;
inline constexpr UINT IDC_ISMAP = 1055;
inline constexpr UINT IDC_ALT = 1056;
inline constexpr UINT IDC_HEIGHT = 1057;
} // namespace IDD_IMAGE

namespace IDD_FIGURE {
inline constexpr UINT ID = 181;
using ::IDC_BROWSE;
using ::IDC_SRC;
inline constexpr UINT IDC_MAP_URL = 1007;
inline constexpr UINT IDC_BROWSE_MAP = 1097;
inline constexpr UINT IDC_WIDTH = 1011;
// 1020 is IDC_CLEAR_UNITS in the list numbering; the figure's clear group uses the table
// numbering, with its units at 1075, which keeps the two apart.
inline constexpr UINT IDC_UNITS = 1020;
inline constexpr UINT IDC_ALIGN = 1029;
inline constexpr UINT IDC_CAPTION_ALIGN = 1031;
inline constexpr UINT IDC_HEIGHT = 1057;
inline constexpr UINT IDC_NOFLOW = 1073;
inline constexpr UINT IDC_CAPTION = 1076;
inline constexpr UINT IDC_CREDIT = 1089;
} // namespace IDD_FIGURE

namespace IDD_OVERLAY {
inline constexpr UINT ID = 182;
using ::IDC_SRC;
// Not the shared IDC_BROWSE: IDD_OVERLAY::IDC_BROWSE does not compile, while a plain IDC_BROWSE
// still finds 1003.
inline constexpr UINT IDC_BROWSE_SRC = 1098;
inline constexpr UINT IDC_MAP_URL = 1007;
inline constexpr UINT IDC_BROWSE_MAP = 1009;
inline constexpr UINT IDC_WIDTH = 1011;
inline constexpr UINT IDC_UNITS = 1020;
inline constexpr UINT IDC_HEIGHT = 1057;
inline constexpr UINT IDC_X = 1079;
inline constexpr UINT IDC_Y = 1080;
} // namespace IDD_OVERLAY
