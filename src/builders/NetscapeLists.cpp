#include "builders/NetscapeLists.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/NetscapeListsDlg.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"
#include "resources/ids/NetscapeLists.h"

namespace {
void OnUnorderedListNetscape(CVelmarkView& view) {
    CUnorderedListNetscapeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view,
                    "<UL" + BareAttribute("TYPE", dlg.m_strType) + FlagAttribute("COMPACT", dlg.m_bCompact) +
                        ">\r\n",
                    "</UL>\r\n");
}

void OnOrderedListNetscape(CVelmarkView& view) {
    COrderedListNetscapeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view,
                    "<OL" + BareAttribute("TYPE", dlg.m_strType) + BareAttribute("START", dlg.m_strStart) +
                        FlagAttribute("COMPACT", dlg.m_bCompact) + ">\r\n",
                    "</OL>\r\n");
}

void OnListItemNetscape(CVelmarkView& view) {
    CListItemNetscapeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    // A bullet type and a number type both chosen give two TYPE attributes, the bullet first.
    InsertBuiltTags(view,
                    "<LI" + BareAttribute("TYPE", dlg.m_strBulletType) +
                        BareAttribute("TYPE", dlg.m_strNumberType) + BareAttribute("VALUE", dlg.m_strValue) +
                        ">",
                    {});
}

const CommandRow kCommands[] = {
    {ID_UNORDERED_LIST_NETSCAPE, OnUnorderedListNetscape},
    {ID_ORDERED_LIST_NETSCAPE, OnOrderedListNetscape},
    {ID_LIST_ITEM_NETSCAPE, OnListItemNetscape},
};
} // namespace

void AttachNetscapeListCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
