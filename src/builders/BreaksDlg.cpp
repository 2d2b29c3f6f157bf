#include "builders/BreaksDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"

void CHorizontalRuleDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    m_src.Exchange(pDX, m_strSrc);
    DDX_ClearType(pDX, *this);
}

void CSpotDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_RequiredText(pDX, IDD_SPOT::IDC_ID, m_strID);
    DDV_MaxTextLength(pDX, m_strID, 1024);
}

void CDivisionDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDD_DIVISION::IDC_ALIGN, m_strAlign);
    DDX_Check(pDX, IDD_DIVISION::IDC_NOWRAP, m_bNoWrap);
    DDX_ClearType(pDX, *this);
}

void CTabDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_TAB;
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDX_Text(pDX, IDC_DECIMAL_CHAR, m_strDecimalChar);
    DDV_MaxChars(pDX, m_strDecimalChar, 1);
    DDX_Text(pDX, IDC_ID, m_strID);
    DDX_CBString(pDX, IDC_TO, m_strTo);
    DDX_OptionalNumeral(pDX, IDC_INDENT, m_strIndent);
}

void CNoteDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // The URL's length is checked before the clear amount.
    m_src.Exchange(pDX, m_strSrc);
    DDX_ClearType(pDX, *this);
}
