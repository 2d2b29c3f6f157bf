#include "builders/Lists.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/ListsDlg.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"

namespace {
void InsertDirMenu(CVelmarkView& view, const char* pszTag) {
    CDirMenuDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view, BuiltTags(CString("<") + pszTag + WriteAttributes(view, dlg) + ">\r\n",
                                    CString("</") + pszTag + ">\r\n"));
}

BuiltTags UnorderedListTags(CVelmarkView& view, const CUnorderedListDlg& dlg) {
    return {"<UL" + WriteAttributes(view, dlg) + ">\r\n", "</UL>\r\n"};
}

BuiltTags OrderedListTags(CVelmarkView& view, const COrderedListDlg& dlg) {
    return {"<OL" + WriteAttributes(view, dlg) + ">\r\n", "</OL>\r\n"};
}

void OnDirectory(CVelmarkView& view) {
    InsertDirMenu(view, "DIR");
}

void OnMenuList(CVelmarkView& view) {
    InsertDirMenu(view, "MENU");
}

BuiltTags ListItemTags(CVelmarkView& view, const CListItemDlg& dlg) {
    // A list item has no end tag.
    return {"<LI" + WriteAttributes(view, dlg) + ">", {}};
}

BuiltTags DefinitionListTags(CVelmarkView& view, const CDefinitionListDlg& dlg) {
    return {"<DL" + WriteAttributes(view, dlg) + ">\r\n", "</DL>\r\n"};
}

void OnDefinitionTerm(CVelmarkView& view) {
    InsertClearTypeTag(view, "DT");
}

void OnDefinitionItem(CVelmarkView& view) {
    InsertClearTypeTag(view, "DD");
}

const CommandRow kCommands[] = {
    {ID_UNORDERED_LIST, InsertFromDialog<CUnorderedListDlg, UnorderedListTags>},
    {ID_ORDERED_LIST, InsertFromDialog<COrderedListDlg, OrderedListTags>},
    {ID_DIRECTORY, OnDirectory},
    {ID_MENU_LIST, OnMenuList},
    {ID_LIST_ITEM, InsertFromDialog<CListItemDlg, ListItemTags>},
    {ID_DEFINITION_LIST, InsertFromDialog<CDefinitionListDlg, DefinitionListTags>},
    {ID_DEFINITION_TERM, OnDefinitionTerm},
    {ID_DEFINITION_ITEM, OnDefinitionItem},
};
} // namespace

void AttachListCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
