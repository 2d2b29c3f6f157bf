#pragma once
// Numbers of the Microsoft table commands and their dialogs. The colour rows are named in
// ids/MicrosoftColour.h; the "Clear Type:" group of the table dialog in its table numbering.
#include "resources/ids/Commands.h"
#include "resources/ids/Common.h"

// The fields every Microsoft table dialog has.
namespace IDC_MICROSOFT_TABLE {
inline constexpr UINT IDC_ALIGN = 1029;
inline constexpr UINT IDC_VALIGN = 1032;
inline constexpr UINT IDC_NOWRAP = 1030;
inline constexpr UINT IDC_DECIMAL_CHAR = 1058;
inline constexpr UINT IDC_BORDER = 1074;
} // namespace IDC_MICROSOFT_TABLE

namespace IDD_TABLE_MICROSOFT {
inline constexpr UINT ID = 191;
inline constexpr UINT IDC_WIDTH = 1011;
inline constexpr UINT IDC_NOFLOW = 1073;
inline constexpr UINT IDC_CAPTION = 1076;
inline constexpr UINT IDC_CAPTION_ALIGN = 1031;
inline constexpr UINT IDC_COLSPEC = 1096;
} // namespace IDD_TABLE_MICROSOFT

namespace IDD_TABLE_ROW_MICROSOFT {
inline constexpr UINT ID = 223;
} // namespace IDD_TABLE_ROW_MICROSOFT

namespace IDD_TABLE_CELL_MICROSOFT {
inline constexpr UINT ID = 192;
inline constexpr UINT IDC_COLSPAN = 1077;
inline constexpr UINT IDC_ROWSPAN = 1078;
inline constexpr UINT IDC_AXIS = 1079;
inline constexpr UINT IDC_AXES = 1080;
} // namespace IDD_TABLE_CELL_MICROSOFT
