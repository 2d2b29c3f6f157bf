#include "app/AboutDlg.h"

#include <QIcon>
#include <QLabel>

namespace {
constexpr UINT IDC_ICON = 2100;
constexpr UINT IDC_VERSION = 2101;
} // namespace

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (auto* pIcon = qobject_cast<QLabel*>(GetDlgItem(IDC_ICON)->GetWidget()))
        pIcon->setPixmap(QIcon(":/icons/app128.svg").pixmap(32, 32));
    CWnd* pVersion = GetDlgItem(IDC_VERSION);
    pVersion->SetWindowText(pVersion->GetWindowText() + VELMARK_VERSION);
    return TRUE;
}
