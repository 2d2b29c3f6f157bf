#pragma once
// The command numbers of the HeadElements family: the numbers that are no dialog template's. Its dialogs'
// numbers are generated from their templates into resources/ids/HeadElements.h, which includes this file.
#include "resources/ids/Types.h"

constexpr UINT ID_ISINDEX = 32795;
constexpr UINT ID_ISINDEX_NETSCAPE = 32829;
constexpr UINT ID_BASE = 32897;
constexpr UINT ID_BASE_NETSCAPE = 32935;
constexpr UINT ID_META = 32898;
constexpr UINT ID_RANGE = 32899;
constexpr UINT ID_STYLE = 32900;
