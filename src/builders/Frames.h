#pragma once
// The frame commands: a frameset with its row and column size lists, and a single frame.
class CVelmarkView;

void AttachFrameCommands(CVelmarkView& view);
