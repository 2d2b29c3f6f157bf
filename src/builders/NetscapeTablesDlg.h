#pragma once
// The dialogs of the Netscape table, row and cell commands; every value is written bare.
#include "builders/FieldTable.h"
#include "platform/Dialog.h"
#include "resources/ids/NetscapeTables.h"

class CTableNetscapeDlg : public CDialog {
public:
    CTableNetscapeDlg() : CDialog(IDD_TABLE_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CTableNetscapeDlg>> Fields();

    CString m_strCaption;
    CString m_strCaptionAlign;
    BOOL m_bPercent = FALSE;
    CString m_strCellPadding;
    CString m_strCellSpacing;
    CString m_strWidth;
    CString m_strBorder;
};

class CTableRowNetscapeDlg : public CDialog {
public:
    CTableRowNetscapeDlg() : CDialog(IDD_TABLE_ROW_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CTableRowNetscapeDlg>> Fields();

    CString m_strAlign;
    CString m_strVAlign;
};

// The header cell and the data cell.
class CTableCellNetscapeDlg : public CDialog {
public:
    CTableCellNetscapeDlg() : CDialog(IDD_TABLE_CELL_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CTableCellNetscapeDlg>> Fields();

    CString m_strAlign;
    BOOL m_bNoWrap = FALSE;
    CString m_strVAlign;
    BOOL m_bPercent = FALSE;
    CString m_strColSpan;
    CString m_strRowSpan;
    CString m_strWidth;
};
