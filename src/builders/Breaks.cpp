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

BuiltTags HorizontalRuleTags(CVelmarkView& view, const CHorizontalRuleDlg& dlg) {
    CString strOpen = "<HR";
    // Here the image comes before CLEAR; a URL left in the collapsed area is neither written nor
    // recorded.
    if (dlg.IsExpanded())
        strOpen += LinkAttribute(view, "SRC", dlg.m_strSrc) + ClearAttribute(view, dlg);
    return {strOpen + ">", {}};
}

BuiltTags SpotTags(CVelmarkView&, const CSpotDlg& dlg) {
    return {"<SPOT ID=\"" + dlg.m_strID + "\">", {}};
}

BuiltTags DivisionTags(CVelmarkView& view, const CDivisionDlg& dlg) {
    return {"<DIV" + ClearAttribute(view, dlg) + BareAttribute("ALIGN", dlg.m_strAlign) +
                FlagAttribute("NOWRAP", dlg.m_bNoWrap) + ">\r\n",
            "</DIV>"};
}

BuiltTags TabTags(CVelmarkView&, const CTabDlg& dlg) {
    // "<TAB " keeps its blank, so the first attribute stands two blanks after the tag name. The names
    // are written bare; an empty tab name writes no ID, which would otherwise take the next attribute
    // as its value.
    return {"<TAB " + BareAttribute("ID", dlg.m_strID) + BareAttribute("INDENT", dlg.m_strIndent) +
                BareAttribute("TO", dlg.m_strTo) + BareAttribute("ALIGN", dlg.m_strAlign) +
                QuotedAttribute("DP", dlg.m_strDecimalChar) + ">\r\n",
            {}};
}

BuiltTags NoteTags(CVelmarkView& view, const CNoteDlg& dlg) {
    return {"<NOTE" + ClearAttribute(view, dlg) + LinkAttribute(view, "SRC", dlg.m_strSrc) + ">\r\n",
            "</NOTE>"};
}

constexpr CommandRow kCommands[] = {
    {ID_LINE_BREAK, OnLineBreak},
    {ID_HORIZONTAL_RULE, InsertFromDialog<CHorizontalRuleDlg, HorizontalRuleTags>},
    {ID_SPOT, InsertFromDialog<CSpotDlg, SpotTags>},
    {ID_DIVISION, InsertFromDialog<CDivisionDlg, DivisionTags>},
    {ID_TAB, InsertFromDialog<CTabDlg, TabTags>},
    {ID_NOTE, InsertFromDialog<CNoteDlg, NoteTags>},
};
} // namespace

void AttachBreakCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
