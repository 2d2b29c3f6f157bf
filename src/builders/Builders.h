#pragma once
// The tag builders attach their command handlers to each new view here.
class CVelmarkView;

void AttachBuilders(CVelmarkView& view);
