#pragma once
// The command numbers of the Tables3 family: the numbers that are no dialog template's. Its dialogs' numbers
// are generated from their templates into resources/ids/Tables3.h, which includes this file.
#include "resources/ids/Types.h"

constexpr UINT ID_TABLE = 32879;
constexpr UINT ID_TABLE_ROW = 32881;
constexpr UINT ID_TABLE_HEADER = 32882;
constexpr UINT ID_TABLE_DATA = 32883;
