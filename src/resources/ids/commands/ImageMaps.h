#pragma once
// The command numbers and message numbers of the ImageMaps family: the numbers that are no dialog template's.
// Its dialogs' numbers are generated from their templates into resources/ids/ImageMaps.h, which includes this
// file.
#include "resources/ids/Types.h"

constexpr UINT ID_MAP = 32941;
constexpr UINT ID_AREA_NETSCAPE = 32942;
constexpr UINT ID_AREA_MICROSOFT = 32949;

// Messages (strings/maps-and-microsoft.json).
constexpr UINT IDS_SHAPE_FIRST = 15001;
constexpr UINT IDS_COORDS_CHARACTERS = 15002;
constexpr UINT IDS_POLYGON_TOO_FEW = 15003;
constexpr UINT IDS_POLYGON_INCOMPLETE = 15004;
