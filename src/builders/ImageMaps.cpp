#include "builders/ImageMaps.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/ImageMapsDlg.h"
#include "resources/ids/ImageMaps.h"

namespace {
BuiltTags MapTags(CVelmarkView&, const CMapDlg& dlg) {
    // The end tag starts a line of its own after the areas.
    return {"<MAP NAME=\"" + dlg.m_strName + "\">", "\r\n</MAP>"};
}

// HREF and NOHREF are written side by side when both are given.
CString AreaLink(CVelmarkView& view, const CAreaDlg& dlg) {
    return LinkAttribute(view, "HREF", dlg.m_strHref) + FlagAttribute("NOHREF", dlg.m_bNoHref);
}

BuiltTags AreaNetscapeTags(CVelmarkView& view, const CAreaNetscapeDlg& dlg) {
    return {"<AREA" + QuotedAttribute("COORDS", dlg.Coords()) + AreaLink(view, dlg) +
                QuotedAttribute("TARGET", dlg.m_strTarget) + ">\r\n",
            {}};
}

BuiltTags AreaMicrosoftTags(CVelmarkView& view, const CAreaMicrosoftDlg& dlg) {
    return {"<AREA" + QuotedAttribute("SHAPE", dlg.m_strShape) + QuotedAttribute("COORDS", dlg.m_strCoords) +
                AreaLink(view, dlg) + ">\r\n",
            {}};
}

const CommandRow kCommands[] = {
    {ID_MAP, InsertFromDialog<CMapDlg, MapTags>},
    {ID_AREA_NETSCAPE, InsertFromDialog<CAreaNetscapeDlg, AreaNetscapeTags>},
    {ID_AREA_MICROSOFT, InsertFromDialog<CAreaMicrosoftDlg, AreaMicrosoftTags>},
};
} // namespace

void AttachImageMapCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
