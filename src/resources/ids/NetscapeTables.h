#pragma once
// Dialog and control numbers of the Netscape table commands and their dialogs.
#include "resources/ids/Commands.h"
#include "resources/ids/Common.h"

namespace IDD_TABLE_NETSCAPE {
inline constexpr UINT ID = 178;
inline constexpr UINT IDC_WIDTH = 1011;
inline constexpr UINT IDC_PERCENT = 1054;
inline constexpr UINT IDC_BORDER = 1074;
inline constexpr UINT IDC_CELLSPACING = 1075;
inline constexpr UINT IDC_CELLPADDING = 1077;
inline constexpr UINT IDC_CAPTION = 1076;
inline constexpr UINT IDC_CAPTION_ALIGN = 1031;
} // namespace IDD_TABLE_NETSCAPE

namespace IDD_TABLE_ROW_NETSCAPE {
inline constexpr UINT ID = 179;
inline constexpr UINT IDC_ALIGN = 1029;
inline constexpr UINT IDC_VALIGN = 1032;
} // namespace IDD_TABLE_ROW_NETSCAPE

// Shared by the header and the data cell.
namespace IDD_TABLE_CELL_NETSCAPE {
inline constexpr UINT ID = 180;
inline constexpr UINT IDC_WIDTH = 1011;
inline constexpr UINT IDC_PERCENT = 1054;
inline constexpr UINT IDC_ALIGN = 1029;
inline constexpr UINT IDC_VALIGN = 1032;
inline constexpr UINT IDC_COLSPAN = 1077;
inline constexpr UINT IDC_NOWRAP = 1030;
inline constexpr UINT IDC_ROWSPAN = 1078;
} // namespace IDD_TABLE_CELL_NETSCAPE
