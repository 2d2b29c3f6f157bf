/*
 * Declares one dialog class for each head element form. Each class joins a dialog base, which gets
 * the template's number, with the Values struct that holds the exchanged members. DoDataExchange
 * passes the dialog under its own type to ExchangeFields, which works from that class's Fields
 * rows, so a new field needs both a member and a row. URL fields are separate members, tied to
 * their edit and Browse button when the dialog is constructed.
 */
#pragma once
// The dialogs of the head element commands.
#include "builders/FieldTable.h"
#include "dialogs/ExpandDialog.h"
#include "dialogs/UrlField.h"
#include "dialogs/values/HeadElements.h"

// The prompt and the document URL are in the HTML 3 area.
class CIsIndexDlg : public CExpandDialog, public IDD_ISINDEX::Values {
public:
    CIsIndexDlg() : CExpandDialog(IDD_ISINDEX::ID) {}
    // Repeated in each class because *this must have the final type here; in a shared base it
    // would name the base, which has no such rows.
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CIsIndexDlg>> Fields();

    CUrlField m_url{*this, IDC_URL, IDC_BROWSE, BrowseKind::HtmlFile, UrlRule::MaxChars};
};

// A plain CDialog with the prompt alone, so it needs neither an expandable area nor a URL field.
class CIsIndexNetscapeDlg : public CDialog, public IDD_ISINDEX_NETSCAPE::Values {
public:
    CIsIndexNetscapeDlg() : CDialog(IDD_ISINDEX_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CIsIndexNetscapeDlg>> Fields();
};

class CBaseDlg : public CDialog, public IDD_BASE::Values {
public:
    CBaseDlg() : CDialog(IDD_BASE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CBaseDlg>> Fields();

    // Required, unlike the ISINDEX URL, which may stay empty.
    CUrlField m_url{*this, IDC_URL, IDC_BROWSE, BrowseKind::HtmlFile, UrlRule::Required};
};

class CBaseNetscapeDlg : public CDialog, public IDD_BASE_NETSCAPE::Values {
public:
    CBaseNetscapeDlg() : CDialog(IDD_BASE_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CBaseNetscapeDlg>> Fields();

    CUrlField m_url{*this, IDC_URL, IDC_BROWSE, BrowseKind::HtmlFile, UrlRule::Required};
};

// CONTENT is the only required field; no row compares HTTP-EQUIV with NAME, so both may be filled
// or both left empty.
class CMetaDlg : public CDialog, public IDD_META::Values {
public:
    CMetaDlg() : CDialog(IDD_META::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CMetaDlg>> Fields();
};

class CRangeDlg : public CDialog, public IDD_RANGE::Values {
public:
    CRangeDlg() : CDialog(IDD_RANGE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CRangeDlg>> Fields();
};

// The notation is a list without a required rule, so OK is accepted with none chosen; OnStyle
// tests for that after the dialog closes.
class CStyleDlg : public CDialog, public IDD_STYLE::Values {
public:
    CStyleDlg() : CDialog(IDD_STYLE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CStyleDlg>> Fields();
};
