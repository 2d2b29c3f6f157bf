#pragma once
// Dialog and control numbers of the hypertext commands.
#include "resources/ids/Commands.h"
#include "resources/ids/Common.h"

// The link, also serving the head element LINK.
namespace IDD_HYPERTEXT_LINK {
inline constexpr UINT ID = 156;
using ::IDC_BROWSE;
using ::IDC_URL;
inline constexpr UINT IDC_SHAPE = 1049;
inline constexpr UINT IDC_NAME = 1050;
inline constexpr UINT IDC_REL = 1051;
inline constexpr UINT IDC_REV = 1052;
inline constexpr UINT IDC_TITLE = 1082;
} // namespace IDD_HYPERTEXT_LINK

namespace IDD_ANCHOR {
inline constexpr UINT ID = 183;
inline constexpr UINT IDC_NAME = 1050;
} // namespace IDD_ANCHOR

namespace IDD_HYPERTEXT_LINK_NETSCAPE {
inline constexpr UINT ID = 216;
using ::IDC_BROWSE;
using ::IDC_URL;
inline constexpr UINT IDC_NAME = 1050;
inline constexpr UINT IDC_REL = 1051;
inline constexpr UINT IDC_REV = 1052;
inline constexpr UINT IDC_TITLE = 1082;
inline constexpr UINT IDC_TARGET = 1179;
} // namespace IDD_HYPERTEXT_LINK_NETSCAPE
