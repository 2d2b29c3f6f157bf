#pragma once
// The dialogs of the headings and the paragraph-like blocks. Every HTML 3 layout holds the
// "Clear Type:" group.
#include "builders/ClearType.h"
#include "dialogs/ExpandDialog.h"
#include "dialogs/UrlField.h"
#include "resources/ids/Headings.h"

// One dialog for all six heading levels.
class CHeadingDlg : public CExpandDialog, public CClearTypeFields {
public:
    CHeadingDlg() : CExpandDialog(IDD_HEADING::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CHeadingDlg>> Fields();

    CUrlField m_src{*this, IDC_SRC, IDC_BROWSE, BrowseKind::Picture, UrlRule::MaxChars};
    CString m_strSrc;
    CString m_strAlign;
    CString m_strDingbat;
    BOOL m_bNoWrap = FALSE;
    CString m_strSeqNum;
    CString m_strSkip;
};

class CParagraphDlg : public CExpandDialog, public CClearTypeFields {
public:
    CParagraphDlg() : CExpandDialog(IDD_PARAGRAPH::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CParagraphDlg>> Fields();

    CString m_strAlign;
    BOOL m_bNoWrap = FALSE;
};

class CPreformattedDlg : public CExpandDialog, public CClearTypeFields {
public:
    CPreformattedDlg() : CExpandDialog(IDD_PREFORMATTED::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CPreformattedDlg>> Fields();

    CString m_strWidth;
};

class CAddressDlg : public CExpandDialog, public CClearTypeFields {
public:
    CAddressDlg() : CExpandDialog(IDD_ADDRESS::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CAddressDlg>> Fields();

    BOOL m_bNoWrap = FALSE;
};

class CBlockquoteDlg : public CExpandDialog, public CClearTypeFields {
public:
    CBlockquoteDlg() : CExpandDialog(IDD_BLOCKQUOTE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CBlockquoteDlg>> Fields();

    CString m_strCredit;
    BOOL m_bNoWrap = FALSE;
};
