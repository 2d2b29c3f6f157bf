#include "builders/MicrosoftTables.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/MicrosoftTablesDlg.h"
#include "platform/Operator.h"
#include "resources/ids/MicrosoftTables.h"

namespace {
BuiltTags TableMicrosoftTags(CVelmarkView& view, const CTableMicrosoftDlg& dlg) {
    // The caption line belongs to the opening text.
    return {"<TABLE" + WriteAttributes(view, dlg) + ">\r\n" +
                CaptionLine(dlg.m_strCaption, dlg.m_strCaptionAlign),
            "</TABLE>\r\n"};
}

BuiltTags TableRowMicrosoftTags(CVelmarkView& view, const CTableRowMicrosoftDlg& dlg) {
    return {"<TR" + WriteAttributes(view, dlg) + ">", "</TR>"};
}

void InsertCell(CVelmarkView& view, const char* pszTag, const char* pszClose) {
    CTableCellMicrosoftDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view, CString("<") + pszTag + WriteAttributes(view, dlg) + ">", pszClose);
}

void OnTableHeaderMicrosoft(CVelmarkView& view) {
    // A header cell has no end tag.
    InsertCell(view, "TH", "");
}

void OnTableDataMicrosoft(CVelmarkView& view) {
    InsertCell(view, "TD", "</TD>");
}

const CommandRow kCommands[] = {
    {ID_TABLE_MICROSOFT, InsertFromDialog<CTableMicrosoftDlg, TableMicrosoftTags>},
    {ID_TABLE_ROW_MICROSOFT, InsertFromDialog<CTableRowMicrosoftDlg, TableRowMicrosoftTags>},
    {ID_TABLE_HEADER_MICROSOFT, OnTableHeaderMicrosoft},
    {ID_TABLE_DATA_MICROSOFT, OnTableDataMicrosoft},
};
} // namespace

void AttachMicrosoftTableCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
