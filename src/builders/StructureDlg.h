#pragma once
// The dialogs of the document structure commands: document type, HTML, BODY, comment and the
// ID/Class/Language attribute group.
#include "dialogs/ExpandDialog.h"
#include "platform/Control.h"

class CDocTypeDlg : public CDialog {
public:
    CDocTypeDlg() : CDialog(186) {}
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strDocType;
};

class CHtmlDlg : public CExpandDialog {
public:
    CHtmlDlg() : CExpandDialog(145, 1015, 4) {}
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strRole;
};

class CBodyDlg : public CExpandDialog {
public:
    CBodyDlg();
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CComboBox m_cbBackground;
    CString m_strBackground;
};

class CCommentDlg : public CDialog {
public:
    CCommentDlg() : CDialog(184) {}
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strComment;
};

class CIdClassLangDlg : public CDialog {
public:
    CIdClassLangDlg() : CDialog(134) {}
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strClass;
    CString m_strID;
    CString m_strLang;
};
