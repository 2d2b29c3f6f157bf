#include "builders/HeadElementsDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"

namespace {
// A text the element cannot go without, of at most 1024 characters.
void ExchangeRequired(CDataExchange* pDX, UINT nIDC, CString& value) {
    DDX_RequiredText(pDX, nIDC, value);
    DDV_MaxTextLength(pDX, value, 1024);
}
} // namespace

void CIsIndexDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDD_ISINDEX::IDC_PROMPT, m_strPrompt);
    m_url.Exchange(pDX, m_strHref);
}

void CIsIndexNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDD_ISINDEX_NETSCAPE::IDC_PROMPT, m_strPrompt);
}

void CBaseDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    m_url.Exchange(pDX, m_strHref);
}

void CBaseNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDD_BASE_NETSCAPE::IDC_TARGET, m_strTarget);
    m_url.Exchange(pDX, m_strHref);
}

void CMetaDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_META;
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_HTTP_EQUIV, m_strHttpEquiv);
    DDX_Text(pDX, IDC_NAME, m_strName);
    ExchangeRequired(pDX, IDC_CONTENT, m_strContent);
}

void CRangeDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_RANGE;
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_CLASS, m_strClass);
    ExchangeRequired(pDX, IDC_FROM, m_strFrom);
    ExchangeRequired(pDX, IDC_TO, m_strTo);
}

void CStyleDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDD_STYLE::IDC_NOTATION, m_strNotation);
}
