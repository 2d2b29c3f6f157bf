#pragma once
// Numbers of the Microsoft colour rows (fragments/microsoft-colour.json): per row the hex edit, its
// Select button and the colour-name list, in each of the numberings the dialogs use; and the message
// of the border-width rule.
#include "resources/ids/Common.h"

constexpr UINT IDS_BORDER_WIDTH_NEEDED = 15010;

struct MicrosoftColourIds {
    UINT nHexID;
    UINT nSelectID;
    UINT nNameID;
};

namespace IDC_COLOUR {
// The Microsoft body's five rows.
inline constexpr MicrosoftColourIds BODY_BACKGROUND{1042, 1038, 1159};
inline constexpr MicrosoftColourIds BODY_TEXT{1043, 1039, 1160};
inline constexpr MicrosoftColourIds BODY_LINK{1027, 1044, 1161};
inline constexpr MicrosoftColourIds BODY_VISITED_LINK{1025, 1040, 1162};
inline constexpr MicrosoftColourIds BODY_ACTIVE_LINK{1026, 1041, 1163};
// The one row of the font and the marquee.
inline constexpr MicrosoftColourIds SINGLE{1188, 1187, 1196};
// The four rows of the table, row and cell dialogs.
inline constexpr MicrosoftColourIds TABLE_BACKGROUND{1042, 1038, 1189};
inline constexpr MicrosoftColourIds TABLE_BORDER{1043, 1039, 1190};
inline constexpr MicrosoftColourIds TABLE_LIGHT{1044, 1040, 1191};
inline constexpr MicrosoftColourIds TABLE_DARK{1049, 1041, 1192};
} // namespace IDC_COLOUR
