#include "builders/Tables3.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/Tables3Dlg.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"

namespace {
BuiltTags TableTags(CVelmarkView& view, const CTableDlg& dlg) {
    const CString strOpen = "<TABLE" + BareAttribute("ALIGN", dlg.m_strAlign) +
                            BareAttribute("WIDTH", dlg.m_strWidth) + BareAttribute("UNITS", dlg.m_strUnits) +
                            ClearAttribute(view, dlg) + FlagAttribute("NOFLOW", dlg.m_bNoFlow) +
                            FlagAttribute("NOWRAP", dlg.m_bNoWrap) + FlagAttribute("BORDER", dlg.m_bBorder) +
                            QuotedAttribute("DP", dlg.m_strDecimalChar) +
                            QuotedAttribute("COLSPEC", dlg.m_strColSpec) + ">\r\n" +
                            CaptionLine(dlg.m_strCaption, dlg.m_strCaptionAlign);
    return {strOpen, "</TABLE>\r\n"};
}

BuiltTags TableRowTags(CVelmarkView&, const CTableRowDlg& dlg) {
    return {"<TR" + RowAttributes(dlg) + ">", "</TR>"};
}

void InsertCell(CVelmarkView& view, const char* pszTag, const char* pszClose) {
    CTableCellDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view, CString("<") + pszTag + CellAttributes(dlg, dlg) + ">", pszClose);
}

// The header cell puts its start tag alone in front of the selection; the data cell wraps it.
void OnTableHeader(CVelmarkView& view) {
    InsertCell(view, "TH", "");
}

void OnTableData(CVelmarkView& view) {
    InsertCell(view, "TD", "</TD>");
}

const CommandRow kCommands[] = {
    {ID_TABLE, InsertFromDialog<CTableDlg, TableTags>},
    {ID_TABLE_ROW, InsertFromDialog<CTableRowDlg, TableRowTags>},
    {ID_TABLE_HEADER, OnTableHeader},
    {ID_TABLE_DATA, OnTableData},
};
} // namespace

void AttachTable3Commands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
