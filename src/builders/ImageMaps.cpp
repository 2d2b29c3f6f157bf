#include "builders/ImageMaps.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/ImageMapsDlg.h"
#include "builders/TagEditing.h"
#include "resources/ids/ImageMaps.h"

namespace {
BuiltTags MapTags(CVelmarkView& view, const CMapDlg& dlg) {
    // The end tag starts a line of its own after the areas.
    return {"<MAP" + WriteAttributes(view, dlg) + ">", "\r\n</MAP>"};
}

BuiltTags AreaNetscapeTags(CVelmarkView& view, const CAreaNetscapeDlg& dlg) {
    return {"<AREA" + WriteAttributes(view, dlg) + ">\r\n", {}};
}

BuiltTags AreaMicrosoftTags(CVelmarkView& view, const CAreaMicrosoftDlg& dlg) {
    return {"<AREA" + WriteAttributes(view, dlg) + ">\r\n", {}};
}

const CommandRow kCommands[] = {
    {ID_MAP, InsertFromDialog<CMapDlg, MapTags>, EditFromDialog<CMapDlg, MapTags>},
    {ID_AREA_NETSCAPE, InsertFromDialog<CAreaNetscapeDlg, AreaNetscapeTags>,
     EditFromDialog<CAreaNetscapeDlg, AreaNetscapeTags>},
    {ID_AREA_MICROSOFT, InsertFromDialog<CAreaMicrosoftDlg, AreaMicrosoftTags>,
     EditFromDialog<CAreaMicrosoftDlg, AreaMicrosoftTags>},
};
// The editors are known from the start, before any view exists: the element catalogue reads what
// their dialogs write.
[[maybe_unused]] const bool kCommandsRegistered = RegisterTagEditors(kCommands);
} // namespace

void AttachImageMapCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
