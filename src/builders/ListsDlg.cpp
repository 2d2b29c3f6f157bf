#include "builders/ListsDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"

void CUnorderedListDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_UNORDERED_LIST;
    CExpandDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_PLAIN, m_bPlain);
    DDX_CBString(pDX, IDC_DINGBAT, m_strDingbat);
    DDX_Check(pDX, IDC_COMPACT, m_bCompact);
    DDX_Text(pDX, IDC_LIST_HEADING, m_strListHeading);
    DDX_CBString(pDX, IDC_WRAP, m_strWrap);
    DDX_ClearType(pDX, *this);
    m_src.Exchange(pDX, m_strSrc);
}

void COrderedListDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_ORDERED_LIST;
    CExpandDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_COMPACT, m_bCompact);
    DDX_Check(pDX, IDC_CONTINUE, m_bContinue);
    DDX_Text(pDX, IDC_LIST_HEADING, m_strListHeading);
    DDX_ClearType(pDX, *this);
    DDX_OptionalNumeral(pDX, IDC_SEQNUM, m_strSeqNum);
}

void CListItemDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_LIST_ITEM;
    CExpandDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_DINGBAT, m_strDingbat);
    // The URL's length is checked before the clear amount.
    m_src.Exchange(pDX, m_strSrc);
    DDX_ClearType(pDX, *this);
    DDX_OptionalNumeral(pDX, IDC_SKIP, m_strSkip);
}

void CDefinitionListDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDD_DEFINITION_LIST::IDC_COMPACT, m_bCompact);
    DDX_ClearType(pDX, *this);
}

void CDirMenuDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDD_DIR_MENU::IDC_COMPACT, m_bCompact);
}
