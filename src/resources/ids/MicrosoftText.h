#pragma once
// Numbers of the Microsoft body, font, background sound and marquee commands, their dialogs and their
// message. The colour rows are named in ids/MicrosoftColour.h.
#include "resources/ids/Commands.h"
#include "resources/ids/Common.h"

constexpr UINT IDS_WATERMARK_NEEDS_BACKGROUND = 15020;

namespace IDD_BODY_MICROSOFT {
inline constexpr UINT ID = 194;
inline constexpr UINT IDC_BACKGROUND = 1087;
using ::IDC_BROWSE;
inline constexpr UINT IDC_FIXED_BACKGROUND = 1190;
inline constexpr UINT IDC_LEFT_MARGIN = 1195;
inline constexpr UINT IDC_TOP_MARGIN = 1196;
} // namespace IDD_BODY_MICROSOFT

namespace IDD_FONT_MICROSOFT {
inline constexpr UINT ID = 222;
inline constexpr UINT IDC_SIZE = 1104;
inline constexpr UINT IDC_SIZE_TYPE = 1045;
inline constexpr UINT IDC_FACE = 1198;
inline constexpr UINT IDC_FACE_LIST = 1200;
} // namespace IDD_FONT_MICROSOFT

namespace IDD_BACKGROUND_SOUND {
inline constexpr UINT ID = 195;
using ::IDC_BROWSE;
using ::IDC_SRC;
inline constexpr UINT IDC_LOOP = 1156;
inline constexpr UINT IDC_LOOP_INFINITE = 1165;
} // namespace IDD_BACKGROUND_SOUND

namespace IDD_MARQUEE {
inline constexpr UINT ID = 196;
inline constexpr UINT IDC_ALIGN = 1029;
inline constexpr UINT IDC_HSPACE = 1059;
inline constexpr UINT IDC_LOOP = 1156;
inline constexpr UINT IDC_VSPACE = 1012;
inline constexpr UINT IDC_LOOP_INFINITE = 1165;
inline constexpr UINT IDC_BEHAVIOR = 1162;
inline constexpr UINT IDC_DIRECTION = 1163;
inline constexpr UINT IDC_SCROLL_AMOUNT = 1061;
inline constexpr UINT IDC_SCROLL_DELAY = 1013;
inline constexpr UINT IDC_HEIGHT = 1057;
inline constexpr UINT IDC_HEIGHT_UNITS = 1160;
inline constexpr UINT IDC_WIDTH = 1011;
inline constexpr UINT IDC_WIDTH_UNITS = 1161;
} // namespace IDD_MARQUEE
