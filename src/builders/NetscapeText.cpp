#include "builders/NetscapeText.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/NetscapeTextDlg.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"
#include "resources/ids/NetscapeText.h"

namespace {
BuiltTags BodyNetscapeTags(CVelmarkView& view, const CBodyNetscapeDlg& dlg) {
    // The attribute order is not the dialog's exchange order.
    CString strOpen = "<BODY" + LinkAttribute(view, "BACKGROUND", dlg.m_strBackground);
    strOpen += ColourAttribute("BGCOLOR", dlg.m_strBgColour) + ColourAttribute("TEXT", dlg.m_strTextColour) +
               ColourAttribute("LINK", dlg.m_strLinkColour) + ColourAttribute("VLINK", dlg.m_strVLinkColour) +
               ColourAttribute("ALINK", dlg.m_strALinkColour);
    return {strOpen + ">\r\n", "</BODY>\r\n"};
}

BuiltTags LineBreakNetscapeTags(CVelmarkView&, const CLineBreakNetscapeDlg& dlg) {
    return {"<BR" + BareAttribute("CLEAR", dlg.m_strClear) + ">", {}};
}

BuiltTags HorizontalRuleNetscapeTags(CVelmarkView&, const CHorizontalRuleNetscapeDlg& dlg) {
    const CString strOpen = "<HR" + BareAttribute("ALIGN", dlg.m_strAlign) +
                            WidthAttribute(dlg.m_strWidth, dlg.m_bPercent) +
                            BareAttribute("SIZE", dlg.m_strSize) + FlagAttribute("NOSHADE", dlg.m_bNoShade);
    // This rule, unlike the HTML 3 one, ends its line.
    return {strOpen + ">\r\n", {}};
}

BuiltTags FontNetscapeTags(CVelmarkView&, const CFontNetscapeDlg& dlg) {
    return {"<FONT" + FontSizeAttribute(dlg.m_strSize, dlg.m_nSizeType) +
                ColourAttribute("COLOR", dlg.m_strColour) + ">",
            "</FONT>"};
}

BuiltTags BaseFontTags(CVelmarkView&, const CBaseFontDlg& dlg) {
    // The dialog refuses an empty size.
    return {"<BASEFONT SIZE=" + dlg.m_strSize + ">", {}};
}

// The paragraph and the division: an aligned start tag on its own line, and the given closing text.
void InsertAlignedBlock(CVelmarkView& view, const char* pszTag, const CString& strClose) {
    CParagraphDivisionNetscapeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view, CString("<") + pszTag + BareAttribute("ALIGN", dlg.m_strAlign) + ">\r\n", strClose);
}

void OnParagraphNetscape(CVelmarkView& view) {
    InsertAlignedBlock(view, "P", {});
}

void OnDivisionNetscape(CVelmarkView& view) {
    InsertAlignedBlock(view, "DIV", "</DIV>");
}

const CommandRow kCommands[] = {
    {ID_BODY_NETSCAPE, InsertFromDialog<CBodyNetscapeDlg, BodyNetscapeTags>},
    {ID_LINE_BREAK_NETSCAPE, InsertFromDialog<CLineBreakNetscapeDlg, LineBreakNetscapeTags>},
    {ID_HORIZONTAL_RULE_NETSCAPE, InsertFromDialog<CHorizontalRuleNetscapeDlg, HorizontalRuleNetscapeTags>},
    {ID_PARAGRAPH_NETSCAPE, OnParagraphNetscape},
    {ID_DIVISION_NETSCAPE, OnDivisionNetscape},
    {ID_BASE_FONT, InsertFromDialog<CBaseFontDlg, BaseFontTags>},
    {ID_FONT_NETSCAPE, InsertFromDialog<CFontNetscapeDlg, FontNetscapeTags>},
};
} // namespace

void AttachNetscapeTextCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
