#pragma once
// The command numbers of the Images family: the numbers that are no dialog template's. Its dialogs' numbers
// are generated from their templates into resources/ids/Images.h, which includes this file.
#include "resources/ids/Types.h"

constexpr UINT ID_IMAGE = 32806;
constexpr UINT ID_FIGURE = 32884;
constexpr UINT ID_OVERLAY = 32885;
