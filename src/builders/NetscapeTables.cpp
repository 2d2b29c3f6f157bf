#include "builders/NetscapeTables.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/NetscapeTablesDlg.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"
#include "resources/ids/NetscapeTables.h"

namespace {
const TagCommandRow kCommands[] = {
    {ID_TABLE_NETSCAPE, InsertTableFromDialog<CTableNetscapeDlg>, "TABLE", "</TABLE>\r\n"},
    {ID_TABLE_ROW_NETSCAPE, InsertTagFromDialog<CTableRowNetscapeDlg>, "TR", "</TR>"},
    {ID_TABLE_HEADER_NETSCAPE, InsertTagFromDialog<CTableCellNetscapeDlg>, "TH", ""},
    {ID_TABLE_DATA_NETSCAPE, InsertTagFromDialog<CTableCellNetscapeDlg>, "TD", "</TD>"},
};
} // namespace

void AttachNetscapeTableCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
