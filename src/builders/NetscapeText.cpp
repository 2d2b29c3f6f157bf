#include "builders/NetscapeText.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/NetscapeTextDlg.h"
#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"
#include "resources/ids/NetscapeText.h"

namespace {
BuiltTags BodyNetscapeTags(CVelmarkView& view, const CBodyNetscapeDlg& dlg) {
    return {"<BODY" + WriteAttributes(view, dlg) + ">\r\n", "</BODY>\r\n"};
}

BuiltTags LineBreakNetscapeTags(CVelmarkView& view, const CLineBreakNetscapeDlg& dlg) {
    return {"<BR" + WriteAttributes(view, dlg) + ">", {}};
}

BuiltTags HorizontalRuleNetscapeTags(CVelmarkView& view, const CHorizontalRuleNetscapeDlg& dlg) {
    // This rule, unlike the HTML 3 one, ends its line.
    return {"<HR" + WriteAttributes(view, dlg) + ">\r\n", {}};
}

BuiltTags FontNetscapeTags(CVelmarkView& view, const CFontNetscapeDlg& dlg) {
    return {"<FONT" + WriteAttributes(view, dlg) + ">", "</FONT>"};
}

BuiltTags BaseFontTags(CVelmarkView& view, const CBaseFontDlg& dlg) {
    // The dialog refuses an empty size.
    return {"<BASEFONT" + WriteAttributes(view, dlg) + ">", {}};
}

// The paragraph and the division: an aligned start tag on its own line, and the given closing text.
void InsertAlignedBlock(CVelmarkView& view, const char* pszTag, const CString& strClose) {
    CParagraphDivisionNetscapeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view, BuiltTags(CString("<") + pszTag + WriteAttributes(view, dlg) + ">\r\n", strClose));
}

void OnParagraphNetscape(CVelmarkView& view) {
    InsertAlignedBlock(view, "P", {});
}

void OnDivisionNetscape(CVelmarkView& view) {
    InsertAlignedBlock(view, "DIV", "</DIV>");
}

const CommandRow kCommands[] = {
    {ID_BODY_NETSCAPE, InsertFromDialog<CBodyNetscapeDlg, BodyNetscapeTags>,
     EditFromDialog<CBodyNetscapeDlg, BodyNetscapeTags>},
    {ID_LINE_BREAK_NETSCAPE, InsertFromDialog<CLineBreakNetscapeDlg, LineBreakNetscapeTags>,
     EditFromDialog<CLineBreakNetscapeDlg, LineBreakNetscapeTags>},
    {ID_HORIZONTAL_RULE_NETSCAPE, InsertFromDialog<CHorizontalRuleNetscapeDlg, HorizontalRuleNetscapeTags>,
     EditFromDialog<CHorizontalRuleNetscapeDlg, HorizontalRuleNetscapeTags>},
    {ID_PARAGRAPH_NETSCAPE, OnParagraphNetscape},
    {ID_DIVISION_NETSCAPE, OnDivisionNetscape},
    {ID_BASE_FONT, InsertFromDialog<CBaseFontDlg, BaseFontTags>, EditFromDialog<CBaseFontDlg, BaseFontTags>},
    {ID_FONT_NETSCAPE, InsertFromDialog<CFontNetscapeDlg, FontNetscapeTags>,
     EditFromDialog<CFontNetscapeDlg, FontNetscapeTags>},
};
} // namespace

void AttachNetscapeTextCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
