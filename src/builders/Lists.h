#pragma once
// The list commands: unordered, ordered, directory and menu lists, the list item, the definition list
// with its terms and items. The HTML 3 attributes go in only when the dialog was left in that layout.
class CVelmarkView;

void AttachListCommands(CVelmarkView& view);
