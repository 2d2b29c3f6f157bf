/*
 * Gives each Netscape text dialog its own namespace of compile-time numbers, where ID is the
 * dialog and the IDC_ names are its controls. The scoping lets one name carry different numbers:
 * IDC_SIZE is 1102 for the rule, 1104 for the font and 1145 for the base font. Code must therefore
 * qualify a name with the dialog it is working on, since the wrong namespace still compiles.
 */
#pragma once
// Dialog and control numbers of the Netscape body, break, rule, paragraph, division and font
// commands and their dialogs.
#include "resources/ids/Commands.h"
#include "resources/ids/Common.h"

namespace IDD_BODY_NETSCAPE {
inline constexpr UINT ID = 152;
using ::IDC_BROWSE;
inline constexpr UINT IDC_BACKGROUND = 1087;
inline constexpr UINT IDC_BGCOLOUR = 1042;
inline constexpr UINT IDC_TEXT_COLOUR = 1043;
inline constexpr UINT IDC_LINK_COLOUR = 1027;
inline constexpr UINT IDC_VLINK_COLOUR = 1025;
inline constexpr UINT IDC_ALINK_COLOUR = 1026;
// The distance between a colour's number and its Select number varies: 1042 goes with 1038, but
// 1027 with 1044. Look each pair up by name; the pairs equal the BODY_ rows in
// ids/MicrosoftColour.h.
inline constexpr UINT IDC_SELECT_BGCOLOUR = 1038;
inline constexpr UINT IDC_SELECT_TEXT_COLOUR = 1039;
inline constexpr UINT IDC_SELECT_LINK_COLOUR = 1044;
inline constexpr UINT IDC_SELECT_VLINK_COLOUR = 1040;
inline constexpr UINT IDC_SELECT_ALINK_COLOUR = 1041;
} // namespace IDD_BODY_NETSCAPE

namespace IDD_LINE_BREAK_NETSCAPE {
inline constexpr UINT ID = 157;
inline constexpr UINT IDC_CLEAR = 1052;
} // namespace IDD_LINE_BREAK_NETSCAPE

namespace IDD_HORIZONTAL_RULE_NETSCAPE {
inline constexpr UINT ID = 159;
inline constexpr UINT IDC_NOSHADE = 1053;
inline constexpr UINT IDC_ALIGN = 1029;
inline constexpr UINT IDC_SIZE = 1102;
inline constexpr UINT IDC_WIDTH = 1011;
inline constexpr UINT IDC_PERCENT = 1054;
} // namespace IDD_HORIZONTAL_RULE_NETSCAPE

namespace IDD_FONT_NETSCAPE {
inline constexpr UINT ID = 162;
inline constexpr UINT IDC_SIZE = 1104;
inline constexpr UINT IDC_SIZE_TYPE = 1045;
inline constexpr UINT IDC_COLOUR = 1188;
inline constexpr UINT IDC_SELECT_COLOUR = 1187;
} // namespace IDD_FONT_NETSCAPE

namespace IDD_BASE_FONT {
inline constexpr UINT ID = 190;
inline constexpr UINT IDC_SIZE = 1145;
} // namespace IDD_BASE_FONT

namespace IDD_PARAGRAPH_DIVISION_NETSCAPE {
inline constexpr UINT ID = 218;
inline constexpr UINT IDC_ALIGN = 1029;
} // namespace IDD_PARAGRAPH_DIVISION_NETSCAPE
