#pragma once
// Client-side image maps: the named MAP that wraps the areas, the Netscape AREA (a rectangle) and the
// Microsoft AREA of a chosen shape.
class CVelmarkView;

void AttachImageMapCommands(CVelmarkView& view);
