#pragma once
// Dialog and control numbers of the frame commands, and the messages of the size dialog.
#include "resources/ids/Commands.h"
#include "resources/ids/Common.h"

namespace IDD_FRAMESET {
inline constexpr UINT ID = 212;
inline constexpr UINT IDC_ROWS = 1072;
inline constexpr UINT IDC_COLS = 1073;
inline constexpr UINT IDC_ADD_ROW = 1173;
inline constexpr UINT IDC_ADD_COL = 1174;
} // namespace IDD_FRAMESET

// One entry of a row or column list, opened by Add Row and Add Col.
namespace IDD_FRAME_SIZE {
inline constexpr UINT ID = 214;
inline constexpr UINT IDC_VALUE = 1026;
// The size types, in the order of their radio indexes.
inline constexpr UINT IDC_PERCENTAGE = 1005;
inline constexpr UINT IDC_RELATIVE = 1008;
inline constexpr UINT IDC_ABSOLUTE = 1027;
inline constexpr UINT IDC_REMAINING = 1028;
} // namespace IDD_FRAME_SIZE

namespace IDD_FRAME {
inline constexpr UINT ID = 213;
using ::IDC_BROWSE;
using ::IDC_SRC;
inline constexpr UINT IDC_NAME = 1050;
inline constexpr UINT IDC_SCROLLING = 1175;
inline constexpr UINT IDC_NO_RESIZE = 1176;
inline constexpr UINT IDC_MARGIN_WIDTH = 1177;
inline constexpr UINT IDC_MARGIN_HEIGHT = 1075;
} // namespace IDD_FRAME

// strings/frames.json
constexpr UINT IDS_SELECT_SIZE_TYPE = 21401;
constexpr UINT IDS_PERCENTAGE_RANGE = 21402;
constexpr UINT IDS_SIZE_NOT_NEGATIVE = 21403;
