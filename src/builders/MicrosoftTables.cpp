#include "builders/MicrosoftTables.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/MicrosoftTablesDlg.h"
#include "platform/Operator.h"
#include "resources/ids/MicrosoftTables.h"

namespace {
// What every Microsoft table tag ends with: the border width, then each colour (light before dark).
CString ColourTail(const CMicrosoftTableDlg& dlg) {
    return BareAttribute("BORDER", dlg.m_strBorder) +
           ColourAttribute("BGCOLOR", dlg.m_strBgColour, dlg.m_strBgColourName) +
           ColourAttribute("BORDERCOLOR", dlg.m_strBorderColour, dlg.m_strBorderColourName) +
           ColourAttribute("BORDERCOLORLIGHT", dlg.m_strBorderColourLight, dlg.m_strBorderColourLightName) +
           ColourAttribute("BORDERCOLORDARK", dlg.m_strBorderColourDark, dlg.m_strBorderColourDarkName);
}

BuiltTags TableMicrosoftTags(CVelmarkView& view, const CTableMicrosoftDlg& dlg) {
    const CString strOpen = "<TABLE" + AlignAttributes(dlg.m_strAlign, dlg.m_strVAlign) +
                            BareAttribute("WIDTH", dlg.m_strWidth) + ClearAttribute(view, dlg) +
                            FlagAttribute("NOFLOW", dlg.m_bNoFlow) + FlagAttribute("NOWRAP", dlg.m_bNoWrap) +
                            QuotedAttribute("DP", dlg.m_strDecimalChar) +
                            QuotedAttribute("COLSPEC", dlg.m_strColSpec) + ColourTail(dlg);
    // The caption line belongs to the opening text.
    return {strOpen + ">\r\n" + CaptionLine(dlg.m_strCaption, dlg.m_strCaptionAlign), "</TABLE>\r\n"};
}

BuiltTags TableRowMicrosoftTags(CVelmarkView&, const CTableRowMicrosoftDlg& dlg) {
    return {"<TR" + RowAttributes(dlg) + ColourTail(dlg) + ">", "</TR>"};
}

void InsertCell(CVelmarkView& view, const char* pszTag, const char* pszClose) {
    CTableCellMicrosoftDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    InsertBuiltTags(view, CString("<") + pszTag + CellAttributes(dlg, dlg) + ColourTail(dlg) + ">", pszClose);
}

void OnTableHeaderMicrosoft(CVelmarkView& view) {
    // A header cell has no end tag.
    InsertCell(view, "TH", "");
}

void OnTableDataMicrosoft(CVelmarkView& view) {
    InsertCell(view, "TD", "</TD>");
}

const CommandRow kCommands[] = {
    {ID_TABLE_MICROSOFT, InsertFromDialog<CTableMicrosoftDlg, TableMicrosoftTags>},
    {ID_TABLE_ROW_MICROSOFT, InsertFromDialog<CTableRowMicrosoftDlg, TableRowMicrosoftTags>},
    {ID_TABLE_HEADER_MICROSOFT, OnTableHeaderMicrosoft},
    {ID_TABLE_DATA_MICROSOFT, OnTableDataMicrosoft},
};
} // namespace

void AttachMicrosoftTableCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
