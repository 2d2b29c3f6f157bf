#include "builders/Tables3.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/Tables3Dlg.h"
#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"

namespace {
BuiltTags TableTags(CVelmarkView& view, const CTableDlg& dlg) {
    return {"<TABLE" + WriteAttributes(view, dlg) + ">\r\n" +
                CaptionLine(dlg.m_strCaption, dlg.m_strCaptionAlign),
            "</TABLE>\r\n"};
}

const CommandRow kCommands[] = {
    {ID_TABLE, InsertFromDialog<CTableDlg, TableTags>, EditFromDialog<CTableDlg, TableTags>},
};

// The header cell puts its start tag alone in front of the selection; the data cell wraps it.
const TagCommandRow kTags[] = {
    {ID_TABLE_ROW, InsertTagFromDialog<CTableRowDlg>, "TR", "</TR>", EditTagFromDialog<CTableRowDlg>},
    {ID_TABLE_HEADER, InsertTagFromDialog<CTableCellDlg>, "TH", "", EditTagFromDialog<CTableCellDlg>},
    {ID_TABLE_DATA, InsertTagFromDialog<CTableCellDlg>, "TD", "</TD>", EditTagFromDialog<CTableCellDlg>},
};
} // namespace

void AttachTable3Commands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
    AttachCommandTable(view, kTags);
}
