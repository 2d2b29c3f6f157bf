/*
 * Turns the answers of the link dialogs into the tags put around the selection. Each command pairs
 * an insert and an edit function made from the same dialog class and tag builder, so a change to a
 * builder shows in both. The same table is registered at start-up and later attached to each view.
 */
#include "builders/Links.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/LinksDlg.h"
#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"

namespace {
BuiltTags HypertextLinkTags(CVelmarkView& view, const CHypertextLinkDlg& dlg) {
    return {"<A" + WriteAttributes(view, dlg) + ">", "</A>"};
}

// Shares the hypertext link's dialog and filters its attributes by control. LINK is an empty
// element, so the closing part stays empty and a line break follows the tag.
BuiltTags LinkTags(CVelmarkView& view, const CHypertextLinkDlg& dlg) {
    // The head LINK takes no shape.
    return {"<LINK" +
                WriteAttributes(view, dlg,
                                [](UINT nControl) { return nControl != IDD_HYPERTEXT_LINK::IDC_SHAPE; }) +
                ">\r\n",
            {}};
}

BuiltTags HypertextLinkNetscapeTags(CVelmarkView& view, const CHypertextLinkNetscapeDlg& dlg) {
    return {"<A" + WriteAttributes(view, dlg) + ">", "</A>"};
}

BuiltTags AnchorTags(CVelmarkView& view, const CAnchorDlg& dlg) {
    return {"<A" + WriteAttributes(view, dlg) + ">", "</A>"};
}

// The table must stay above its registration, because objects in one source file are initialised
// from top to bottom.
const CommandRow kCommands[] = {
    {ID_HYPERTEXT_LINK, InsertFromDialog<CHypertextLinkDlg, HypertextLinkTags>,
     EditFromDialog<CHypertextLinkDlg, HypertextLinkTags>},
    {ID_LINK, InsertFromDialog<CHypertextLinkDlg, LinkTags>,
     WithoutRowAttributes(EditFromDialog<CHypertextLinkDlg, LinkTags>)},
    {ID_HYPERTEXT_LINK_NETSCAPE, InsertFromDialog<CHypertextLinkNetscapeDlg, HypertextLinkNetscapeTags>,
     EditFromDialog<CHypertextLinkNetscapeDlg, HypertextLinkNetscapeTags>},
    {ID_ANCHOR, InsertFromDialog<CAnchorDlg, AnchorTags>, EditFromDialog<CAnchorDlg, AnchorTags>},
};
// The editors are known from the start, before any view exists: the element catalogue reads what
// their dialogs write.
[[maybe_unused]] const bool kCommandsRegistered = RegisterTagEditors(kCommands);
} // namespace

void AttachLinkCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
