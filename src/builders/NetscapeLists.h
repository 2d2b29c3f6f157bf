#pragma once
// The Netscape unordered list, ordered list (also in the Microsoft menu) and list item commands.
class CVelmarkView;

void AttachNetscapeListCommands(CVelmarkView& view);
