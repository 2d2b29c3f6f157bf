/*
 * Each class joins the expanding dialog to the values of its own template and adds a static table
 * of fields. DoDataExchange hands the dialog itself to ExchangeFields, which therefore sees the
 * concrete class and can find that table. A new control needs a row in the table, not another line
 * in the exchange.
 */
#pragma once
// The dialogs of the headings and the paragraph-like blocks. Every HTML 3 layout holds the
// "Clear Type:" group.
#include "builders/ClearType.h"
#include "dialogs/ExpandDialog.h"
#include "dialogs/UrlField.h"
#include "dialogs/values/Headings.h"

// One dialog for all six heading levels.
class CHeadingDlg : public CExpandDialog, public IDD_HEADING::Values {
public:
    CHeadingDlg() : CExpandDialog(IDD_HEADING::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CHeadingDlg>> Fields();

    // The preceding image is optional: MaxChars accepts an empty URL and limits only the length.
    // The field is built from *this, which works because the dialog base is constructed before the
    // members.
    CUrlField m_src{*this, IDC_SRC, IDC_BROWSE, BrowseKind::Picture, UrlRule::MaxChars};
};

class CParagraphDlg : public CExpandDialog, public IDD_PARAGRAPH::Values {
public:
    CParagraphDlg() : CExpandDialog(IDD_PARAGRAPH::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CParagraphDlg>> Fields();
};

class CPreformattedDlg : public CExpandDialog, public IDD_PREFORMATTED::Values {
public:
    CPreformattedDlg() : CExpandDialog(IDD_PREFORMATTED::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CPreformattedDlg>> Fields();
};

class CAddressDlg : public CExpandDialog, public IDD_ADDRESS::Values {
public:
    CAddressDlg() : CExpandDialog(IDD_ADDRESS::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CAddressDlg>> Fields();
};

class CBlockquoteDlg : public CExpandDialog, public IDD_BLOCKQUOTE::Values {
public:
    CBlockquoteDlg() : CExpandDialog(IDD_BLOCKQUOTE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CBlockquoteDlg>> Fields();
    static std::span<const LeadingLine<CBlockquoteDlg>> LeadingLines();
};
