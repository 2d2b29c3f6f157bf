#pragma once
// The command numbers of the Structure family: the numbers that are no dialog template's. Its dialogs'
// numbers are generated from their templates into resources/ids/Structure.h, which includes this file.
#include "resources/ids/Types.h"

constexpr UINT ID_HTML = 32791;
constexpr UINT ID_BODY = 32794;
constexpr UINT ID_INSERT_STANDARD_TAGS = 32909; // also run by the view for a new document
constexpr UINT ID_COMMENT = 32915;
constexpr UINT ID_ID_CLASS_LANG = 32889;
constexpr UINT ID_DOCUMENT_TYPE = 32917;
