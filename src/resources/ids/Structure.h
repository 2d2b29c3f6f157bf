#pragma once
// Command, dialog and control numbers of the document structure commands.
#include "resources/ids/Common.h"

constexpr UINT ID_HTML = 32791;
constexpr UINT ID_BODY = 32794;
constexpr UINT ID_INSERT_STANDARD_TAGS = 32909; // also run by the view for a new document
constexpr UINT ID_COMMENT = 32915;
constexpr UINT ID_ID_CLASS_LANG = 32889;
constexpr UINT ID_DOCUMENT_TYPE = 32917;

namespace IDD_ID_CLASS_LANG {
inline constexpr UINT ID = 134;
inline constexpr UINT IDC_ID = 1023;
inline constexpr UINT IDC_CLASS = 1024;
inline constexpr UINT IDC_LANG = 1025;
} // namespace IDD_ID_CLASS_LANG

namespace IDD_HTML {
inline constexpr UINT ID = 145;
inline constexpr UINT IDC_ROLE = 1032;
} // namespace IDD_HTML

namespace IDD_BODY {
inline constexpr UINT ID = 151;
using ::IDC_BROWSE;
inline constexpr UINT IDC_BACKGROUND = 1087;
} // namespace IDD_BODY

namespace IDD_COMMENT {
inline constexpr UINT ID = 184;
inline constexpr UINT IDC_COMMENT = 1050;
} // namespace IDD_COMMENT

namespace IDD_DOCUMENT_TYPE {
inline constexpr UINT ID = 186;
inline constexpr UINT IDC_DOCTYPE = 1123;
} // namespace IDD_DOCUMENT_TYPE
