#pragma once
// The dialogs of the head element commands.
#include "dialogs/ExpandDialog.h"
#include "dialogs/UrlField.h"

// The prompt and the document URL are in the HTML 3 area.
class CIsIndexDlg : public CExpandDialog {
public:
    CIsIndexDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CUrlField m_url;
    CString m_strPrompt;
    CString m_strHref;
};

class CIsIndexNetscapeDlg : public CDialog {
public:
    CIsIndexNetscapeDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strPrompt;
};

class CBaseDlg : public CDialog {
public:
    CBaseDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CUrlField m_url;
    CString m_strHref;
};

class CBaseNetscapeDlg : public CDialog {
public:
    CBaseNetscapeDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CUrlField m_url;
    CString m_strTarget;
    CString m_strHref;
};

class CMetaDlg : public CDialog {
public:
    CMetaDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strHttpEquiv;
    CString m_strName;
    CString m_strContent;
};

class CRangeDlg : public CDialog {
public:
    CRangeDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strClass;
    CString m_strFrom;
    CString m_strTo;
};

class CStyleDlg : public CDialog {
public:
    CStyleDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strNotation;
};
