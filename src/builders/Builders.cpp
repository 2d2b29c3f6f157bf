#include "builders/Builders.h"

#include "builders/Headings.h"
#include "builders/Links.h"
#include "builders/Lists.h"
#include "builders/Structure.h"

#include "editor/VelmarkView.h"

void AttachBuilders(CVelmarkView& view) {
    AttachStructureCommands(view);
    AttachLinkCommands(view);
    AttachListCommands(view);
    AttachHeadingCommands(view);
}
