#include "builders/HeadingsDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"

void CHeadingDlg::DoDataExchange(CDataExchange* pDX) {
    CImageUrlExpandDialog::DoDataExchange(pDX);
    BindImageUrl(pDX);
    DDX_CBString(pDX, 1029, m_strAlign);
    DDX_CBString(pDX, 1004, m_strDingbat);
    DDX_Check(pDX, 1030, m_bNoWrap);
    // The URL's length is checked before the clear amount.
    ExchangeImageUrl(pDX);
    DDX_ClearType(pDX, *this);
    DDX_OptionalNumeral(pDX, 1088, m_strSeqNum);
    DDX_OptionalNumeral(pDX, 1011, m_strSkip);
}

void CParagraphDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, 1029, m_strAlign);
    DDX_Check(pDX, 1030, m_bNoWrap);
    DDX_ClearType(pDX, *this);
}

void CPreformattedDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_ClearType(pDX, *this);
    DDX_OptionalNumeral(pDX, 1011, m_strWidth);
}

void CAddressDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_Check(pDX, 1030, m_bNoWrap);
    DDX_ClearType(pDX, *this);
}

void CBlockquoteDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 1089, m_strCredit);
    DDX_Check(pDX, 1030, m_bNoWrap);
    DDX_ClearType(pDX, *this);
}
