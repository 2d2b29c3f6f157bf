#pragma once
// The command numbers of the NetscapeText family: the numbers that are no dialog template's. Its dialogs'
// numbers are generated from their templates into resources/ids/NetscapeText.h, which includes this file.
#include "resources/ids/Types.h"

constexpr UINT ID_BODY_NETSCAPE = 32841;
constexpr UINT ID_LINE_BREAK_NETSCAPE = 32831;
constexpr UINT ID_HORIZONTAL_RULE_NETSCAPE = 32830;
constexpr UINT ID_PARAGRAPH_NETSCAPE = 32939;
constexpr UINT ID_DIVISION_NETSCAPE = 32940;
constexpr UINT ID_BASE_FONT = 32818;
constexpr UINT ID_FONT_NETSCAPE = 32817;
