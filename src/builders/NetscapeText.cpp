#include "builders/NetscapeText.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/NetscapeTextDlg.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"
#include "resources/ids/NetscapeText.h"

namespace {
void OnBodyNetscape(CVelmarkView& view) {
    CBodyNetscapeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    // The attribute order is not the dialog's exchange order.
    CString strOpen = "<BODY" + LinkAttribute(view, "BACKGROUND", dlg.m_strBackground);
    strOpen += ColourAttribute("BGCOLOR", dlg.m_strBgColour) + ColourAttribute("TEXT", dlg.m_strTextColour) +
               ColourAttribute("LINK", dlg.m_strLinkColour) + ColourAttribute("VLINK", dlg.m_strVLinkColour) +
               ColourAttribute("ALINK", dlg.m_strALinkColour);
    InsertBuiltTags(view, strOpen + ">\r\n", "</BODY>\r\n");
}

void OnLineBreakNetscape(CVelmarkView& view) {
    CLineBreakNetscapeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view, "<BR" + BareAttribute("CLEAR", dlg.m_strClear) + ">", {});
}

void OnHorizontalRuleNetscape(CVelmarkView& view) {
    CHorizontalRuleNetscapeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    const CString strOpen = "<HR" + BareAttribute("ALIGN", dlg.m_strAlign) +
                            WidthAttribute(dlg.m_strWidth, dlg.m_bPercent) +
                            BareAttribute("SIZE", dlg.m_strSize) + FlagAttribute("NOSHADE", dlg.m_bNoShade);
    // This rule, unlike the HTML 3 one, ends its line.
    InsertBuiltTags(view, strOpen + ">\r\n", {});
}

void OnFontNetscape(CVelmarkView& view) {
    CFontNetscapeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view,
                    "<FONT" + FontSizeAttribute(dlg.m_strSize, dlg.m_nSizeType) +
                        ColourAttribute("COLOR", dlg.m_strColour) + ">",
                    "</FONT>");
}

void OnBaseFont(CVelmarkView& view) {
    CBaseFontDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    // The dialog refuses an empty size.
    InsertBuiltTags(view, "<BASEFONT SIZE=" + dlg.m_strSize + ">", {});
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
    {ID_BODY_NETSCAPE, OnBodyNetscape},
    {ID_LINE_BREAK_NETSCAPE, OnLineBreakNetscape},
    {ID_HORIZONTAL_RULE_NETSCAPE, OnHorizontalRuleNetscape},
    {ID_PARAGRAPH_NETSCAPE, OnParagraphNetscape},
    {ID_DIVISION_NETSCAPE, OnDivisionNetscape},
    {ID_BASE_FONT, OnBaseFont},
    {ID_FONT_NETSCAPE, OnFontNetscape},
};
} // namespace

void AttachNetscapeTextCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
