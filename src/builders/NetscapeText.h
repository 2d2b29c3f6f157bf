#pragma once
// The Netscape body, line break, horizontal rule, paragraph, division, base font and font commands.
// Several of them sit in the Microsoft menu too, under the same numbers.
class CVelmarkView;

void AttachNetscapeTextCommands(CVelmarkView& view);
