#include "builders/Breaks.h"

#include "builders/BreaksDlg.h"
#include "builders/BuilderSupport.h"
#include "builders/ClearType.h"
#include "builders/CommandTable.h"
#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"
#include "resources/ids/Breaks.h"

namespace {
BuiltTags HorizontalRuleTags(CVelmarkView& view, const CHorizontalRuleDlg& dlg) {
    return {"<HR" + WriteAttributes(view, dlg) + ">", {}};
}

BuiltTags SpotTags(CVelmarkView& view, const CSpotDlg& dlg) {
    return {"<SPOT" + WriteAttributes(view, dlg) + ">", {}};
}

BuiltTags DivisionTags(CVelmarkView& view, const CDivisionDlg& dlg) {
    return {"<DIV" + WriteAttributes(view, dlg) + ">\r\n", "</DIV>"};
}

BuiltTags TabTags(CVelmarkView& view, const CTabDlg& dlg) {
    // "<TAB " keeps its blank, so the first attribute stands two blanks after the tag name.
    return {"<TAB " + WriteAttributes(view, dlg) + ">\r\n", {}};
}

BuiltTags NoteTags(CVelmarkView& view, const CNoteDlg& dlg) {
    return {"<NOTE" + WriteAttributes(view, dlg) + ">\r\n", "</NOTE>"};
}

constexpr CommandRow kCommands[] = {
    {ID_HORIZONTAL_RULE, InsertFromDialog<CHorizontalRuleDlg, HorizontalRuleTags>,
     EditFromDialog<CHorizontalRuleDlg, HorizontalRuleTags>},
    {ID_SPOT, InsertFromDialog<CSpotDlg, SpotTags>, EditFromDialog<CSpotDlg, SpotTags>},
    {ID_DIVISION, InsertFromDialog<CDivisionDlg, DivisionTags>, EditFromDialog<CDivisionDlg, DivisionTags>},
    {ID_TAB, InsertFromDialog<CTabDlg, TabTags>, EditFromDialog<CTabDlg, TabTags>},
    {ID_NOTE, InsertFromDialog<CNoteDlg, NoteTags>, EditFromDialog<CNoteDlg, NoteTags>},
};
// The line break has CLEAR alone, as the definition term and item have.
const TagCommandRow kClearTags[] = {
    {ID_LINE_BREAK, InsertTagFromDialog<CClearTypeDlg>, "BR", "", EditTagFromDialog<CClearTypeDlg>},
};
// The editors are known from the start, before any view exists: the element catalogue reads what
// their dialogs write.
[[maybe_unused]] const bool kCommandsRegistered = RegisterTagEditors(kCommands);
[[maybe_unused]] const bool kClearTagsRegistered = RegisterTagEditors(kClearTags);
} // namespace

void AttachBreakCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
    AttachCommandTable(view, kClearTags);
}
