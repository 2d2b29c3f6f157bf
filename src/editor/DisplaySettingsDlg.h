#pragma once
// The tab-stop dialog (228): the tab width in average character widths, 1 to 100.
#include "platform/Dialog.h"

class CTabStopsDlg : public CDialog {
public:
    explicit CTabStopsDlg(CWnd* pParentWnd = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nTabWidth = 0;
};
