#include "builders/StructureDlg.h"

#include "dialogs/Browse.h"
#include "dialogs/UrlHistory.h"
#include "platform/DataExchange.h"

void CDocTypeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, 1123, m_strDocType);
}

void CHtmlDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 1032, m_strRole);
}

CBodyDlg::CBodyDlg() : CExpandDialog(151, 1015, 4) {
    OnCommand(1003, [this] { Browse(this, BrowseKind::Picture, 1087); });
}

BOOL CBodyDlg::OnInitDialog() {
    CExpandDialog::OnInitDialog();
    FillUrlHistory({&m_cbBackground});
    return TRUE;
}

void CBodyDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 1087, m_cbBackground);
    DDX_CBString(pDX, 1087, m_strBackground);
    DDV_MaxChars(pDX, m_strBackground, 1024);
}

void CCommentDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 1050, m_strComment);
}

void CIdClassLangDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, 1024, m_strClass);
    DDX_Text(pDX, 1023, m_strID);
    DDX_CBString(pDX, 1025, m_strLang);
}
