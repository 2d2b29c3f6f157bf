#pragma once
// The command numbers of the Headings family: the numbers that are no dialog template's. Its dialogs' numbers
// are generated from their templates into resources/ids/Headings.h, which includes this file.
#include "resources/ids/Types.h"

// Levels 1 to 6 are ID_HEADING1 + 0 ... + 5.
constexpr UINT ID_HEADING1 = 32809;
constexpr UINT ID_HEADING6 = 32814;
constexpr UINT ID_PARAGRAPH = 32799;
constexpr UINT ID_PREFORMATTED = 32802;
constexpr UINT ID_BLOCKQUOTE = 32804;
constexpr UINT ID_ADDRESS = 32805;
