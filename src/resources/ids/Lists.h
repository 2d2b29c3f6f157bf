#pragma once
// Dialog and control numbers of the list commands.
#include "resources/ids/Commands.h"
#include "resources/ids/Common.h"

namespace IDD_UNORDERED_LIST {
inline constexpr UINT ID = 132;
inline constexpr UINT IDC_COMPACT = 1000;
using ::IDC_BROWSE;
using ::IDC_SRC;
inline constexpr UINT IDC_DINGBAT = 1004;
inline constexpr UINT IDC_PLAIN = 1012;
inline constexpr UINT IDC_LIST_HEADING = 1016;
inline constexpr UINT IDC_WRAP = 1028;
} // namespace IDD_UNORDERED_LIST

namespace IDD_ORDERED_LIST {
inline constexpr UINT ID = 133;
inline constexpr UINT IDC_COMPACT = 1000;
inline constexpr UINT IDC_LIST_HEADING = 1016;
inline constexpr UINT IDC_CONTINUE = 1021;
inline constexpr UINT IDC_SEQNUM = 1088;
} // namespace IDD_ORDERED_LIST

namespace IDD_LIST_ITEM {
inline constexpr UINT ID = 135;
using ::IDC_BROWSE;
using ::IDC_SRC;
inline constexpr UINT IDC_DINGBAT = 1004;
inline constexpr UINT IDC_SKIP = 1011;
} // namespace IDD_LIST_ITEM

namespace IDD_DEFINITION_LIST {
inline constexpr UINT ID = 136;
inline constexpr UINT IDC_COMPACT = 1000;
} // namespace IDD_DEFINITION_LIST

// Definition term, definition item and the line break: the "Clear Type:" group alone.
namespace IDD_CLEAR_TYPE {
inline constexpr UINT ID = 137;
}

namespace IDD_DIR_MENU {
inline constexpr UINT ID = 138;
inline constexpr UINT IDC_COMPACT = 1000;
} // namespace IDD_DIR_MENU
