#pragma once
// The Netscape table, table row, table header and table data commands.
class CVelmarkView;

void AttachNetscapeTableCommands(CVelmarkView& view);
