/*
 * Each dialog joins a template's ID, the value members it inherits, and a field table.
 * DoDataExchange hands the dialog over under its own type, so ExchangeFields works from that
 * class's Fields(), and the same rows serve for filling the controls and for saving them. The
 * dialogs with a picture URL also hold a CUrlField, which their tables reach by member pointer.
 */
#pragma once
// The dialogs of the list commands. The HTML 3 layouts hold the "Clear Type:" group.
#include "builders/ClearType.h"
#include "builders/FieldTable.h"
#include "dialogs/ExpandDialog.h"
#include "dialogs/UrlField.h"
#include "dialogs/values/Lists.h"

class CUnorderedListDlg : public CExpandDialog, public IDD_UNORDERED_LIST::Values {
public:
    CUnorderedListDlg() : CExpandDialog(IDD_UNORDERED_LIST::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CUnorderedListDlg>> Fields();
    // Declared by the two dialogs with a list heading, this one and the ordered list.
    static std::span<const LeadingLine<CUnorderedListDlg>> LeadingLines();

    // Initialised while the dialog is still being constructed and has no window, so it gets
    // control IDs and not windows.
    CUrlField m_src{*this, IDC_SRC, IDC_BROWSE, BrowseKind::Picture, UrlRule::MaxChars};
};

class COrderedListDlg : public CExpandDialog, public IDD_ORDERED_LIST::Values {
public:
    COrderedListDlg() : CExpandDialog(IDD_ORDERED_LIST::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<COrderedListDlg>> Fields();
    static std::span<const LeadingLine<COrderedListDlg>> LeadingLines();
};

class CListItemDlg : public CExpandDialog, public IDD_LIST_ITEM::Values {
public:
    CListItemDlg() : CExpandDialog(IDD_LIST_ITEM::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CListItemDlg>> Fields();

    CUrlField m_src{*this, IDC_SRC, IDC_BROWSE, BrowseKind::Picture, UrlRule::MaxChars};
};

class CDefinitionListDlg : public CExpandDialog, public IDD_DEFINITION_LIST::Values {
public:
    CDefinitionListDlg() : CExpandDialog(IDD_DEFINITION_LIST::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CDefinitionListDlg>> Fields();
};

// Derives from CDialog directly, unlike the other dialogs here; its table has the COMPACT box as
// its single row.
class CDirMenuDlg : public CDialog, public IDD_DIR_MENU::Values {
public:
    CDirMenuDlg() : CDialog(IDD_DIR_MENU::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CDirMenuDlg>> Fields();
};
