#pragma once
// The dialogs of the HTML 3 table commands: the table with its caption, the row, and the cell that
// header and data cells share. None has an HTML 2 layout and no field is required.
#include "builders/ClearType.h"
#include "builders/FieldTable.h"
#include "builders/TableFields.h"
#include "platform/Dialog.h"
#include "resources/ids/Tables3.h"

class CTableDlg : public CDialog, public CClearTypeFields {
public:
    CTableDlg() : CDialog(IDD_TABLE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CTableDlg>> Fields();

    CString m_strAlign;
    BOOL m_bBorder = FALSE;
    CString m_strCaption;
    CString m_strColSpec;
    CString m_strDecimalChar;
    BOOL m_bNoFlow = FALSE;
    BOOL m_bNoWrap = FALSE;
    CString m_strUnits;
    CString m_strCaptionAlign;
    CString m_strWidth;
};

class CTableRowDlg : public CDialog, public CTableRowFields {
public:
    CTableRowDlg() : CDialog(IDD_TABLE_ROW::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CTableRowDlg>> Fields();
};

class CTableCellDlg : public CDialog, public CTableRowFields, public CTableCellFields {
public:
    CTableCellDlg() : CDialog(IDD_TABLE_CELL::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CTableCellDlg>> Fields();
};
