#include "builders/NetscapeLists.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/NetscapeListsDlg.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"
#include "resources/ids/NetscapeLists.h"

namespace {
BuiltTags UnorderedListNetscapeTags(CVelmarkView&, const CUnorderedListNetscapeDlg& dlg) {
    return {"<UL" + BareAttribute("TYPE", dlg.m_strType) + FlagAttribute("COMPACT", dlg.m_bCompact) + ">\r\n",
            "</UL>\r\n"};
}

BuiltTags OrderedListNetscapeTags(CVelmarkView&, const COrderedListNetscapeDlg& dlg) {
    return {"<OL" + BareAttribute("TYPE", dlg.m_strType) + BareAttribute("START", dlg.m_strStart) +
                FlagAttribute("COMPACT", dlg.m_bCompact) + ">\r\n",
            "</OL>\r\n"};
}

BuiltTags ListItemNetscapeTags(CVelmarkView&, const CListItemNetscapeDlg& dlg) {
    // A bullet type and a number type both chosen give two TYPE attributes, the bullet first.
    return {"<LI" + BareAttribute("TYPE", dlg.m_strBulletType) + BareAttribute("TYPE", dlg.m_strNumberType) +
                BareAttribute("VALUE", dlg.m_strValue) + ">",
            {}};
}

const CommandRow kCommands[] = {
    {ID_UNORDERED_LIST_NETSCAPE, InsertFromDialog<CUnorderedListNetscapeDlg, UnorderedListNetscapeTags>},
    {ID_ORDERED_LIST_NETSCAPE, InsertFromDialog<COrderedListNetscapeDlg, OrderedListNetscapeTags>},
    {ID_LIST_ITEM_NETSCAPE, InsertFromDialog<CListItemNetscapeDlg, ListItemNetscapeTags>},
};
} // namespace

void AttachNetscapeListCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
