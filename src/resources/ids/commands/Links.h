#pragma once
// The command numbers of the Links family: the numbers that are no dialog template's. Its dialogs' numbers
// are generated from their templates into resources/ids/Links.h, which includes this file.
#include "resources/ids/Types.h"

constexpr UINT ID_HYPERTEXT_LINK = 32910;
constexpr UINT ID_ANCHOR = 32911;
constexpr UINT ID_LINK = 32912;
constexpr UINT ID_HYPERTEXT_LINK_NETSCAPE = 32936;
