#pragma once
// The dialogs of the hypertext commands: the link (also serving the head LINK), its Netscape variant
// with a target frame, and the named anchor.
#include "builders/FieldTable.h"
#include "dialogs/ExpandDialog.h"
#include "dialogs/UrlField.h"
#include "dialogs/values/Links.h"

// The target's URL field every link has (its name, relations, title and target are each template's
// members); the target is required and at most 1024 characters.
struct CLinkFields {
    // A pointer: a reference would be taken for the dialog's own copy.
    explicit CLinkFields(CDialog* pDlg)
        : m_url(*pDlg, IDC_URL, IDC_BROWSE, BrowseKind::HtmlFile, UrlRule::Required) {}

    CUrlField m_url;
};

class CHypertextLinkDlg : public CExpandDialog, public CLinkFields, public IDD_HYPERTEXT_LINK::Values {
public:
    CHypertextLinkDlg() : CExpandDialog(IDD_HYPERTEXT_LINK::ID), CLinkFields(this) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CHypertextLinkDlg>> Fields();
};

class CHypertextLinkNetscapeDlg : public CDialog,
                                  public CLinkFields,
                                  public IDD_HYPERTEXT_LINK_NETSCAPE::Values {
public:
    CHypertextLinkNetscapeDlg() : CDialog(IDD_HYPERTEXT_LINK_NETSCAPE::ID), CLinkFields(this) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CHypertextLinkNetscapeDlg>> Fields();
};

class CAnchorDlg : public CDialog, public IDD_ANCHOR::Values {
public:
    CAnchorDlg() : CDialog(IDD_ANCHOR::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CAnchorDlg>> Fields();
};
