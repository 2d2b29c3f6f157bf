#pragma once
// The HTML 3 table commands: TABLE with its caption, the row TR, and the cells TH and TD. No field
// is a link, so nothing here goes through the link conversion.
class CVelmarkView;

// Registers the commands on the view.
void AttachTable3Commands(CVelmarkView& view);
