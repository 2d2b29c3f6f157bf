#pragma once
// Dialog and control numbers of the head element commands.
#include "resources/ids/Commands.h"
#include "resources/ids/Common.h"

namespace IDD_ISINDEX {
inline constexpr UINT ID = 148;
inline constexpr UINT IDC_PROMPT = 1035;
using ::IDC_BROWSE;
using ::IDC_URL;
} // namespace IDD_ISINDEX

namespace IDD_ISINDEX_NETSCAPE {
inline constexpr UINT ID = 149;
inline constexpr UINT IDC_PROMPT = 1035;
} // namespace IDD_ISINDEX_NETSCAPE

namespace IDD_BASE {
inline constexpr UINT ID = 147;
using ::IDC_BROWSE;
using ::IDC_URL;
} // namespace IDD_BASE

namespace IDD_BASE_NETSCAPE {
inline constexpr UINT ID = 215;
using ::IDC_BROWSE;
using ::IDC_URL;
inline constexpr UINT IDC_TARGET = 1179;
} // namespace IDD_BASE_NETSCAPE

namespace IDD_META {
inline constexpr UINT ID = 150;
inline constexpr UINT IDC_HTTP_EQUIV = 1084;
inline constexpr UINT IDC_NAME = 1050;
inline constexpr UINT IDC_CONTENT = 1085;
} // namespace IDD_META

namespace IDD_RANGE {
inline constexpr UINT ID = 143;
inline constexpr UINT IDC_FROM = 1086;
inline constexpr UINT IDC_TO = 1059;
inline constexpr UINT IDC_CLASS = 1024;
} // namespace IDD_RANGE

namespace IDD_STYLE {
inline constexpr UINT ID = 144;
inline constexpr UINT IDC_NOTATION = 1031;
} // namespace IDD_STYLE
