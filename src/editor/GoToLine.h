#pragma once
// Edit > Go to Line (dialog 229): the number of the line to put the caret on, from 1. A number
// beyond the last line goes to the last line.
#include "platform/Dialog.h"

class CGoToLineDlg : public CDialog {
public:
    explicit CGoToLineDlg(CWnd* pParentWnd = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nLine = 1;
};
