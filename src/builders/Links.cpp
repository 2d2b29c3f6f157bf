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

BuiltTags HypertextLinkTags(CVelmarkView& view, const CHypertextLinkDlg& dlg) {
    CString strOpen = "<A" + LinkAttributes(view, dlg);
    // The HTML 3 layout's shape, after REV, in the quoted form the image-map areas use; the head LINK
    // takes no shape.
    if (dlg.IsExpanded())
        strOpen += QuotedAttribute("SHAPE", dlg.m_strShape);
    return {strOpen + ">", "</A>"};
}

BuiltTags LinkTags(CVelmarkView& view, const CHypertextLinkDlg& dlg) {
    return {"<LINK" + LinkAttributes(view, dlg) + ">\r\n", {}};
}

BuiltTags HypertextLinkNetscapeTags(CVelmarkView& view, const CHypertextLinkNetscapeDlg& dlg) {
    return {"<A" + LinkAttributes(view, dlg) + QuotedAttribute("TARGET", dlg.m_strTarget) + ">", "</A>"};
}

BuiltTags AnchorTags(CVelmarkView&, const CAnchorDlg& dlg) {
    return {"<A NAME=\"" + dlg.m_strName + "\">", "</A>"};
}

const CommandRow kCommands[] = {
    {ID_HYPERTEXT_LINK, InsertFromDialog<CHypertextLinkDlg, HypertextLinkTags>},
    {ID_LINK, InsertFromDialog<CHypertextLinkDlg, LinkTags>},
    {ID_HYPERTEXT_LINK_NETSCAPE, InsertFromDialog<CHypertextLinkNetscapeDlg, HypertextLinkNetscapeTags>},
    {ID_ANCHOR, InsertFromDialog<CAnchorDlg, AnchorTags>},
};
} // namespace

void AttachLinkCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
