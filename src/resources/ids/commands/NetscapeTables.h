#pragma once
// The command numbers of the NetscapeTables family: the numbers that are no dialog template's. Its dialogs'
// numbers are generated from their templates into resources/ids/NetscapeTables.h, which includes this file.
#include "resources/ids/Types.h"

constexpr UINT ID_TABLE_NETSCAPE = 32893;
constexpr UINT ID_TABLE_ROW_NETSCAPE = 32894;
constexpr UINT ID_TABLE_HEADER_NETSCAPE = 32895;
constexpr UINT ID_TABLE_DATA_NETSCAPE = 32896;
