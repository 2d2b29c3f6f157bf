#pragma once
// The command numbers of the NetscapeLists family: the numbers that are no dialog template's. Its dialogs'
// numbers are generated from their templates into resources/ids/NetscapeLists.h, which includes this file.
#include "resources/ids/Types.h"

constexpr UINT ID_UNORDERED_LIST_NETSCAPE = 32837;
constexpr UINT ID_ORDERED_LIST_NETSCAPE = 32839;
constexpr UINT ID_LIST_ITEM_NETSCAPE = 32838;
