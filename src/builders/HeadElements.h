#pragma once
// The elements of a document's head: ISINDEX (with its Netscape variant), BASE (with the Netscape
// target frame), META, and the HTML 3 RANGE and STYLE. None of their texts ends with a line break.
class CVelmarkView;

void AttachHeadElementCommands(CVelmarkView& view);
