#pragma once
// The six heading levels and the paragraph-like blocks: paragraph, preformatted text, block
// quotation and address. The HTML 3 attributes go in only when the dialog was left in that layout.
class CVelmarkView;

// Level 1 to 6; the six commands differ only in the digit.
void OnHeading(CVelmarkView& view, int nLevel);
void OnParagraph(CVelmarkView& view);
void OnPreformatted(CVelmarkView& view);
void OnBlockQuote(CVelmarkView& view);
void OnAddress(CVelmarkView& view);

// Registers the commands above on the view.
void AttachHeadingCommands(CVelmarkView& view);
