#include "editor/DisplaySettingsDlg.h"

#include "platform/DataExchange.h"

namespace {
constexpr UINT IDD_TABSTOPS = 228;
constexpr UINT IDC_TABWIDTH = 1214;
constexpr UINT IDC_HELP_BUTTON = 3;
} // namespace

CTabStopsDlg::CTabStopsDlg(CWnd* pParentWnd) : CDialog(IDD_TABSTOPS, pParentWnd) {
    // This dialog has no help topic: its Help button does nothing.
    OnCommand(IDC_HELP_BUTTON, [] {});
}

void CTabStopsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TABWIDTH, m_nTabWidth);
    DDV_MinMaxInt(pDX, m_nTabWidth, 1, 100);
}
