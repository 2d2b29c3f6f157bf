#include "builders/HeadElementsDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"
#include "resources/ids/HeadElements.h"

namespace {
// A text the element cannot go without, of at most 1024 characters.
void ExchangeRequired(CDataExchange* pDX, UINT nIDC, CString& value) {
    DDX_RequiredText(pDX, nIDC, value);
    DDV_MaxTextLength(pDX, value, 1024);
}
} // namespace

CIsIndexDlg::CIsIndexDlg()
    : CExpandDialog(IDD_ISINDEX::ID),
      m_url(IDD_ISINDEX::IDC_URL, IDD_ISINDEX::IDC_BROWSE, BrowseKind::HtmlFile, UrlRule::MaxLength) {}

BOOL CIsIndexDlg::OnInitDialog() {
    CExpandDialog::OnInitDialog();
    m_url.OnInitDialog(*this);
    return TRUE;
}

void CIsIndexDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDD_ISINDEX::IDC_URL, m_url.m_cb);
    DDX_Text(pDX, IDD_ISINDEX::IDC_PROMPT, m_strPrompt);
    m_url.Exchange(pDX, m_strHref);
}

CIsIndexNetscapeDlg::CIsIndexNetscapeDlg() : CDialog(IDD_ISINDEX_NETSCAPE::ID) {}

void CIsIndexNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDD_ISINDEX_NETSCAPE::IDC_PROMPT, m_strPrompt);
}

CBaseDlg::CBaseDlg()
    : CDialog(IDD_BASE::ID),
      m_url(IDD_BASE::IDC_URL, IDD_BASE::IDC_BROWSE, BrowseKind::HtmlFile, UrlRule::Required) {}

BOOL CBaseDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_url.OnInitDialog(*this);
    return TRUE;
}

void CBaseDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDD_BASE::IDC_URL, m_url.m_cb);
    m_url.Exchange(pDX, m_strHref);
}

CBaseNetscapeDlg::CBaseNetscapeDlg()
    : CDialog(IDD_BASE_NETSCAPE::ID), m_url(IDD_BASE_NETSCAPE::IDC_URL, IDD_BASE_NETSCAPE::IDC_BROWSE,
                                            BrowseKind::HtmlFile, UrlRule::Required) {}

BOOL CBaseNetscapeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_url.OnInitDialog(*this);
    return TRUE;
}

void CBaseNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDD_BASE_NETSCAPE::IDC_URL, m_url.m_cb);
    DDX_CBString(pDX, IDD_BASE_NETSCAPE::IDC_TARGET, m_strTarget);
    m_url.Exchange(pDX, m_strHref);
}

CMetaDlg::CMetaDlg() : CDialog(IDD_META::ID) {}

void CMetaDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_META;
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_HTTP_EQUIV, m_strHttpEquiv);
    DDX_Text(pDX, IDC_NAME, m_strName);
    ExchangeRequired(pDX, IDC_CONTENT, m_strContent);
}

CRangeDlg::CRangeDlg() : CDialog(IDD_RANGE::ID) {}

void CRangeDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_RANGE;
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_CLASS, m_strClass);
    ExchangeRequired(pDX, IDC_FROM, m_strFrom);
    ExchangeRequired(pDX, IDC_TO, m_strTo);
}

CStyleDlg::CStyleDlg() : CDialog(IDD_STYLE::ID) {}

void CStyleDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDD_STYLE::IDC_NOTATION, m_strNotation);
}
