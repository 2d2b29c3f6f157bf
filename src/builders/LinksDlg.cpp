#include "builders/LinksDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"

void CHypertextLinkDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_HYPERTEXT_LINK;
    CExpandDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_CBString(pDX, IDC_REL, m_strRel);
    DDX_CBString(pDX, IDC_REV, m_strRev);
    DDX_Text(pDX, IDC_SHAPE, m_strShape);
    DDX_Text(pDX, IDC_TITLE, m_strTitle);
    m_url.Exchange(pDX, m_strHref);
}

void CHypertextLinkNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_HYPERTEXT_LINK_NETSCAPE;
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_TARGET, m_strTarget);
    DDX_CBString(pDX, IDC_REV, m_strRev);
    DDX_CBString(pDX, IDC_REL, m_strRel);
    DDX_Text(pDX, IDC_NAME, m_strName);
    DDX_Text(pDX, IDC_TITLE, m_strTitle);
    m_url.Exchange(pDX, m_strHref);
}

void CAnchorDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_RequiredText(pDX, IDD_ANCHOR::IDC_NAME, m_strName);
}
