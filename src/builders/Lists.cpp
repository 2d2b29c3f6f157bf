#include "builders/Lists.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/ListsDlg.h"
#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"

namespace {
void InsertDirMenu(CVelmarkView& view, const char* pszTag, const char* pszClose) {
    CDirMenuDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view, BuiltTags(CString("<") + pszTag + WriteAttributes(view, dlg) + ">\r\n", pszClose));
}

BuiltTags UnorderedListTags(CVelmarkView& view, const CUnorderedListDlg& dlg) {
    return {"<UL" + WriteAttributes(view, dlg) + ">\r\n", "</UL>\r\n"};
}

BuiltTags OrderedListTags(CVelmarkView& view, const COrderedListDlg& dlg) {
    return {"<OL" + WriteAttributes(view, dlg) + ">\r\n", "</OL>\r\n"};
}

BuiltTags ListItemTags(CVelmarkView& view, const CListItemDlg& dlg) {
    // A list item has no end tag.
    return {"<LI" + WriteAttributes(view, dlg) + ">", {}};
}

BuiltTags DefinitionListTags(CVelmarkView& view, const CDefinitionListDlg& dlg) {
    return {"<DL" + WriteAttributes(view, dlg) + ">\r\n", "</DL>\r\n"};
}

const CommandRow kCommands[] = {
    {ID_UNORDERED_LIST, InsertFromDialog<CUnorderedListDlg, UnorderedListTags>,
     EditFromDialog<CUnorderedListDlg, UnorderedListTags>},
    {ID_ORDERED_LIST, InsertFromDialog<COrderedListDlg, OrderedListTags>,
     EditFromDialog<COrderedListDlg, OrderedListTags>},
    {ID_LIST_ITEM, InsertFromDialog<CListItemDlg, ListItemTags>, EditFromDialog<CListItemDlg, ListItemTags>},
    {ID_DEFINITION_LIST, InsertFromDialog<CDefinitionListDlg, DefinitionListTags>,
     EditFromDialog<CDefinitionListDlg, DefinitionListTags>},
};

// The directory and menu lists share their dialog; the definition term and item have CLEAR alone, and
// no end tag.
const TagCommandRow kTags[] = {
    {ID_DIRECTORY, InsertDirMenu, "DIR", "</DIR>\r\n", EditTagFromDialog<CDirMenuDlg>},
    {ID_MENU_LIST, InsertDirMenu, "MENU", "</MENU>\r\n", EditTagFromDialog<CDirMenuDlg>},
    {ID_DEFINITION_TERM, InsertTagFromDialog<CClearTypeDlg>, "DT", "", EditTagFromDialog<CClearTypeDlg>},
    {ID_DEFINITION_ITEM, InsertTagFromDialog<CClearTypeDlg>, "DD", "", EditTagFromDialog<CClearTypeDlg>},
};
// The editors are known from the start, before any view exists: the element catalogue reads what
// their dialogs write.
[[maybe_unused]] const bool kCommandsRegistered = RegisterTagEditors(kCommands);
[[maybe_unused]] const bool kTagsRegistered = RegisterTagEditors(kTags);
} // namespace

void AttachListCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
    AttachCommandTable(view, kTags);
}
