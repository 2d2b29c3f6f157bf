#pragma once
// The dialogs of the HTML 3 table commands: the table with its caption, the row, and the cell that
// header and data cells share. None has an HTML 2 layout and no field is required.
#include "builders/ClearType.h"
#include "builders/FieldTable.h"
#include "builders/TableFields.h"
#include "dialogs/values/Tables3.h"
#include "platform/Dialog.h"

class CTableDlg : public CDialog, public IDD_TABLE::Values {
public:
    CTableDlg() : CDialog(IDD_TABLE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CTableDlg>> Fields();
    static std::span<const LeadingLine<CTableDlg>> LeadingLines() { return CaptionLines<CTableDlg>(); }
};

class CTableRowDlg : public CDialog, public IDD_TABLE_ROW::Values {
public:
    CTableRowDlg() : CDialog(IDD_TABLE_ROW::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CTableRowDlg>> Fields();
};

class CTableCellDlg : public CDialog, public IDD_TABLE_CELL::Values {
public:
    CTableCellDlg() : CDialog(IDD_TABLE_CELL::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CTableCellDlg>> Fields();
};
