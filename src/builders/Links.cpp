#include "builders/Links.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/LinksDlg.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"

namespace {
// The attributes every link shares, in their fixed order: HREF (the converted target, never empty:
// the dialog requires it), NAME, TITLE, then REL and REV written bare.
CString LinkAttributes(CVelmarkView& view, const CLinkFields& dlg) {
    return LinkAttribute(view, "HREF", dlg.m_strHref) + QuotedAttribute("NAME", dlg.m_strName) +
           QuotedAttribute("TITLE", dlg.m_strTitle) + BareAttribute("REL", dlg.m_strRel) +
           BareAttribute("REV", dlg.m_strRev);
}

void OnHypertextLink(CVelmarkView& view) {
    CHypertextLinkDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    CString strOpen = "<A" + LinkAttributes(view, dlg);
    // The HTML 3 layout's shape, after REV, in the quoted form the image-map areas use; the head LINK
    // takes no shape.
    if (dlg.IsExpanded())
        strOpen += QuotedAttribute("SHAPE", dlg.m_strShape);
    InsertBuiltTags(view, strOpen + ">", "</A>");
}

void OnLink(CVelmarkView& view) {
    CHypertextLinkDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view, "<LINK" + LinkAttributes(view, dlg) + ">\r\n", {});
}

void OnHypertextLinkNetscape(CVelmarkView& view) {
    CHypertextLinkNetscapeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view, "<A" + LinkAttributes(view, dlg) + QuotedAttribute("TARGET", dlg.m_strTarget) + ">",
                    "</A>");
}

void OnAnchor(CVelmarkView& view) {
    CAnchorDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view, "<A NAME=\"" + dlg.m_strName + "\">", "</A>");
}

const CommandRow kCommands[] = {
    {ID_HYPERTEXT_LINK, OnHypertextLink},
    {ID_LINK, OnLink},
    {ID_HYPERTEXT_LINK_NETSCAPE, OnHypertextLinkNetscape},
    {ID_ANCHOR, OnAnchor},
};
} // namespace

void AttachLinkCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
