#include "builders/BreaksDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"
#include "resources/ids/Breaks.h"

CHorizontalRuleDlg::CHorizontalRuleDlg()
    : CExpandDialog(IDD_HORIZONTAL_RULE::ID),
      m_src(IDD_HORIZONTAL_RULE::IDC_SRC, IDD_HORIZONTAL_RULE::IDC_BROWSE, BrowseKind::Picture,
            UrlRule::MaxLength) {}

BOOL CHorizontalRuleDlg::OnInitDialog() {
    CExpandDialog::OnInitDialog();
    m_src.OnInitDialog(*this);
    return TRUE;
}

void CHorizontalRuleDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDD_HORIZONTAL_RULE::IDC_SRC, m_src.m_cb);
    m_src.Exchange(pDX, m_strSrc);
    DDX_ClearType(pDX, *this);
}

CSpotDlg::CSpotDlg() : CDialog(IDD_SPOT::ID) {}

void CSpotDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_RequiredText(pDX, IDD_SPOT::IDC_ID, m_strID);
    DDV_MaxTextLength(pDX, m_strID, 1024);
}

CDivisionDlg::CDivisionDlg() : CDialog(IDD_DIVISION::ID) {}

void CDivisionDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDD_DIVISION::IDC_ALIGN, m_strAlign);
    DDX_Check(pDX, IDD_DIVISION::IDC_NOWRAP, m_bNoWrap);
    DDX_ClearType(pDX, *this);
}

CTabDlg::CTabDlg() : CDialog(IDD_TAB::ID) {}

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

CNoteDlg::CNoteDlg()
    : CDialog(IDD_NOTE::ID),
      m_src(IDD_NOTE::IDC_SRC, IDD_NOTE::IDC_BROWSE, BrowseKind::Picture, UrlRule::MaxLength) {}

BOOL CNoteDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_src.OnInitDialog(*this);
    return TRUE;
}

void CNoteDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDD_NOTE::IDC_SRC, m_src.m_cb);
    // The URL's length is checked before the clear amount.
    m_src.Exchange(pDX, m_strSrc);
    DDX_ClearType(pDX, *this);
}
