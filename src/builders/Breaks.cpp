#include "builders/Breaks.h"

#include "builders/BreaksDlg.h"
#include "builders/BuilderSupport.h"
#include "builders/ClearType.h"
#include "builders/CommandTable.h"
#include "editor/VelmarkView.h"
#include "resources/ids/Breaks.h"

namespace {
// The line break has CLEAR alone, as the definition term and item have.
void OnLineBreak(CVelmarkView& view) {
    InsertClearTypeTag(view, "BR");
}

void OnHorizontalRule(CVelmarkView& view) {
    CHorizontalRuleDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    CString strOpen = "<HR";
    // Here the image comes before CLEAR; a URL left in the collapsed area is neither written nor
    // recorded.
    if (dlg.IsExpanded())
        strOpen += LinkAttribute(view, "SRC", dlg.m_strSrc) + ClearAttribute(view, dlg);
    InsertBuiltTags(view, strOpen + ">", {});
}

void OnSpot(CVelmarkView& view) {
    CSpotDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view, "<SPOT ID=\"" + dlg.m_strID + "\">", {});
}

void OnDivision(CVelmarkView& view) {
    CDivisionDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view,
                    "<DIV" + ClearAttribute(view, dlg) + BareAttribute("ALIGN", dlg.m_strAlign) +
                        FlagAttribute("NOWRAP", dlg.m_bNoWrap) + ">\r\n",
                    "</DIV>");
}

void OnTab(CVelmarkView& view) {
    CTabDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    // "<TAB " keeps its blank, so the first attribute stands two blanks after the tag name. The names
    // are written bare; an empty tab name writes no ID, which would otherwise take the next attribute
    // as its value.
    InsertBuiltTags(view,
                    "<TAB " + BareAttribute("ID", dlg.m_strID) + BareAttribute("INDENT", dlg.m_strIndent) +
                        BareAttribute("TO", dlg.m_strTo) + BareAttribute("ALIGN", dlg.m_strAlign) +
                        QuotedAttribute("DP", dlg.m_strDecimalChar) + ">\r\n",
                    {});
}

void OnNote(CVelmarkView& view) {
    CNoteDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view,
                    "<NOTE" + ClearAttribute(view, dlg) + LinkAttribute(view, "SRC", dlg.m_strSrc) + ">\r\n",
                    "</NOTE>");
}

constexpr CommandRow kCommands[] = {
    {ID_LINE_BREAK, OnLineBreak},
    {ID_HORIZONTAL_RULE, OnHorizontalRule},
    {ID_SPOT, OnSpot},
    {ID_DIVISION, OnDivision},
    {ID_TAB, OnTab},
    {ID_NOTE, OnNote},
};
} // namespace

void AttachBreakCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
