#pragma once
// The picture commands: the inline image IMG, the HTML 3 figure FIG and its OVERLAY. Every picture
// source and image-map URL goes through the view's link conversion; nothing else does.
class CVelmarkView;

// Registers the commands on the view.
void AttachImageCommands(CVelmarkView& view);
