#include "builders/ListsDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"

void CUnorderedListDlg::DoDataExchange(CDataExchange* pDX) {
    CImageUrlExpandDialog::DoDataExchange(pDX);
    BindImageUrl(pDX);
    DDX_Check(pDX, 1012, m_bPlain);
    DDX_CBString(pDX, 1004, m_strDingbat);
    DDX_Check(pDX, 1000, m_bCompact);
    DDX_Text(pDX, 1016, m_strListHeading);
    DDX_CBString(pDX, 1028, m_strWrap);
    DDX_ClearType(pDX, *this);
    ExchangeImageUrl(pDX);
}

void COrderedListDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_Check(pDX, 1000, m_bCompact);
    DDX_Check(pDX, 1021, m_bContinue);
    DDX_Text(pDX, 1016, m_strListHeading);
    DDX_ClearType(pDX, *this);
    DDX_OptionalNumeral(pDX, 1088, m_strSeqNum);
}

void CListItemDlg::DoDataExchange(CDataExchange* pDX) {
    CImageUrlExpandDialog::DoDataExchange(pDX);
    BindImageUrl(pDX);
    DDX_CBString(pDX, 1004, m_strDingbat);
    // The URL's length is checked before the clear amount.
    ExchangeImageUrl(pDX);
    DDX_ClearType(pDX, *this);
    DDX_OptionalNumeral(pDX, 1011, m_strSkip);
}

void CDefinitionListDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_Check(pDX, 1000, m_bCompact);
    DDX_ClearType(pDX, *this);
}

void CClearTypeDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_ClearType(pDX, *this);
}

void CDirMenuDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, 1000, m_bCompact);
}
