/*
 * Turns the values of three list dialogs into UL, OL and LI markup. Each command pairs one dialog
 * class with one tag builder, and the same pair serves both inserting a tag and editing one. The
 * command table is used twice: to register the editors at start-up and to attach the commands to a
 * view.
 */
#include "builders/NetscapeLists.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/NetscapeListsDlg.h"
#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"
#include "resources/ids/NetscapeLists.h"

namespace {
BuiltTags UnorderedListNetscapeTags(CVelmarkView& view, const CUnorderedListNetscapeDlg& dlg) {
    return {"<UL" + WriteAttributes(view, dlg) + ">\r\n", "</UL>\r\n"};
}

BuiltTags OrderedListNetscapeTags(CVelmarkView& view, const COrderedListNetscapeDlg& dlg) {
    return {"<OL" + WriteAttributes(view, dlg) + ">\r\n", "</OL>\r\n"};
}

// The end tag is empty and no line break follows, so the item's text carries on right behind the
// start tag.
BuiltTags ListItemNetscapeTags(CVelmarkView& view, const CListItemNetscapeDlg& dlg) {
    return {"<LI" + WriteAttributes(view, dlg) + ">", {}};
}

// Has to stay above kCommandsRegistered, whose initialiser reads it: objects in one file are
// initialised in order of definition.
const CommandRow kCommands[] = {
    {ID_UNORDERED_LIST_NETSCAPE, InsertFromDialog<CUnorderedListNetscapeDlg, UnorderedListNetscapeTags>,
     EditFromDialog<CUnorderedListNetscapeDlg, UnorderedListNetscapeTags>},
    {ID_ORDERED_LIST_NETSCAPE, InsertFromDialog<COrderedListNetscapeDlg, OrderedListNetscapeTags>,
     EditFromDialog<COrderedListNetscapeDlg, OrderedListNetscapeTags>},
    {ID_LIST_ITEM_NETSCAPE, InsertFromDialog<CListItemNetscapeDlg, ListItemNetscapeTags>,
     EditFromDialog<CListItemNetscapeDlg, ListItemNetscapeTags>},
};
// The editors are known from the start, before any view exists: the element catalogue reads what
// their dialogs write.
[[maybe_unused]] const bool kCommandsRegistered = RegisterTagEditors(kCommands);
} // namespace

void AttachNetscapeListCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
