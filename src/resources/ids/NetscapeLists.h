#pragma once
// Dialog and control numbers of the Netscape list commands and their dialogs.
#include "resources/ids/Commands.h"
#include "resources/ids/Common.h"

namespace IDD_UNORDERED_LIST_NETSCAPE {
inline constexpr UINT ID = 153;
inline constexpr UINT IDC_COMPACT = 1000;
inline constexpr UINT IDC_TYPE = 1045;
} // namespace IDD_UNORDERED_LIST_NETSCAPE

namespace IDD_ORDERED_LIST_NETSCAPE {
inline constexpr UINT ID = 154;
inline constexpr UINT IDC_COMPACT = 1000;
inline constexpr UINT IDC_START = 1046;
inline constexpr UINT IDC_TYPE = 1045;
} // namespace IDD_ORDERED_LIST_NETSCAPE

namespace IDD_LIST_ITEM_NETSCAPE {
inline constexpr UINT ID = 155;
inline constexpr UINT IDC_NUMBER_TYPE = 1048;
inline constexpr UINT IDC_VALUE = 1026;
inline constexpr UINT IDC_BULLET_TYPE = 1047;
} // namespace IDD_LIST_ITEM_NETSCAPE
