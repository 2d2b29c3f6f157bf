#include "builders/NetscapeTables.h"

#include "builders/BuilderSupport.h"
#include "builders/CommandTable.h"
#include "builders/NetscapeTablesDlg.h"
#include "editor/VelmarkView.h"
#include "platform/Operator.h"
#include "resources/ids/NetscapeTables.h"

namespace {
BuiltTags TableNetscapeTags(CVelmarkView&, const CTableNetscapeDlg& dlg) {
    const CString strOpen = "<TABLE" + WidthAttribute(dlg.m_strWidth, dlg.m_bPercent) +
                            BareAttribute("BORDER", dlg.m_strBorder) +
                            BareAttribute("CELLSPACING", dlg.m_strCellSpacing) +
                            BareAttribute("CELLPADDING", dlg.m_strCellPadding) + ">\r\n";
    // The caption line belongs to the opening text, so it lands before the selection.
    return {strOpen + CaptionLine(dlg.m_strCaption, dlg.m_strCaptionAlign), "</TABLE>\r\n"};
}

BuiltTags TableRowNetscapeTags(CVelmarkView&, const CTableRowNetscapeDlg& dlg) {
    return {"<TR" + AlignAttributes(dlg.m_strAlign, dlg.m_strVAlign) + ">", "</TR>"};
}

// A header or data cell. ROWSPAN comes before COLSPAN although the dialog shows the columns first.
void InsertTableCell(CVelmarkView& view, const char* pszTag, const CString& strClose) {
    CTableCellNetscapeDlg dlg;
    if (dlg.DoModal() != IDOK)
        return;
    const CString strOpen =
        CString("<") + pszTag + WidthAttribute(dlg.m_strWidth, dlg.m_bPercent) +
        AlignAttributes(dlg.m_strAlign, dlg.m_strVAlign) + FlagAttribute("NOWRAP", dlg.m_bNoWrap) +
        BareAttribute("ROWSPAN", dlg.m_strRowSpan) + BareAttribute("COLSPAN", dlg.m_strColSpan) + ">";
    InsertBuiltTags(view, strOpen, strClose);
}

// No header command writes a closing header tag.
void OnTableHeaderNetscape(CVelmarkView& view) {
    InsertTableCell(view, "TH", {});
}

void OnTableDataNetscape(CVelmarkView& view) {
    InsertTableCell(view, "TD", "</TD>");
}

const CommandRow kCommands[] = {
    {ID_TABLE_NETSCAPE, InsertFromDialog<CTableNetscapeDlg, TableNetscapeTags>},
    {ID_TABLE_ROW_NETSCAPE, InsertFromDialog<CTableRowNetscapeDlg, TableRowNetscapeTags>},
    {ID_TABLE_HEADER_NETSCAPE, OnTableHeaderNetscape},
    {ID_TABLE_DATA_NETSCAPE, OnTableDataNetscape},
};
} // namespace

void AttachNetscapeTableCommands(CVelmarkView& view) {
    AttachCommandTable(view, kCommands);
}
