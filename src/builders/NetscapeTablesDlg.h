/*
 * Joins a dialog window to a set of values for the table, row and cell commands. The value members
 * come from the Values base, and the static field table tells the exchange which control each one
 * belongs to.
 */
#pragma once
// The dialogs of the Netscape table, row and cell commands; every value is written bare.
#include "builders/FieldTable.h"
#include "dialogs/values/NetscapeTables.h"
#include "platform/Dialog.h"

class CTableNetscapeDlg : public CDialog, public IDD_TABLE_NETSCAPE::Values {
public:
    CTableNetscapeDlg() : CDialog(IDD_TABLE_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    // Static, so the attributes can be looked up without creating a dialog.
    static std::span<const Field<CTableNetscapeDlg>> Fields();
    // Supplies the caption line, because the two caption rows in Fields write no attribute and
    // would otherwise leave no trace in the markup.
    static std::span<const LeadingLine<CTableNetscapeDlg>> LeadingLines() {
        return CaptionLines<CTableNetscapeDlg>();
    }
};

class CTableRowNetscapeDlg : public CDialog, public IDD_TABLE_ROW_NETSCAPE::Values {
public:
    CTableRowNetscapeDlg() : CDialog(IDD_TABLE_ROW_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CTableRowNetscapeDlg>> Fields();
};

// The header cell and the data cell.
class CTableCellNetscapeDlg : public CDialog, public IDD_TABLE_CELL_NETSCAPE::Values {
public:
    CTableCellNetscapeDlg() : CDialog(IDD_TABLE_CELL_NETSCAPE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CTableCellNetscapeDlg>> Fields();
};
