#include "builders/HeadElements.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/HeadElementsDlg.h"
#include "editor/VelmarkView.h"
#include "resources/ids/HeadElements.h"

namespace {
void OnIsIndex(CVelmarkView& view) {
    CIsIndexDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    CString strOpen = "<ISINDEX";
    if (dlg.IsExpanded())
        strOpen += QuotedAttribute("PROMPT", dlg.m_strPrompt) + LinkAttribute(view, "HREF", dlg.m_strHref);
    InsertBuiltTags(view, strOpen + ">", {});
}

void OnIsIndexNetscape(CVelmarkView& view) {
    CIsIndexNetscapeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view, "<ISINDEX" + QuotedAttribute("PROMPT", dlg.m_strPrompt) + ">", {});
}

void OnBase(CVelmarkView& view) {
    CBaseDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view, "<BASE" + ConvertedAttribute(view, "HREF", dlg.m_strHref) + ">", {});
}

void OnBaseNetscape(CVelmarkView& view) {
    CBaseNetscapeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view,
                    "<BASE" + ConvertedAttribute(view, "HREF", dlg.m_strHref) +
                        QuotedAttribute("TARGET", dlg.m_strTarget) + ">",
                    {});
}

void OnMeta(CVelmarkView& view) {
    CMetaDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    // CONTENT first, whatever the order of the fields in the dialog.
    InsertBuiltTags(view,
                    "<META CONTENT=\"" + dlg.m_strContent + "\"" +
                        QuotedAttribute("HTTP-EQUIV", dlg.m_strHttpEquiv) +
                        QuotedAttribute("NAME", dlg.m_strName) + ">",
                    {});
}

void OnRange(CVelmarkView& view) {
    CRangeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    // This CLASS has a blank before its equals sign, unlike the attribute group's.
    InsertBuiltTags(view,
                    "<RANGE FROM=\"" + dlg.m_strFrom + "\" TO=\"" + dlg.m_strTo + "\"" +
                        QuotedAttribute("CLASS ", dlg.m_strClass) + ">",
                    {});
}

void OnStyle(CVelmarkView& view) {
    CStyleDlg dlg;
    // Confirmed with no notation chosen, the command does nothing and says nothing.
    if (dlg.DoModal() != IDOK || dlg.m_strNotation.empty())
        return;
    InsertBuiltTags(view, "<STYLE NOTATION=\"" + dlg.m_strNotation + "\">", "</STYLE>");
}

constexpr CommandRow kCommands[] = {
    {ID_ISINDEX, OnIsIndex}, {ID_ISINDEX_NETSCAPE, OnIsIndexNetscape},
    {ID_BASE, OnBase},       {ID_BASE_NETSCAPE, OnBaseNetscape},
    {ID_META, OnMeta},       {ID_RANGE, OnRange},
    {ID_STYLE, OnStyle},
};
} // namespace

void AttachHeadElementCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
