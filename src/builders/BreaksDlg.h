#pragma once
// The dialogs of the horizontal rule (HTML 3 attributes in its HTML 3 layout) and of the HTML 3 body
// elements. The line break runs the list family's CClearTypeDlg.
#include "builders/ClearType.h"
#include "dialogs/ExpandDialog.h"
#include "dialogs/UrlField.h"

class CHorizontalRuleDlg : public CExpandDialog, public CClearTypeFields {
public:
    CHorizontalRuleDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CUrlField m_src;
    CString m_strSrc;
};

class CSpotDlg : public CDialog {
public:
    CSpotDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strID;
};

class CDivisionDlg : public CDialog, public CClearTypeFields {
public:
    CDivisionDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strAlign;
    BOOL m_bNoWrap = FALSE;
};

class CTabDlg : public CDialog {
public:
    CTabDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strAlign;
    CString m_strDecimalChar;
    CString m_strID;
    CString m_strTo;
    CString m_strIndent;
};

class CNoteDlg : public CDialog, public CClearTypeFields {
public:
    CNoteDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CUrlField m_src;
    CString m_strSrc;
};
