#include "builders/LinksDlg.h"

#include "dialogs/Browse.h"
#include "dialogs/UrlHistory.h"
#include "dialogs/Validation.h"
#include "platform/DataExchange.h"

namespace {
// The link target: required, and at most 1024 characters.
void ExchangeHref(CDataExchange* pDX, CString& strHref) {
    DDX_RequiredText(pDX, 1036, strHref);
    DDV_MaxTextLength(pDX, strHref, 1024);
}
} // namespace

CHypertextLinkDlg::CHypertextLinkDlg() : CExpandDialog(156, 1015, 4) {
    OnCommand(1003, [this] { Browse(this, BrowseKind::HtmlFile, 1036); });
}

BOOL CHypertextLinkDlg::OnInitDialog() {
    CExpandDialog::OnInitDialog();
    FillUrlHistory({&m_cbUrl});
    return TRUE;
}

void CHypertextLinkDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1036, m_cbUrl);
    DDX_Text(pDX, 1050, m_strName);
    DDX_CBString(pDX, 1051, m_strRel);
    DDX_CBString(pDX, 1052, m_strRev);
    DDX_Text(pDX, 1049, m_strShape);
    DDX_Text(pDX, 1082, m_strTitle);
    ExchangeHref(pDX, m_strHref);
}

CHypertextLinkNetscapeDlg::CHypertextLinkNetscapeDlg() : CDialog(216) {
    OnCommand(1003, [this] { Browse(this, BrowseKind::HtmlFile, 1036); });
}

BOOL CHypertextLinkNetscapeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    FillUrlHistory({&m_cbUrl});
    return TRUE;
}

void CHypertextLinkNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1036, m_cbUrl);
    DDX_CBString(pDX, 1179, m_strTarget);
    DDX_CBString(pDX, 1052, m_strRev);
    DDX_CBString(pDX, 1051, m_strRel);
    DDX_Text(pDX, 1050, m_strName);
    DDX_Text(pDX, 1082, m_strTitle);
    ExchangeHref(pDX, m_strHref);
}

void CAnchorDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_RequiredText(pDX, 1050, m_strName);
}
