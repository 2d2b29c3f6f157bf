/*
 * Binds four table commands to their dialogs, tag names and end tags. There are no builder
 * functions here: the shared handler templates get the tag name from the command row and the
 * attributes from the dialog class. One table both registers the editors at start-up and attaches
 * the commands to a view.
 */
#include "builders/NetscapeTables.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/NetscapeTablesDlg.h"
#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"
#include "resources/ids/NetscapeTables.h"

namespace {
// Header and data cells use the same dialog class, so the tag name in the row tells them apart.
// TABLE has its own pair of handlers, since its dialog also yields a caption line.
const TagCommandRow kCommands[] = {
    {ID_TABLE_NETSCAPE, InsertTableFromDialog<CTableNetscapeDlg>, "TABLE", "</TABLE>\r\n",
     EditTableFromDialog<CTableNetscapeDlg>},
    {ID_TABLE_ROW_NETSCAPE, InsertTagFromDialog<CTableRowNetscapeDlg>, "TR", "</TR>",
     EditTagFromDialog<CTableRowNetscapeDlg>},
    {ID_TABLE_HEADER_NETSCAPE, InsertTagFromDialog<CTableCellNetscapeDlg>, "TH", "",
     EditTagFromDialog<CTableCellNetscapeDlg>},
    {ID_TABLE_DATA_NETSCAPE, InsertTagFromDialog<CTableCellNetscapeDlg>, "TD", "</TD>",
     EditTagFromDialog<CTableCellNetscapeDlg>},
};
// The editors are known from the start, before any view exists: the element catalogue reads what
// their dialogs write.
[[maybe_unused]] const bool kCommandsRegistered = RegisterTagEditors(kCommands);
} // namespace

void AttachNetscapeTableCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
