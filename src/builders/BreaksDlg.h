#pragma once
// The dialogs of the horizontal rule (HTML 3 attributes in its HTML 3 layout) and of the HTML 3 body
// elements. The line break runs CClearTypeDlg (ClearType.h).
#include "builders/ClearType.h"
#include "builders/FieldTable.h"
#include "dialogs/ExpandDialog.h"
#include "dialogs/UrlField.h"
#include "resources/ids/Breaks.h"

class CHorizontalRuleDlg : public CExpandDialog, public CClearTypeFields {
public:
    CHorizontalRuleDlg() : CExpandDialog(IDD_HORIZONTAL_RULE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CHorizontalRuleDlg>> Fields();

    CUrlField m_src{*this, IDC_SRC, IDC_BROWSE, BrowseKind::Picture, UrlRule::MaxChars};
    CString m_strSrc;
};

class CSpotDlg : public CDialog {
public:
    CSpotDlg() : CDialog(IDD_SPOT::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CSpotDlg>> Fields();

    CString m_strID;
};

class CDivisionDlg : public CDialog, public CClearTypeFields {
public:
    CDivisionDlg() : CDialog(IDD_DIVISION::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CDivisionDlg>> Fields();

    CString m_strAlign;
    BOOL m_bNoWrap = FALSE;
};

class CTabDlg : public CDialog {
public:
    CTabDlg() : CDialog(IDD_TAB::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CTabDlg>> Fields();

    CString m_strAlign;
    CString m_strDecimalChar;
    CString m_strID;
    CString m_strTo;
    CString m_strIndent;
};

class CNoteDlg : public CDialog, public CClearTypeFields {
public:
    CNoteDlg() : CDialog(IDD_NOTE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CNoteDlg>> Fields();

    CUrlField m_src{*this, IDC_SRC, IDC_BROWSE, BrowseKind::Picture, UrlRule::MaxChars};
    CString m_strSrc;
};
