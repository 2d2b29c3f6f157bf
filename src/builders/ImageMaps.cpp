#include "builders/ImageMaps.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/ImageMapsDlg.h"
#include "resources/ids/ImageMaps.h"

namespace {
void OnMap(CVelmarkView& view) {
    CMapDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    // The end tag starts a line of its own after the areas.
    InsertBuiltTags(view, "<MAP NAME=\"" + dlg.m_strName + "\">", "\r\n</MAP>");
}

// HREF and NOHREF are written side by side when both are given.
CString AreaLink(CVelmarkView& view, const CAreaDlg& dlg) {
    return LinkAttribute(view, "HREF", dlg.m_strHref) + FlagAttribute("NOHREF", dlg.m_bNoHref);
}

void OnAreaNetscape(CVelmarkView& view) {
    CAreaNetscapeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view,
                    "<AREA" + QuotedAttribute("COORDS", dlg.Coords()) + AreaLink(view, dlg) +
                        QuotedAttribute("TARGET", dlg.m_strTarget) + ">\r\n",
                    {});
}

void OnAreaMicrosoft(CVelmarkView& view) {
    CAreaMicrosoftDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view,
                    "<AREA" + QuotedAttribute("SHAPE", dlg.m_strShape) +
                        QuotedAttribute("COORDS", dlg.m_strCoords) + AreaLink(view, dlg) + ">\r\n",
                    {});
}

const CommandRow kCommands[] = {
    {ID_MAP, OnMap},
    {ID_AREA_NETSCAPE, OnAreaNetscape},
    {ID_AREA_MICROSOFT, OnAreaMicrosoft},
};
} // namespace

void AttachImageMapCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
