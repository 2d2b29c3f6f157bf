#pragma once
// Dialog and control numbers of the document structure commands.
#include "resources/ids/Commands.h"
#include "resources/ids/Common.h"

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
