#pragma once
// Dialog and control numbers of the HTML 3 table commands. The table dialog's "Clear Type:"
// group has the table numbering (ids/Common.h).
#include "resources/ids/Commands.h"
#include "resources/ids/Common.h"

namespace IDD_TABLE {
inline constexpr UINT ID = 175;
inline constexpr UINT IDC_WIDTH = 1011;
inline constexpr UINT IDC_UNITS = 1020;
inline constexpr UINT IDC_ALIGN = 1029;
inline constexpr UINT IDC_NOWRAP = 1030;
inline constexpr UINT IDC_CAPTION_ALIGN = 1031;
inline constexpr UINT IDC_DECIMAL_CHAR = 1058;
inline constexpr UINT IDC_NOFLOW = 1073;
inline constexpr UINT IDC_BORDER = 1074;
inline constexpr UINT IDC_CAPTION = 1076;
inline constexpr UINT IDC_COLSPEC = 1096;
} // namespace IDD_TABLE

namespace IDD_TABLE_ROW {
inline constexpr UINT ID = 176;
inline constexpr UINT IDC_ALIGN = 1029;
inline constexpr UINT IDC_NOWRAP = 1030;
inline constexpr UINT IDC_VALIGN = 1032;
inline constexpr UINT IDC_DECIMAL_CHAR = 1058;
} // namespace IDD_TABLE_ROW

// Header and data cells share it.
namespace IDD_TABLE_CELL {
inline constexpr UINT ID = 177;
using IDD_TABLE_ROW::IDC_ALIGN, IDD_TABLE_ROW::IDC_NOWRAP, IDD_TABLE_ROW::IDC_VALIGN,
    IDD_TABLE_ROW::IDC_DECIMAL_CHAR;
inline constexpr UINT IDC_COLSPAN = 1077;
inline constexpr UINT IDC_ROWSPAN = 1078;
inline constexpr UINT IDC_AXIS = 1079;
inline constexpr UINT IDC_AXES = 1080;
} // namespace IDD_TABLE_CELL
