#include "builders/NetscapeListsDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"

void CUnorderedListNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_UNORDERED_LIST_NETSCAPE;
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_COMPACT, m_bCompact);
    DDX_CBString(pDX, IDC_TYPE, m_strType);
}

void COrderedListNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_ORDERED_LIST_NETSCAPE;
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_COMPACT, m_bCompact);
    DDX_CBString(pDX, IDC_TYPE, m_strType);
    DDX_OptionalNumeral(pDX, IDC_START, m_strStart);
}

void CListItemNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_LIST_ITEM_NETSCAPE;
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_NUMBER_TYPE, m_strNumberType);
    DDX_CBString(pDX, IDC_BULLET_TYPE, m_strBulletType);
    DDX_OptionalNumeral(pDX, IDC_VALUE, m_strValue);
}
