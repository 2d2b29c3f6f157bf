#pragma once
// The form commands: FORM (and its Netscape variant with a target frame), INPUT in an HTML 2 and an
// HTML 3 version, SELECT with OPTION, and TEXTAREA. The form's action and script URLs and every image
// source go through the view's link conversion; nothing else does.
class CVelmarkView;

// Registers the commands on the view.
void AttachFormCommands(CVelmarkView& view);
