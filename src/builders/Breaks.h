#pragma once
// The line break and horizontal rule, with their HTML 3 attributes in the HTML 3 layout, and the
// HTML 3 body elements SPOT, DIV, TAB and NOTE, whose attributes are always written.
class CVelmarkView;

void AttachBreakCommands(CVelmarkView& view);
