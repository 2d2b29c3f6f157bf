#pragma once
// The dialogs of the Netscape list commands. Their type lists are unsorted and keep their own order;
// items that differ only in case ("A", "a") are different choices.
#include "builders/FieldTable.h"
#include "platform/Dialog.h"
#include "resources/ids/NetscapeLists.h"

class CUnorderedListNetscapeDlg : public CDialog {
public:
    CUnorderedListNetscapeDlg() : CDialog(IDD_UNORDERED_LIST_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CUnorderedListNetscapeDlg>> Fields();

    BOOL m_bCompact = FALSE;
    CString m_strType;
};

class COrderedListNetscapeDlg : public CDialog {
public:
    COrderedListNetscapeDlg() : CDialog(IDD_ORDERED_LIST_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<COrderedListNetscapeDlg>> Fields();

    BOOL m_bCompact = FALSE;
    CString m_strType;
    CString m_strStart;
};

class CListItemNetscapeDlg : public CDialog {
public:
    CListItemNetscapeDlg() : CDialog(IDD_LIST_ITEM_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CListItemNetscapeDlg>> Fields();

    CString m_strNumberType;
    CString m_strBulletType;
    CString m_strValue;
};
