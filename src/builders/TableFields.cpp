/*
 * Exchanges the decimal point field and joins the shared row and cell values into attribute text
 * in a fixed order.
 */
#include "builders/TableFields.h"

#include "builders/BuilderSupport.h"
#include "platform/DataExchange.h"

void DDX_DecimalChar(CDataExchange* pDX, UINT nIDC, CString& strDecimalChar) {
    DDX_Text(pDX, nIDC, strDecimalChar);
    // The check follows its exchange directly, as MFC expects, so that a refusal points at this
    // control.
    DDV_MaxChars(pDX, strDecimalChar, 1);
}

CString RowAttributes(const CTableRowFields& row) {
    return AlignAttributes(row.m_strAlign, row.m_strVAlign) + QuotedAttribute("DP", row.m_strDecimalChar) +
           FlagAttribute("NOWRAP", row.m_bNoWrap);
}

// Cannot reuse RowAttributes: a cell writes NOWRAP before DP, a row the other way round.
CString CellAttributes(const CTableRowFields& row, const CTableCellFields& cell) {
    return AlignAttributes(row.m_strAlign, row.m_strVAlign) + FlagAttribute("NOWRAP", row.m_bNoWrap) +
           QuotedAttribute("DP", row.m_strDecimalChar) + BareAttribute("ROWSPAN", cell.m_strRowSpan) +
           BareAttribute("COLSPAN", cell.m_strColSpan) + QuotedAttribute("AXIS", cell.m_strAxis) +
           QuotedAttribute("AXES", cell.m_strAxes);
}
