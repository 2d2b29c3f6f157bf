#include "builders/MicrosoftTables.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/MicrosoftTablesDlg.h"
#include "builders/TagEditing.h"
#include "platform/Operator.h"
#include "resources/ids/MicrosoftTables.h"

namespace {
BuiltTags TableMicrosoftTags(CVelmarkView& view, const CTableMicrosoftDlg& dlg) {
    // The caption line belongs to the opening text.
    return {"<TABLE" + WriteAttributes(view, dlg) + ">\r\n" +
                CaptionLine(dlg.m_strCaption, dlg.m_strCaptionAlign),
            "</TABLE>\r\n"};
}

const CommandRow kCommands[] = {
    {ID_TABLE_MICROSOFT, InsertFromDialog<CTableMicrosoftDlg, TableMicrosoftTags>,
     EditFromDialog<CTableMicrosoftDlg, TableMicrosoftTags>},
};

// A header cell has no end tag.
const TagCommandRow kCells[] = {
    {ID_TABLE_ROW_MICROSOFT, InsertTagFromDialog<CTableRowMicrosoftDlg>, "TR", "</TR>",
     EditTagFromDialog<CTableRowMicrosoftDlg>},
    {ID_TABLE_HEADER_MICROSOFT, InsertTagFromDialog<CTableCellMicrosoftDlg>, "TH", "",
     EditTagFromDialog<CTableCellMicrosoftDlg>},
    {ID_TABLE_DATA_MICROSOFT, InsertTagFromDialog<CTableCellMicrosoftDlg>, "TD", "</TD>",
     EditTagFromDialog<CTableCellMicrosoftDlg>},
};
} // namespace

void AttachMicrosoftTableCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
    AttachCommandTable(view, kCells);
}
