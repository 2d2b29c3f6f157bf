/*
 * Builds the start and end tags for the body, line break, rule, paragraph, division and font
 * commands. A builder puts the dialog's attributes between the tag name and the closing bracket,
 * and decides on the end tag and the line breaks itself. The command table names a dialog and a
 * builder for each command; it registers the editors at start-up and is attached to each view
 * passed in.
 */
#include "builders/NetscapeText.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/NetscapeTextDlg.h"
#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"
#include "resources/ids/NetscapeText.h"

namespace {
// Both tags end their line, so the page content and whatever follows the body each start on a
// fresh line.
BuiltTags BodyNetscapeTags(CVelmarkView& view, const CBodyNetscapeDlg& dlg) {
    return {"<BODY" + WriteAttributes(view, dlg) + ">\r\n", "</BODY>\r\n"};
}

// BR has no end tag, and no line break is added to the source, so typing carries on right behind
// it.
BuiltTags LineBreakNetscapeTags(CVelmarkView& view, const CLineBreakNetscapeDlg& dlg) {
    return {"<BR" + WriteAttributes(view, dlg) + ">", {}};
}

BuiltTags HorizontalRuleNetscapeTags(CVelmarkView& view, const CHorizontalRuleNetscapeDlg& dlg) {
    // This rule, unlike the HTML 3 one, ends its line.
    return {"<HR" + WriteAttributes(view, dlg) + ">\r\n", {}};
}

// FONT wraps a run of text; a line break next to either tag would bring white space into or beside
// that run.
BuiltTags FontNetscapeTags(CVelmarkView& view, const CFontNetscapeDlg& dlg) {
    return {"<FONT" + WriteAttributes(view, dlg) + ">", "</FONT>"};
}

// The size runs from 1 to 7, so a choice of 3 gives SIZE=3. BASEFONT has no end tag.
BuiltTags BaseFontTags(CVelmarkView& view, const CBaseFontDlg& dlg) {
    // The dialog refuses an empty size.
    return {"<BASEFONT" + WriteAttributes(view, dlg) + ">", {}};
}

// The paragraph and the division: an aligned start tag on its own line, and the division's end tag.
BuiltTags ParagraphNetscapeTags(CVelmarkView& view, const CParagraphDivisionNetscapeDlg& dlg) {
    // The end tag stays empty; HTML lets a paragraph go without one.
    return BuiltTags("<P" + WriteAttributes(view, dlg) + ">\r\n", {});
}

// The start tag ends its line but the end tag does not, so text after the division continues on
// the same source line.
BuiltTags DivisionNetscapeTags(CVelmarkView& view, const CParagraphDivisionNetscapeDlg& dlg) {
    return BuiltTags("<DIV" + WriteAttributes(view, dlg) + ">\r\n", "</DIV>");
}

// Paragraph and division share a dialog and differ only in their builder. Within a row, insert and
// edit need the same builder, or editing a tag would write it back as a different element.
const CommandRow kCommands[] = {
    {ID_BODY_NETSCAPE, InsertFromDialog<CBodyNetscapeDlg, BodyNetscapeTags>,
     EditFromDialog<CBodyNetscapeDlg, BodyNetscapeTags>},
    {ID_LINE_BREAK_NETSCAPE, InsertFromDialog<CLineBreakNetscapeDlg, LineBreakNetscapeTags>,
     EditFromDialog<CLineBreakNetscapeDlg, LineBreakNetscapeTags>},
    {ID_HORIZONTAL_RULE_NETSCAPE, InsertFromDialog<CHorizontalRuleNetscapeDlg, HorizontalRuleNetscapeTags>,
     EditFromDialog<CHorizontalRuleNetscapeDlg, HorizontalRuleNetscapeTags>},
    {ID_PARAGRAPH_NETSCAPE, InsertFromDialog<CParagraphDivisionNetscapeDlg, ParagraphNetscapeTags>,
     EditFromDialog<CParagraphDivisionNetscapeDlg, ParagraphNetscapeTags>},
    {ID_DIVISION_NETSCAPE, InsertFromDialog<CParagraphDivisionNetscapeDlg, DivisionNetscapeTags>,
     EditFromDialog<CParagraphDivisionNetscapeDlg, DivisionNetscapeTags>},
    {ID_BASE_FONT, InsertFromDialog<CBaseFontDlg, BaseFontTags>, EditFromDialog<CBaseFontDlg, BaseFontTags>},
    {ID_FONT_NETSCAPE, InsertFromDialog<CFontNetscapeDlg, FontNetscapeTags>,
     EditFromDialog<CFontNetscapeDlg, FontNetscapeTags>},
};
// The editors are known from the start, before any view exists: the element catalogue reads what
// their dialogs write.
[[maybe_unused]] const bool kCommandsRegistered = RegisterTagEditors(kCommands);
} // namespace

void AttachNetscapeTextCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
