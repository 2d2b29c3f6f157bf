#pragma once
// The About box (dialog 100): the program's icon, its name and version, what it is, and OK.
#include "platform/Dialog.h"
#include "resources/ids/Shell.h"

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* pParentWnd = nullptr) : CDialog(IDD_ABOUTBOX::ID, pParentWnd) {}
    BOOL OnInitDialog() override;
};
