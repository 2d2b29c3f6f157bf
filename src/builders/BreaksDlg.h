/*
 * Declares dialogs that share one scheme: the Values base holds the members, Fields() lists the
 * rows that tie them to controls and HTML attributes, and DoDataExchange runs the exchange. Since
 * Fields() is static, the rows can be read without creating a dialog.
 */
#pragma once
// The dialogs of the horizontal rule (HTML 3 attributes in its HTML 3 layout) and of the HTML 3 body
// elements. The line break runs CClearTypeDlg (ClearType.h).
#include "builders/ClearType.h"
#include "builders/FieldTable.h"
#include "dialogs/ExpandDialog.h"
#include "dialogs/UrlField.h"
#include "dialogs/values/Breaks.h"

class CHorizontalRuleDlg : public CExpandDialog, public IDD_HORIZONTAL_RULE::Values {
public:
    CHorizontalRuleDlg() : CExpandDialog(IDD_HORIZONTAL_RULE::ID) {}
    // Repeated in each class because *this must have the concrete type here: in a common base it
    // would have the base's type, while the rows are typed on the derived dialog.
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CHorizontalRuleDlg>> Fields();

    // Built after the base classes, so the dialog it is given as *this already exists. The field
    // table pairs it with m_strSrc, which holds the URL's text.
    CUrlField m_src{*this, IDC_SRC, IDC_BROWSE, BrowseKind::Picture, UrlRule::MaxChars};
};

class CSpotDlg : public CDialog, public IDD_SPOT::Values {
public:
    CSpotDlg() : CDialog(IDD_SPOT::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CSpotDlg>> Fields();
};

class CDivisionDlg : public CDialog, public IDD_DIVISION::Values {
public:
    CDivisionDlg() : CDialog(IDD_DIVISION::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CDivisionDlg>> Fields();
};

class CTabDlg : public CDialog, public IDD_TAB::Values {
public:
    CTabDlg() : CDialog(IDD_TAB::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CTabDlg>> Fields();
};

class CNoteDlg : public CDialog, public IDD_NOTE::Values {
public:
    CNoteDlg() : CDialog(IDD_NOTE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CNoteDlg>> Fields();

    CUrlField m_src{*this, IDC_SRC, IDC_BROWSE, BrowseKind::Picture, UrlRule::MaxChars};
};
