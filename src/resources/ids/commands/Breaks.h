#pragma once
// The command numbers of the Breaks family: the numbers that are no dialog template's. Its dialogs' numbers
// are generated from their templates into resources/ids/Breaks.h, which includes this file.
#include "resources/ids/Types.h"

constexpr UINT ID_LINE_BREAK = 32800;
constexpr UINT ID_HORIZONTAL_RULE = 32801;
constexpr UINT ID_SPOT = 32890;
constexpr UINT ID_DIVISION = 32901;
constexpr UINT ID_TAB = 32902;
constexpr UINT ID_NOTE = 32903;
