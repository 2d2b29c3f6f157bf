#pragma once
// The row and cell fields the HTML 3 and the Microsoft table dialogs share (the same controls under
// the same numbers): their members, the decimal point's rule, and the attributes built from them.
#include "platform/CString.h"

class CDataExchange;

// The alignments, the no-wrap box and the decimal point of a row or a cell.
struct CTableRowFields {
    CString m_strAlign;
    CString m_strVAlign;
    BOOL m_bNoWrap = FALSE;
    CString m_strDecimalChar;
};

// What a cell adds to them.
struct CTableCellFields {
    CString m_strRowSpan;
    CString m_strColSpan;
    CString m_strAxis;
    CString m_strAxes;
};

// The decimal point is a single character.
void DDX_DecimalChar(CDataExchange* pDX, UINT nIDC, CString& strDecimalChar);

// A row's attributes: ALIGN, VALIGN, then the decimal point before NOWRAP.
CString RowAttributes(const CTableRowFields& row);
// A cell's attributes: ALIGN, VALIGN, NOWRAP before the decimal point, then the row span before the
// column span (although the dialogs list them the other way round), AXIS and AXES.
CString CellAttributes(const CTableRowFields& row, const CTableCellFields& cell);
