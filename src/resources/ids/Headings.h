#pragma once
// Dialog and control numbers of the headings and the paragraph-like blocks.
#include "resources/ids/Commands.h"
#include "resources/ids/Common.h"

namespace IDD_HEADING {
inline constexpr UINT ID = 139;
using ::IDC_BROWSE;
using ::IDC_SRC;
inline constexpr UINT IDC_DINGBAT = 1004;
inline constexpr UINT IDC_SKIP = 1011;
inline constexpr UINT IDC_SEQNUM = 1088;
inline constexpr UINT IDC_ALIGN = 1029;
inline constexpr UINT IDC_NOWRAP = 1030;
} // namespace IDD_HEADING

namespace IDD_PARAGRAPH {
inline constexpr UINT ID = 140;
inline constexpr UINT IDC_ALIGN = 1029;
inline constexpr UINT IDC_NOWRAP = 1030;
} // namespace IDD_PARAGRAPH

namespace IDD_PREFORMATTED {
inline constexpr UINT ID = 141;
inline constexpr UINT IDC_WIDTH = 1011;
} // namespace IDD_PREFORMATTED

namespace IDD_ADDRESS {
inline constexpr UINT ID = 142;
inline constexpr UINT IDC_NOWRAP = 1030;
} // namespace IDD_ADDRESS

namespace IDD_BLOCKQUOTE {
inline constexpr UINT ID = 146;
inline constexpr UINT IDC_NOWRAP = 1030;
inline constexpr UINT IDC_CREDIT = 1089;
} // namespace IDD_BLOCKQUOTE
