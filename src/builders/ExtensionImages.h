#pragma once
// The Netscape and the Microsoft inline image commands.
class CVelmarkView;

void AttachExtensionImageCommands(CVelmarkView& view);
