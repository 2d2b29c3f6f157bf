#include "builders/Tables3Dlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"

namespace {
// The decimal point is a single character.
void ExchangeDecimalChar(CDataExchange* pDX, CString& strDecimalChar) {
    DDX_Text(pDX, IDD_TABLE_ROW::IDC_DECIMAL_CHAR, strDecimalChar);
    DDV_MaxChars(pDX, strDecimalChar, 1);
}
} // namespace

void CTableDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    using namespace IDD_TABLE;
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDX_Check(pDX, IDC_BORDER, m_bBorder);
    DDX_Text(pDX, IDC_CAPTION, m_strCaption);
    DDX_Text(pDX, IDC_COLSPEC, m_strColSpec);
    ExchangeDecimalChar(pDX, m_strDecimalChar);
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
    ExchangeDecimalChar(pDX, m_strDecimalChar);
    DDX_Check(pDX, IDC_NOWRAP, m_bNoWrap);
    DDX_CBString(pDX, IDC_VALIGN, m_strVAlign);
}

void CTableCellDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    using namespace IDD_TABLE_CELL;
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDX_Text(pDX, IDC_AXES, m_strAxes);
    DDX_Text(pDX, IDC_AXIS, m_strAxis);
    ExchangeDecimalChar(pDX, m_strDecimalChar);
    DDX_Check(pDX, IDC_NOWRAP, m_bNoWrap);
    DDX_CBString(pDX, IDC_VALIGN, m_strVAlign);
    DDX_OptionalNumeral(pDX, IDC_COLSPAN, m_strColSpan);
    DDX_OptionalNumeral(pDX, IDC_ROWSPAN, m_strRowSpan);
}
