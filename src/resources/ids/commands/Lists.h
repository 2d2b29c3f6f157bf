#pragma once
// The command numbers of the Lists family: the numbers that are no dialog template's. Its dialogs' numbers
// are generated from their templates into resources/ids/Lists.h, which includes this file.
#include "resources/ids/Types.h"

constexpr UINT ID_LIST_ITEM = 32784;
constexpr UINT ID_UNORDERED_LIST = 32785;
constexpr UINT ID_ORDERED_LIST = 32786;
constexpr UINT ID_DIRECTORY = 32787;
constexpr UINT ID_MENU_LIST = 32788;
constexpr UINT ID_DEFINITION_LIST = 32789;
constexpr UINT ID_DEFINITION_TERM = 32790;
constexpr UINT ID_DEFINITION_ITEM = 32872;
