#pragma once
// The command numbers of the MicrosoftTables family: the numbers that are no dialog template's. Its dialogs'
// numbers are generated from their templates into resources/ids/MicrosoftTables.h, which includes this file.
#include "resources/ids/Types.h"

constexpr UINT ID_TABLE_MICROSOFT = 32921;
constexpr UINT ID_TABLE_ROW_MICROSOFT = 32922;
constexpr UINT ID_TABLE_HEADER_MICROSOFT = 32923;
constexpr UINT ID_TABLE_DATA_MICROSOFT = 32924;
