#pragma once
// The command numbers and message numbers of the Frames family: the numbers that are no dialog template's.
// Its dialogs' numbers are generated from their templates into resources/ids/Frames.h, which includes this
// file.
#include "resources/ids/Types.h"

constexpr UINT ID_FRAMESET = 32932;
constexpr UINT ID_FRAME = 32933;

// strings/frames.json
constexpr UINT IDS_SELECT_SIZE_TYPE = 21401;
constexpr UINT IDS_PERCENTAGE_RANGE = 21402;
constexpr UINT IDS_SIZE_NOT_NEGATIVE = 21403;
