/*
 * Completes the dialog once the base class has initialised it: sets the icon and appends the
 * program's version to the text already in its label.
 */
#include "app/AboutDlg.h"

#include "resources/ids/Shell.h"

#include <QIcon>
#include <QLabel>

using namespace IDD_ABOUTBOX;

BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (auto* pIcon = qobject_cast<QLabel*>(GetDlgItem(IDC_ICON)->GetWidget()))
        pIcon->setPixmap(QIcon(":/icons/app128.svg").pixmap(32, 32));
    CWnd* pVersion = GetDlgItem(IDC_VERSION);
    pVersion->SetWindowText(pVersion->GetWindowText() + VELMARK_VERSION);
    return TRUE;
}
