#include "builders/Lists.h"

#include "builders/BuilderSupport.h"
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

// Definition term or item: a start tag only, with CLEAR in the HTML 3 layout.
void InsertDefinitionPart(CVelmarkView& view, const char* pszTag) {
    CClearTypeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    CString strOpen = CString("<") + pszTag;
    if (dlg.IsExpanded())
        strOpen += ClearAttribute(view, dlg);
    InsertBuiltTags(view, strOpen + ">", {});
}
} // namespace

void OnUnorderedList(CVelmarkView& view) {
    CUnorderedListDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    CString strOpen = "<UL" + FlagAttribute("COMPACT", dlg.m_bCompact);
    if (dlg.IsExpanded())
        strOpen += LinkAttribute(view, "SRC", dlg.m_strSrc) + QuotedAttribute("DINGBAT", dlg.m_strDingbat) +
                   BareAttribute("WRAP", dlg.m_strWrap) + FlagAttribute("PLAIN", dlg.m_bPlain) +
                   ClearAttribute(view, dlg) + LeadingElement("LH", dlg.m_strListHeading);
    InsertBuiltTags(view, strOpen + ">\r\n", "</UL>\r\n");
}

void OnOrderedList(CVelmarkView& view) {
    COrderedListDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    CString strOpen = "<OL" + FlagAttribute("COMPACT", dlg.m_bCompact);
    if (dlg.IsExpanded())
        strOpen += FlagAttribute("CONTINUE", dlg.m_bContinue) + BareAttribute("SEQNUM", dlg.m_strSeqNum) +
                   ClearAttribute(view, dlg) + LeadingElement("LH", dlg.m_strListHeading);
    InsertBuiltTags(view, strOpen + ">\r\n", "</OL>\r\n");
}

void OnDirectory(CVelmarkView& view) {
    InsertDirMenu(view, "DIR");
}

void OnMenuList(CVelmarkView& view) {
    InsertDirMenu(view, "MENU");
}

void OnListItem(CVelmarkView& view) {
    CListItemDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    CString strOpen = "<LI";
    if (dlg.IsExpanded())
        strOpen += LinkAttribute(view, "SRC", dlg.m_strSrc) + QuotedAttribute("DINGBAT", dlg.m_strDingbat) +
                   BareAttribute("SKIP", dlg.m_strSkip) + ClearAttribute(view, dlg);
    // A list item has no end tag.
    InsertBuiltTags(view, strOpen + ">", {});
}

void OnDefinitionList(CVelmarkView& view) {
    CDefinitionListDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    CString strOpen = "<DL" + FlagAttribute("COMPACT", dlg.m_bCompact);
    if (dlg.IsExpanded())
        strOpen += ClearAttribute(view, dlg);
    InsertBuiltTags(view, strOpen + ">\r\n", "</DL>\r\n");
}

void OnDefinitionTerm(CVelmarkView& view) {
    InsertDefinitionPart(view, "DT");
}

void OnDefinitionItem(CVelmarkView& view) {
    InsertDefinitionPart(view, "DD");
}

void AttachListCommands(CVelmarkView& view) {
    view.OnCommand(32785, [&view] { OnUnorderedList(view); });
    view.OnCommand(32786, [&view] { OnOrderedList(view); });
    view.OnCommand(32787, [&view] { OnDirectory(view); });
    view.OnCommand(32788, [&view] { OnMenuList(view); });
    view.OnCommand(32784, [&view] { OnListItem(view); });
    view.OnCommand(32789, [&view] { OnDefinitionList(view); });
    view.OnCommand(32790, [&view] { OnDefinitionTerm(view); });
    view.OnCommand(32872, [&view] { OnDefinitionItem(view); });
}
