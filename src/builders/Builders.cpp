#include "builders/Builders.h"

#include "editor/VelmarkView.h"

void AttachBuilders(CVelmarkView&) {}
