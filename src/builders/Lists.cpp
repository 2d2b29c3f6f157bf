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
    InsertBuiltTags(view, CString("<") + pszTag + FlagAttribute("COMPACT", dlg.m_bCompact) + ">\r\n",
                    CString("</") + pszTag + ">\r\n");
}

BuiltTags UnorderedListTags(CVelmarkView& view, const CUnorderedListDlg& dlg) {
    CString strOpen = "<UL" + FlagAttribute("COMPACT", dlg.m_bCompact);
    if (dlg.IsExpanded())
        strOpen += LinkAttribute(view, "SRC", dlg.m_strSrc) + QuotedAttribute("DINGBAT", dlg.m_strDingbat) +
                   BareAttribute("WRAP", dlg.m_strWrap) + FlagAttribute("PLAIN", dlg.m_bPlain) +
                   ClearAttribute(view, dlg) + LeadingElement("LH", dlg.m_strListHeading);
    return {strOpen + ">\r\n", "</UL>\r\n"};
}

BuiltTags OrderedListTags(CVelmarkView& view, const COrderedListDlg& dlg) {
    CString strOpen = "<OL" + FlagAttribute("COMPACT", dlg.m_bCompact);
    if (dlg.IsExpanded())
        strOpen += FlagAttribute("CONTINUE", dlg.m_bContinue) + BareAttribute("SEQNUM", dlg.m_strSeqNum) +
                   ClearAttribute(view, dlg) + LeadingElement("LH", dlg.m_strListHeading);
    return {strOpen + ">\r\n", "</OL>\r\n"};
}

void OnDirectory(CVelmarkView& view) {
    InsertDirMenu(view, "DIR");
}

void OnMenuList(CVelmarkView& view) {
    InsertDirMenu(view, "MENU");
}

BuiltTags ListItemTags(CVelmarkView& view, const CListItemDlg& dlg) {
    CString strOpen = "<LI";
    if (dlg.IsExpanded())
        strOpen += LinkAttribute(view, "SRC", dlg.m_strSrc) + QuotedAttribute("DINGBAT", dlg.m_strDingbat) +
                   BareAttribute("SKIP", dlg.m_strSkip) + ClearAttribute(view, dlg);
    // A list item has no end tag.
    return {strOpen + ">", {}};
}

BuiltTags DefinitionListTags(CVelmarkView& view, const CDefinitionListDlg& dlg) {
    CString strOpen = "<DL" + FlagAttribute("COMPACT", dlg.m_bCompact);
    if (dlg.IsExpanded())
        strOpen += ClearAttribute(view, dlg);
    return {strOpen + ">\r\n", "</DL>\r\n"};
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
