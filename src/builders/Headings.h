#pragma once
// The six heading levels and the paragraph-like blocks: paragraph, preformatted text, block
// quotation and address. The HTML 3 attributes go in only when the dialog was left in that layout.
class CVelmarkView;

void AttachHeadingCommands(CVelmarkView& view);
