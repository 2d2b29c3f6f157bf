#include "builders/HeadingsDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"

void CHeadingDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_HEADING;
    CExpandDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDX_CBString(pDX, IDC_DINGBAT, m_strDingbat);
    DDX_Check(pDX, IDC_NOWRAP, m_bNoWrap);
    // The URL's length is checked before the clear amount.
    m_src.Exchange(pDX, m_strSrc);
    DDX_ClearType(pDX, *this);
    DDX_OptionalNumeral(pDX, IDC_SEQNUM, m_strSeqNum);
    DDX_OptionalNumeral(pDX, IDC_SKIP, m_strSkip);
}

void CParagraphDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDD_PARAGRAPH::IDC_ALIGN, m_strAlign);
    DDX_Check(pDX, IDD_PARAGRAPH::IDC_NOWRAP, m_bNoWrap);
    DDX_ClearType(pDX, *this);
}

void CPreformattedDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_ClearType(pDX, *this);
    DDX_OptionalNumeral(pDX, IDD_PREFORMATTED::IDC_WIDTH, m_strWidth);
}

void CAddressDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDD_ADDRESS::IDC_NOWRAP, m_bNoWrap);
    DDX_ClearType(pDX, *this);
}

void CBlockquoteDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDD_BLOCKQUOTE::IDC_CREDIT, m_strCredit);
    DDX_Check(pDX, IDD_BLOCKQUOTE::IDC_NOWRAP, m_bNoWrap);
    DDX_ClearType(pDX, *this);
}
