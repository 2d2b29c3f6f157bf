#pragma once
// The dialogs of the Netscape list commands. Their type lists are unsorted and keep their own order;
// items that differ only in case ("A", "a") are different choices.
#include "builders/FieldTable.h"
#include "dialogs/values/NetscapeLists.h"
#include "platform/Dialog.h"

class CUnorderedListNetscapeDlg : public CDialog, public IDD_UNORDERED_LIST_NETSCAPE::Values {
public:
    CUnorderedListNetscapeDlg() : CDialog(IDD_UNORDERED_LIST_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CUnorderedListNetscapeDlg>> Fields();
};

class COrderedListNetscapeDlg : public CDialog, public IDD_ORDERED_LIST_NETSCAPE::Values {
public:
    COrderedListNetscapeDlg() : CDialog(IDD_ORDERED_LIST_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<COrderedListNetscapeDlg>> Fields();
};

class CListItemNetscapeDlg : public CDialog, public IDD_LIST_ITEM_NETSCAPE::Values {
public:
    CListItemNetscapeDlg() : CDialog(IDD_LIST_ITEM_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CListItemNetscapeDlg>> Fields();
};
