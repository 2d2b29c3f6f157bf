#pragma once
// Hypertext links and anchors: the link (element A with HREF), the head element LINK, the Netscape
// link with a target frame, and the named anchor.
class CVelmarkView;

void OnHypertextLink(CVelmarkView& view);
void OnLink(CVelmarkView& view);
void OnHypertextLinkNetscape(CVelmarkView& view);
void OnAnchor(CVelmarkView& view);

// Registers the commands above on the view.
void AttachLinkCommands(CVelmarkView& view);
