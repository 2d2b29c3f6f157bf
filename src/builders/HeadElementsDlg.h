#pragma once
// The dialogs of the head element commands.
#include "builders/FieldTable.h"
#include "dialogs/ExpandDialog.h"
#include "dialogs/UrlField.h"
#include "resources/ids/HeadElements.h"

// The prompt and the document URL are in the HTML 3 area.
class CIsIndexDlg : public CExpandDialog {
public:
    CIsIndexDlg() : CExpandDialog(IDD_ISINDEX::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CIsIndexDlg>> Fields();

    CUrlField m_url{*this, IDC_URL, IDC_BROWSE, BrowseKind::HtmlFile, UrlRule::MaxChars};
    CString m_strPrompt;
    CString m_strHref;
};

class CIsIndexNetscapeDlg : public CDialog {
public:
    CIsIndexNetscapeDlg() : CDialog(IDD_ISINDEX_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CIsIndexNetscapeDlg>> Fields();

    CString m_strPrompt;
};

class CBaseDlg : public CDialog {
public:
    CBaseDlg() : CDialog(IDD_BASE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CBaseDlg>> Fields();

    CUrlField m_url{*this, IDC_URL, IDC_BROWSE, BrowseKind::HtmlFile, UrlRule::Required};
    CString m_strHref;
};

class CBaseNetscapeDlg : public CDialog {
public:
    CBaseNetscapeDlg() : CDialog(IDD_BASE_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CBaseNetscapeDlg>> Fields();

    CUrlField m_url{*this, IDC_URL, IDC_BROWSE, BrowseKind::HtmlFile, UrlRule::Required};
    CString m_strTarget;
    CString m_strHref;
};

class CMetaDlg : public CDialog {
public:
    CMetaDlg() : CDialog(IDD_META::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CMetaDlg>> Fields();

    CString m_strHttpEquiv;
    CString m_strName;
    CString m_strContent;
};

class CRangeDlg : public CDialog {
public:
    CRangeDlg() : CDialog(IDD_RANGE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CRangeDlg>> Fields();

    CString m_strClass;
    CString m_strFrom;
    CString m_strTo;
};

class CStyleDlg : public CDialog {
public:
    CStyleDlg() : CDialog(IDD_STYLE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CStyleDlg>> Fields();

    CString m_strNotation;
};
