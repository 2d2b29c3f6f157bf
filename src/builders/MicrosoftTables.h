#pragma once
// The Microsoft table, table row, table header and table data cell: the HTML 3 table attributes with
// a border width and four colours.
class CVelmarkView;

void AttachMicrosoftTableCommands(CVelmarkView& view);
