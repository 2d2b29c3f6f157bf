#include "builders/StructureDlg.h"

#include "platform/DataExchange.h"

void CDocTypeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDD_DOCUMENT_TYPE::IDC_DOCTYPE, m_strDocType);
}

void CHtmlDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDD_HTML::IDC_ROLE, m_strRole);
}

void CBodyDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    m_background.Exchange(pDX, m_strBackground);
}

void CCommentDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDD_COMMENT::IDC_COMMENT, m_strComment);
}

void CIdClassLangDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_ID_CLASS_LANG;
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_CLASS, m_strClass);
    DDX_Text(pDX, IDC_ID, m_strID);
    DDX_CBString(pDX, IDC_LANG, m_strLang);
}
