#include "builders/NetscapeTablesDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"

void CTableNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_TABLE_NETSCAPE;
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CAPTION, m_strCaption);
    DDX_CBString(pDX, IDC_CAPTION_ALIGN, m_strCaptionAlign);
    DDX_Check(pDX, IDC_PERCENT, m_bPercent);
    DDX_OptionalNumeral(pDX, IDC_CELLPADDING, m_strCellPadding);
    DDX_OptionalNumeral(pDX, IDC_CELLSPACING, m_strCellSpacing);
    DDX_OptionalNumeral(pDX, IDC_WIDTH, m_strWidth);
    DDX_OptionalNumeral(pDX, IDC_BORDER, m_strBorder);
}

void CTableRowNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_TABLE_ROW_NETSCAPE;
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDX_CBString(pDX, IDC_VALIGN, m_strVAlign);
}

void CTableCellNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_TABLE_CELL_NETSCAPE;
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDX_Check(pDX, IDC_NOWRAP, m_bNoWrap);
    DDX_CBString(pDX, IDC_VALIGN, m_strVAlign);
    DDX_Check(pDX, IDC_PERCENT, m_bPercent);
    DDX_OptionalNumeral(pDX, IDC_COLSPAN, m_strColSpan);
    DDX_OptionalNumeral(pDX, IDC_ROWSPAN, m_strRowSpan);
    DDX_OptionalNumeral(pDX, IDC_WIDTH, m_strWidth);
}
