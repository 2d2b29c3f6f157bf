#pragma once
// The dialogs of the list commands. The HTML 3 layouts hold the "Clear Type:" group.
#include "builders/ClearType.h"
#include "builders/FieldTable.h"
#include "dialogs/ExpandDialog.h"
#include "dialogs/UrlField.h"
#include "resources/ids/Lists.h"

class CUnorderedListDlg : public CExpandDialog, public CClearTypeFields {
public:
    CUnorderedListDlg() : CExpandDialog(IDD_UNORDERED_LIST::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CUnorderedListDlg>> Fields();

    CUrlField m_src{*this, IDC_SRC, IDC_BROWSE, BrowseKind::Picture, UrlRule::MaxChars};
    CString m_strSrc;
    BOOL m_bPlain = FALSE;
    CString m_strDingbat;
    BOOL m_bCompact = FALSE;
    CString m_strListHeading;
    CString m_strWrap;
};

class COrderedListDlg : public CExpandDialog, public CClearTypeFields {
public:
    COrderedListDlg() : CExpandDialog(IDD_ORDERED_LIST::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<COrderedListDlg>> Fields();

    BOOL m_bCompact = FALSE;
    BOOL m_bContinue = FALSE;
    CString m_strListHeading;
    CString m_strSeqNum;
};

class CListItemDlg : public CExpandDialog, public CClearTypeFields {
public:
    CListItemDlg() : CExpandDialog(IDD_LIST_ITEM::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CListItemDlg>> Fields();

    CUrlField m_src{*this, IDC_SRC, IDC_BROWSE, BrowseKind::Picture, UrlRule::MaxChars};
    CString m_strSrc;
    CString m_strDingbat;
    CString m_strSkip;
};

class CDefinitionListDlg : public CExpandDialog, public CClearTypeFields {
public:
    CDefinitionListDlg() : CExpandDialog(IDD_DEFINITION_LIST::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CDefinitionListDlg>> Fields();

    BOOL m_bCompact = FALSE;
};

class CDirMenuDlg : public CDialog {
public:
    CDirMenuDlg() : CDialog(IDD_DIR_MENU::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CDirMenuDlg>> Fields();

    BOOL m_bCompact = FALSE;
};
