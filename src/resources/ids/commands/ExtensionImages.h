#pragma once
// The command numbers of the ExtensionImages family: the numbers that are no dialog template's. Its dialogs'
// numbers are generated from their templates into resources/ids/ExtensionImages.h, which includes this file.
#include "resources/ids/Types.h"

constexpr UINT ID_IMAGE_NETSCAPE = 32835;
constexpr UINT ID_IMAGE_MICROSOFT = 32927;
