#pragma once
// The dialogs of the Microsoft table, row and cell. All three share the alignments, the no-wrap box,
// the decimal point character and the border width (each template holds them, under the same numbers
// and members), and the four colour rows (background, border, 3D light, 3D dark), kept in
// CMicrosoftTableDlg. Every tag ends with the same tail: the border width, then each colour (light
// before dark).
#include "builders/ClearType.h"
#include "builders/FieldTable.h"
#include "builders/MicrosoftColour.h"
#include "builders/TableFields.h"
#include "dialogs/values/MicrosoftTables.h"
#include "platform/Dialog.h"

class CMicrosoftTableDlg : public CDialog {
public:
    CString m_strBgColour;
    CString m_strBgColourName;
    CString m_strBorderColour;
    CString m_strBorderColourName;
    CString m_strBorderColourLight;
    CString m_strBorderColourLightName;
    CString m_strBorderColourDark;
    CString m_strBorderColourDarkName;

    // The colour row of the hex edit nHexID.
    void ExchangeColour(CDataExchange* pDX, unsigned nHexID) { m_colours.Exchange(pDX, nHexID); }
    // After the last field: the two-colours rule row by row (background, border, 3D dark, 3D light),
    // then a border colour without the border width strBorder.
    void CheckColours(CDataExchange* pDX, const CString& strBorder);

protected:
    explicit CMicrosoftTableDlg(UINT nIDTemplate);

private:
    CMicrosoftColours m_colours;
};

// The rows the three dialogs share besides the table rows' own; the tail's attributes take the places
// from 20 on.
template <class D> struct MicrosoftTableRows : TableRows<D> {
    using F = Field<D>;
    static F Border() {
        return F::OptionalNumeral(IDD_TABLE_ROW_MICROSOFT::IDC_BORDER, &D::m_strBorder).Bare("BORDER", 20);
    }
    static F Background() {
        return Colour<&IDC_COLOUR::TABLE_BACKGROUND>(&D::m_strBgColour, &D::m_strBgColourName, "BGCOLOR", 21);
    }
    static F BorderColour() {
        return Colour<&IDC_COLOUR::TABLE_BORDER>(&D::m_strBorderColour, &D::m_strBorderColourName,
                                                 "BORDERCOLOR", 22);
    }
    static F Light() {
        return Colour<&IDC_COLOUR::TABLE_LIGHT>(&D::m_strBorderColourLight, &D::m_strBorderColourLightName,
                                                "BORDERCOLORLIGHT", 23);
    }
    static F Dark() {
        return Colour<&IDC_COLOUR::TABLE_DARK>(&D::m_strBorderColourDark, &D::m_strBorderColourDarkName,
                                               "BORDERCOLORDARK", 24);
    }
    static F CheckColours() {
        return F::Hook([](D& dlg, CDataExchange* pDX) { dlg.CheckColours(pDX, dlg.m_strBorder); });
    }

private:
    template <const MicrosoftColourIds* pIds>
    static F Colour(CString D::*pHex, CString D::*pName, const char* pszAttribute, int nAt) {
        return F::Hook([](D& dlg, CDataExchange* pDX) { dlg.ExchangeColour(pDX, pIds->nHexID); },
                       pIds->nHexID, pHex)
            .Colour(pszAttribute, nAt, pName);
    }
};

class CTableMicrosoftDlg : public CMicrosoftTableDlg, public IDD_TABLE_MICROSOFT::Values {
public:
    CTableMicrosoftDlg();
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CTableMicrosoftDlg>> Fields();
    static std::span<const LeadingLine<CTableMicrosoftDlg>> LeadingLines() {
        return CaptionLines<CTableMicrosoftDlg>();
    }
};

class CTableRowMicrosoftDlg : public CMicrosoftTableDlg, public IDD_TABLE_ROW_MICROSOFT::Values {
public:
    CTableRowMicrosoftDlg();
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CTableRowMicrosoftDlg>> Fields();
};

// The header and the data cell.
class CTableCellMicrosoftDlg : public CMicrosoftTableDlg, public IDD_TABLE_CELL_MICROSOFT::Values {
public:
    CTableCellMicrosoftDlg();
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CTableCellMicrosoftDlg>> Fields();
};
