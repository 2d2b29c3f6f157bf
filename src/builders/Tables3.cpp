#include "builders/Tables3.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/Tables3Dlg.h"
#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"

namespace {
const TagCommandRow kCommands[] = {
    {ID_TABLE, InsertTableFromDialog<CTableDlg>, "TABLE", "</TABLE>\r\n", EditTableFromDialog<CTableDlg>},
    {ID_TABLE_ROW, InsertTagFromDialog<CTableRowDlg>, "TR", "</TR>", EditTagFromDialog<CTableRowDlg>},
    {ID_TABLE_HEADER, InsertTagFromDialog<CTableCellDlg>, "TH", "", EditTagFromDialog<CTableCellDlg>},
    {ID_TABLE_DATA, InsertTagFromDialog<CTableCellDlg>, "TD", "</TD>", EditTagFromDialog<CTableCellDlg>},
};
// The editors are known from the start, before any view exists: the element catalogue reads what
// their dialogs write.
[[maybe_unused]] const bool kCommandsRegistered = RegisterTagEditors(kCommands);
} // namespace

void AttachTable3Commands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
