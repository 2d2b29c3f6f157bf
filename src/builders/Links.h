#pragma once
// Hypertext links and anchors: the link (element A with HREF), the head element LINK, the Netscape
// link with a target frame, and the named anchor.
class CVelmarkView;

void AttachLinkCommands(CVelmarkView& view);
