/*
 * Declares the dialogs for the document type, HTML, BODY, comment and attribute group commands.
 * Each takes its members from a Values base and exchanges them through its static field table. The
 * HTML and BODY dialogs are built on CExpandDialog, the others directly on CDialog.
 */
#pragma once
// The dialogs of the document structure commands: document type, HTML, BODY, comment and the
// ID/Class/Language attribute group.
#include "builders/FieldTable.h"
#include "dialogs/ExpandDialog.h"
#include "dialogs/UrlField.h"
#include "dialogs/values/Structure.h"

// The chosen text is compared with the names of the known document types, so the list entries have
// to match those names exactly.
class CDocTypeDlg : public CDialog, public IDD_DOCUMENT_TYPE::Values {
public:
    CDocTypeDlg() : CDialog(IDD_DOCUMENT_TYPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CDocTypeDlg>> Fields();
};

class CHtmlDlg : public CExpandDialog, public IDD_HTML::Values {
public:
    CHtmlDlg() : CExpandDialog(IDD_HTML::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CHtmlDlg>> Fields();
};

class CBodyDlg : public CExpandDialog, public IDD_BODY::Values {
public:
    CBodyDlg() : CExpandDialog(IDD_BODY::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CBodyDlg>> Fields();

    // A member of the dialog it serves, so it is built after the dialog base and destroyed before
    // it.
    CUrlField m_background{*this, IDD_BODY::IDC_BACKGROUND, IDC_BROWSE, BrowseKind::Picture,
                           UrlRule::MaxChars};
};

// The comment text reaches its builder straight from the member, since its row has no attribute.
class CCommentDlg : public CDialog, public IDD_COMMENT::Values {
public:
    CCommentDlg() : CDialog(IDD_COMMENT::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CCommentDlg>> Fields();
};

// Its result is attribute text alone, meant for a start tag that is already open at the caret.
class CIdClassLangDlg : public CDialog, public IDD_ID_CLASS_LANG::Values {
public:
    CIdClassLangDlg() : CDialog(IDD_ID_CLASS_LANG::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CIdClassLangDlg>> Fields();
};
