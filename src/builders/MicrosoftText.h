#pragma once
// The Microsoft body, font (size, colour and faces), background sound and marquee.
class CVelmarkView;

void AttachMicrosoftTextCommands(CVelmarkView& view);
