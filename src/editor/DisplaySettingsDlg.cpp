#include "editor/DisplaySettingsDlg.h"

#include "editor/DisplaySettings.h"
#include "platform/DataExchange.h"

#include "resources/ids/Shell.h"

using namespace IDD_TABSTOPS;

CTabStopsDlg::CTabStopsDlg(CWnd* pParentWnd) : CDialog(IDD_TABSTOPS::ID, pParentWnd) {
    // This dialog has no help topic: its Help button does nothing.
    OnCommand(IDC_HELP, [] {});
}

void CTabStopsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TABWIDTH, m_nTabWidth);
    // The characters the "TabStops" row's range holds.
    DDV_MinMaxInt(pDX, m_nTabWidth, profile::kTabStops.nMin / kTabStopsPerCharacter,
                  profile::kTabStops.nMax / kTabStopsPerCharacter);
}
