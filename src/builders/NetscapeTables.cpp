#include "builders/NetscapeTables.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/NetscapeTablesDlg.h"
#include "builders/TagEditing.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"
#include "resources/ids/NetscapeTables.h"

namespace {
BuiltTags TableNetscapeTags(CVelmarkView& view, const CTableNetscapeDlg& dlg) {
    // The caption line belongs to the opening text, so it lands before the selection.
    return {"<TABLE" + WriteAttributes(view, dlg) + ">\r\n" +
                CaptionLine(dlg.m_strCaption, dlg.m_strCaptionAlign),
            "</TABLE>\r\n"};
}

const CommandRow kCommands[] = {
    {ID_TABLE_NETSCAPE, InsertFromDialog<CTableNetscapeDlg, TableNetscapeTags>,
     EditFromDialog<CTableNetscapeDlg, TableNetscapeTags>},
};

// No header command writes a closing header tag.
const TagCommandRow kTags[] = {
    {ID_TABLE_ROW_NETSCAPE, InsertTagFromDialog<CTableRowNetscapeDlg>, "TR", "</TR>",
     EditTagFromDialog<CTableRowNetscapeDlg>},
    {ID_TABLE_HEADER_NETSCAPE, InsertTagFromDialog<CTableCellNetscapeDlg>, "TH", "",
     EditTagFromDialog<CTableCellNetscapeDlg>},
    {ID_TABLE_DATA_NETSCAPE, InsertTagFromDialog<CTableCellNetscapeDlg>, "TD", "</TD>",
     EditTagFromDialog<CTableCellNetscapeDlg>},
};
} // namespace

void AttachNetscapeTableCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
    AttachCommandTable(view, kTags);
}
