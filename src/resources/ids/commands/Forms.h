#pragma once
// The command numbers of the Forms family: the numbers that are no dialog template's. Its dialogs' numbers
// are generated from their templates into resources/ids/Forms.h, which includes this file.
#include "resources/ids/Types.h"

constexpr UINT ID_FORM = 32874;
constexpr UINT ID_INPUT = 32875;
constexpr UINT ID_SELECT = 32876;
constexpr UINT ID_OPTION = 32877;
constexpr UINT ID_TEXTAREA = 32878;
constexpr UINT ID_INPUT_HTML3 = 32892;
constexpr UINT ID_FORM_NETSCAPE = 32937;
