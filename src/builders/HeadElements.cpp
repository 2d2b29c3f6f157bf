#include "builders/HeadElements.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/HeadElementsDlg.h"
#include "editor/VelmarkView.h"
#include "resources/ids/HeadElements.h"

namespace {
BuiltTags IsIndexTags(CVelmarkView& view, const CIsIndexDlg& dlg) {
    CString strOpen = "<ISINDEX";
    if (dlg.IsExpanded())
        strOpen += QuotedAttribute("PROMPT", dlg.m_strPrompt) + LinkAttribute(view, "HREF", dlg.m_strHref);
    return {strOpen + ">", {}};
}

BuiltTags IsIndexNetscapeTags(CVelmarkView&, const CIsIndexNetscapeDlg& dlg) {
    return {"<ISINDEX" + QuotedAttribute("PROMPT", dlg.m_strPrompt) + ">", {}};
}

BuiltTags BaseTags(CVelmarkView& view, const CBaseDlg& dlg) {
    return {"<BASE" + ConvertedAttribute(view, "HREF", dlg.m_strHref) + ">", {}};
}

BuiltTags BaseNetscapeTags(CVelmarkView& view, const CBaseNetscapeDlg& dlg) {
    return {"<BASE" + ConvertedAttribute(view, "HREF", dlg.m_strHref) +
                QuotedAttribute("TARGET", dlg.m_strTarget) + ">",
            {}};
}

BuiltTags MetaTags(CVelmarkView&, const CMetaDlg& dlg) {
    // CONTENT first, whatever the order of the fields in the dialog.
    return {"<META CONTENT=\"" + dlg.m_strContent + "\"" + QuotedAttribute("HTTP-EQUIV", dlg.m_strHttpEquiv) +
                QuotedAttribute("NAME", dlg.m_strName) + ">",
            {}};
}

BuiltTags RangeTags(CVelmarkView&, const CRangeDlg& dlg) {
    // This CLASS has a blank before its equals sign, unlike the attribute group's.
    return {"<RANGE FROM=\"" + dlg.m_strFrom + "\" TO=\"" + dlg.m_strTo + "\"" +
                QuotedAttribute("CLASS ", dlg.m_strClass) + ">",
            {}};
}

void OnStyle(CVelmarkView& view) {
    CStyleDlg dlg;
    // Confirmed with no notation chosen, the command does nothing and says nothing.
    if (dlg.DoModal() != IDOK || dlg.m_strNotation.empty())
        return;
    InsertBuiltTags(view, "<STYLE NOTATION=\"" + dlg.m_strNotation + "\">", "</STYLE>");
}

constexpr CommandRow kCommands[] = {
    {ID_ISINDEX, InsertFromDialog<CIsIndexDlg, IsIndexTags>},
    {ID_ISINDEX_NETSCAPE, InsertFromDialog<CIsIndexNetscapeDlg, IsIndexNetscapeTags>},
    {ID_BASE, InsertFromDialog<CBaseDlg, BaseTags>},
    {ID_BASE_NETSCAPE, InsertFromDialog<CBaseNetscapeDlg, BaseNetscapeTags>},
    {ID_META, InsertFromDialog<CMetaDlg, MetaTags>},
    {ID_RANGE, InsertFromDialog<CRangeDlg, RangeTags>},
    {ID_STYLE, OnStyle},
};
} // namespace

void AttachHeadElementCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
