#include "builders/MicrosoftTables.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/MicrosoftTablesDlg.h"
#include "builders/TagEditing.h"
#include "platform/Operator.h"
#include "resources/ids/MicrosoftTables.h"

namespace {
// A header cell has no end tag.
const TagCommandRow kCommands[] = {
    {ID_TABLE_MICROSOFT, InsertTableFromDialog<CTableMicrosoftDlg>, "TABLE", "</TABLE>\r\n",
     EditTableFromDialog<CTableMicrosoftDlg>},
    {ID_TABLE_ROW_MICROSOFT, InsertTagFromDialog<CTableRowMicrosoftDlg>, "TR", "</TR>",
     EditTagFromDialog<CTableRowMicrosoftDlg>},
    {ID_TABLE_HEADER_MICROSOFT, InsertTagFromDialog<CTableCellMicrosoftDlg>, "TH", "",
     EditTagFromDialog<CTableCellMicrosoftDlg>},
    {ID_TABLE_DATA_MICROSOFT, InsertTagFromDialog<CTableCellMicrosoftDlg>, "TD", "</TD>",
     EditTagFromDialog<CTableCellMicrosoftDlg>},
};
// The editors are known from the start, before any view exists: the element catalogue reads what
// their dialogs write.
[[maybe_unused]] const bool kCommandsRegistered = RegisterTagEditors(kCommands);
} // namespace

void AttachMicrosoftTableCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
