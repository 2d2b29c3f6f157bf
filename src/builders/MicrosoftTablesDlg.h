#pragma once
// The dialogs of the Microsoft table, row and cell. All three share the alignments, the no-wrap box,
// the decimal point character, the border width and the four colour rows (background, border, 3D
// light, 3D dark), kept in CMicrosoftTableDlg (the first three with the HTML 3 tables' CTableRowFields).
#include "builders/ClearType.h"
#include "builders/MicrosoftColour.h"
#include "builders/TableFields.h"
#include "platform/Dialog.h"

class CMicrosoftTableDlg : public CDialog, public CTableRowFields {
public:
    CString m_strBorder;
    CString m_strBgColour;
    CString m_strBgColourName;
    CString m_strBorderColour;
    CString m_strBorderColourName;
    CString m_strBorderColourLight;
    CString m_strBorderColourLightName;
    CString m_strBorderColourDark;
    CString m_strBorderColourDarkName;

protected:
    explicit CMicrosoftTableDlg(UINT nIDTemplate);

    // The alignments and the no-wrap box, which nothing refuses.
    void ExchangeLayout(CDataExchange* pDX);
    // The colour row of the hex edit nHexID.
    void ExchangeColour(CDataExchange* pDX, unsigned nHexID) { m_colours.Exchange(pDX, nHexID); }
    // The four rows in the order the table and the row dialog exchange them.
    void ExchangeColours(CDataExchange* pDX);
    void ExchangeBorder(CDataExchange* pDX);
    // After the last field: the two-colours rule row by row (background, border, 3D dark, 3D light),
    // then a border colour without a border width.
    void CheckColours(CDataExchange* pDX);

private:
    CMicrosoftColours m_colours;
};

class CTableMicrosoftDlg : public CMicrosoftTableDlg, public CClearTypeFields {
public:
    CTableMicrosoftDlg();
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strCaption;
    CString m_strCaptionAlign;
    CString m_strColSpec;
    BOOL m_bNoFlow = FALSE;
    CString m_strWidth;
};

class CTableRowMicrosoftDlg : public CMicrosoftTableDlg {
public:
    CTableRowMicrosoftDlg();
    void DoDataExchange(CDataExchange* pDX) override;
};

// The header and the data cell.
class CTableCellMicrosoftDlg : public CMicrosoftTableDlg, public CTableCellFields {
public:
    CTableCellMicrosoftDlg();
    void DoDataExchange(CDataExchange* pDX) override;
};
