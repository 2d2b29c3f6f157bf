#pragma once
// The command numbers and message numbers of the MicrosoftText family: the numbers that are no dialog
// template's. Its dialogs' numbers are generated from their templates into resources/ids/MicrosoftText.h,
// which includes this file.
#include "resources/ids/Types.h"

constexpr UINT ID_BODY_MICROSOFT = 32919;
constexpr UINT ID_FONT_MICROSOFT = 32951;
constexpr UINT ID_BACKGROUND_SOUND = 32925;
constexpr UINT ID_MARQUEE = 32926;

constexpr UINT IDS_WATERMARK_NEEDS_BACKGROUND = 15020;
