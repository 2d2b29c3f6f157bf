#pragma once
// The About box (dialog 100): the program's icon, its name and version, what it is, and OK.
#include "platform/Dialog.h"

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* pParentWnd = nullptr) : CDialog(100, pParentWnd) {}
    BOOL OnInitDialog() override;
};
