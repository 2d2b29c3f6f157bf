#pragma once
// The dialogs of the hypertext commands: the link (also serving the head LINK), its Netscape variant
// with a target frame, and the named anchor.
#include "dialogs/ExpandDialog.h"
#include "platform/Control.h"

class CHypertextLinkDlg : public CExpandDialog {
public:
    CHypertextLinkDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CComboBox m_cbUrl;
    CString m_strName;
    CString m_strRel;
    CString m_strRev;
    CString m_strShape; // HTML 3 layout only
    CString m_strTitle;
    CString m_strHref;
};

class CHypertextLinkNetscapeDlg : public CDialog {
public:
    CHypertextLinkNetscapeDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CComboBox m_cbUrl;
    CString m_strTarget;
    CString m_strRev;
    CString m_strRel;
    CString m_strName;
    CString m_strTitle;
    CString m_strHref;
};

class CAnchorDlg : public CDialog {
public:
    CAnchorDlg() : CDialog(183) {}
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strName;
};
