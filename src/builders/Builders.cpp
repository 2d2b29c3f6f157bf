/*
 * Gathers the builder families behind one call, so that whoever creates a view need not know them
 * one by one. Each Attach function gets the same view and adds its own family's handlers.
 */
#include "builders/Builders.h"
#include "builders/TagEditing.h"

#include "builders/Breaks.h"
#include "builders/ExtensionImages.h"
#include "builders/Forms.h"
#include "builders/Frames.h"
#include "builders/HeadElements.h"
#include "builders/Headings.h"
#include "builders/ImageMaps.h"
#include "builders/Images.h"
#include "builders/Links.h"
#include "builders/Lists.h"
#include "builders/MicrosoftTables.h"
#include "builders/MicrosoftText.h"
#include "builders/NetscapeLists.h"
#include "builders/NetscapeTables.h"
#include "builders/NetscapeText.h"
#include "builders/Structure.h"
#include "builders/Tables3.h"

#include "editor/VelmarkView.h"

// A new family needs its line here: registering its editors at program start does not attach its
// commands to a view. Handlers attached through AttachCommandTable hold the view by reference, so
// they must not be run after it is gone.
void AttachBuilders(CVelmarkView& view) {
    AttachStructureCommands(view);
    AttachLinkCommands(view);
    AttachListCommands(view);
    AttachHeadingCommands(view);
    AttachImageCommands(view);
    AttachFormCommands(view);
    AttachTable3Commands(view);
    AttachNetscapeTextCommands(view);
    AttachNetscapeListCommands(view);
    AttachNetscapeTableCommands(view);
    AttachExtensionImageCommands(view);
    AttachFrameCommands(view);
    AttachBreakCommands(view);
    AttachHeadElementCommands(view);
    AttachImageMapCommands(view);
    AttachMicrosoftTextCommands(view);
    AttachMicrosoftTableCommands(view);
    AttachTagEditing(view);
}
