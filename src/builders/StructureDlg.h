#pragma once
// The dialogs of the document structure commands: document type, HTML, BODY, comment and the
// ID/Class/Language attribute group.
#include "builders/FieldTable.h"
#include "dialogs/ExpandDialog.h"
#include "dialogs/UrlField.h"
#include "resources/ids/Structure.h"

class CDocTypeDlg : public CDialog {
public:
    CDocTypeDlg() : CDialog(IDD_DOCUMENT_TYPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CDocTypeDlg>> Fields();

    CString m_strDocType;
};

class CHtmlDlg : public CExpandDialog {
public:
    CHtmlDlg() : CExpandDialog(IDD_HTML::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CHtmlDlg>> Fields();

    CString m_strRole;
};

class CBodyDlg : public CExpandDialog {
public:
    CBodyDlg() : CExpandDialog(IDD_BODY::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CBodyDlg>> Fields();

    CUrlField m_background{*this, IDD_BODY::IDC_BACKGROUND, IDC_BROWSE, BrowseKind::Picture,
                           UrlRule::MaxChars};
    CString m_strBackground;
};

class CCommentDlg : public CDialog {
public:
    CCommentDlg() : CDialog(IDD_COMMENT::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CCommentDlg>> Fields();

    CString m_strComment;
};

class CIdClassLangDlg : public CDialog {
public:
    CIdClassLangDlg() : CDialog(IDD_ID_CLASS_LANG::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CIdClassLangDlg>> Fields();

    CString m_strClass;
    CString m_strID;
    CString m_strLang;
};
