#include "builders/Tables3Dlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"

void CTableDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    using namespace IDD_TABLE;
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDX_Check(pDX, IDC_BORDER, m_bBorder);
    DDX_Text(pDX, IDC_CAPTION, m_strCaption);
    DDX_Text(pDX, IDC_COLSPEC, m_strColSpec);
    DDX_DecimalChar(pDX, IDC_DECIMAL_CHAR, m_strDecimalChar);
    DDX_Check(pDX, IDC_NOFLOW, m_bNoFlow);
    DDX_Check(pDX, IDC_NOWRAP, m_bNoWrap);
    DDX_CBString(pDX, IDC_UNITS, m_strUnits);
    DDX_CBString(pDX, IDC_CAPTION_ALIGN, m_strCaptionAlign);
    // The clear amount is refused before the width.
    DDX_ClearType(pDX, *this, ClearTypeNumbering::Table);
    DDX_OptionalNumeral(pDX, IDC_WIDTH, m_strWidth);
}

void CTableRowDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    using namespace IDD_TABLE_ROW;
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDX_DecimalChar(pDX, IDC_DECIMAL_CHAR, m_strDecimalChar);
    DDX_Check(pDX, IDC_NOWRAP, m_bNoWrap);
    DDX_CBString(pDX, IDC_VALIGN, m_strVAlign);
}

void CTableCellDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    using namespace IDD_TABLE_CELL;
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDX_Text(pDX, IDC_AXES, m_strAxes);
    DDX_Text(pDX, IDC_AXIS, m_strAxis);
    DDX_DecimalChar(pDX, IDC_DECIMAL_CHAR, m_strDecimalChar);
    DDX_Check(pDX, IDC_NOWRAP, m_bNoWrap);
    DDX_CBString(pDX, IDC_VALIGN, m_strVAlign);
    DDX_OptionalNumeral(pDX, IDC_COLSPAN, m_strColSpan);
    DDX_OptionalNumeral(pDX, IDC_ROWSPAN, m_strRowSpan);
}
