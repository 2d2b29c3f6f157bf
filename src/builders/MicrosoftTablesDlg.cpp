#include "builders/MicrosoftTablesDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"
#include "resources/ids/MicrosoftTables.h"

using namespace IDC_MICROSOFT_TABLE;

CMicrosoftTableDlg::CMicrosoftTableDlg(UINT nIDTemplate)
    : CDialog(nIDTemplate),
      m_colours(*this,
                {
                    {IDC_COLOUR::TABLE_BACKGROUND, m_strBgColour, m_strBgColourName},
                    {IDC_COLOUR::TABLE_BORDER, m_strBorderColour, m_strBorderColourName, true},
                    {IDC_COLOUR::TABLE_DARK, m_strBorderColourDark, m_strBorderColourDarkName, true},
                    {IDC_COLOUR::TABLE_LIGHT, m_strBorderColourLight, m_strBorderColourLightName, true},
                }) {}

void CMicrosoftTableDlg::ExchangeLayout(CDataExchange* pDX) {
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDX_CBString(pDX, IDC_VALIGN, m_strVAlign);
    DDX_Check(pDX, IDC_NOWRAP, m_bNoWrap);
}

void CMicrosoftTableDlg::ExchangeColours(CDataExchange* pDX) {
    ExchangeColour(pDX, IDC_COLOUR::TABLE_BACKGROUND.nHexID);
    ExchangeColour(pDX, IDC_COLOUR::TABLE_DARK.nHexID);
    ExchangeColour(pDX, IDC_COLOUR::TABLE_LIGHT.nHexID);
    ExchangeColour(pDX, IDC_COLOUR::TABLE_BORDER.nHexID);
}

void CMicrosoftTableDlg::ExchangeBorder(CDataExchange* pDX) {
    DDX_OptionalNumeral(pDX, IDC_BORDER, m_strBorder);
}

void CMicrosoftTableDlg::CheckColours(CDataExchange* pDX) {
    m_colours.CheckPairs(pDX);
    m_colours.CheckBorderWidth(pDX, m_strBorder, IDC_BORDER);
}

CTableMicrosoftDlg::CTableMicrosoftDlg() : CMicrosoftTableDlg(IDD_TABLE_MICROSOFT::ID) {}

void CTableMicrosoftDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_TABLE_MICROSOFT;
    CMicrosoftTableDlg::DoDataExchange(pDX);
    ExchangeLayout(pDX);
    ExchangeColours(pDX);
    ExchangeBorder(pDX);
    DDX_ClearType(pDX, *this, ClearTypeNumbering::Table);
    DDX_Text(pDX, IDC_CAPTION, m_strCaption);
    DDX_CBString(pDX, IDC_CAPTION_ALIGN, m_strCaptionAlign);
    DDX_Text(pDX, IDC_COLSPEC, m_strColSpec);
    DDX_DecimalChar(pDX, IDC_DECIMAL_CHAR, m_strDecimalChar);
    DDX_Check(pDX, IDC_NOFLOW, m_bNoFlow);
    DDX_OptionalNumeral(pDX, IDC_WIDTH, m_strWidth);
    CheckColours(pDX);
}

CTableRowMicrosoftDlg::CTableRowMicrosoftDlg() : CMicrosoftTableDlg(IDD_TABLE_ROW_MICROSOFT::ID) {}

void CTableRowMicrosoftDlg::DoDataExchange(CDataExchange* pDX) {
    CMicrosoftTableDlg::DoDataExchange(pDX);
    ExchangeLayout(pDX);
    ExchangeColours(pDX);
    ExchangeBorder(pDX);
    DDX_DecimalChar(pDX, IDC_DECIMAL_CHAR, m_strDecimalChar);
    CheckColours(pDX);
}

CTableCellMicrosoftDlg::CTableCellMicrosoftDlg() : CMicrosoftTableDlg(IDD_TABLE_CELL_MICROSOFT::ID) {}

void CTableCellMicrosoftDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_TABLE_CELL_MICROSOFT;
    CMicrosoftTableDlg::DoDataExchange(pDX);
    ExchangeLayout(pDX);
    DDX_Text(pDX, IDC_AXES, m_strAxes);
    DDX_Text(pDX, IDC_AXIS, m_strAxis);
    DDX_DecimalChar(pDX, IDC_DECIMAL_CHAR, m_strDecimalChar);
    // The background row stands before the spans in the exchange, the other rows after them.
    ExchangeColour(pDX, IDC_COLOUR::TABLE_BACKGROUND.nHexID);
    DDX_OptionalNumeral(pDX, IDC_ROWSPAN, m_strRowSpan);
    DDV_OptionalNumeralRange(pDX, m_strRowSpan, 1, 1000);
    DDX_OptionalNumeral(pDX, IDC_COLSPAN, m_strColSpan);
    DDV_OptionalNumeralRange(pDX, m_strColSpan, 1, 1000);
    ExchangeColour(pDX, IDC_COLOUR::TABLE_DARK.nHexID);
    ExchangeColour(pDX, IDC_COLOUR::TABLE_LIGHT.nHexID);
    ExchangeColour(pDX, IDC_COLOUR::TABLE_BORDER.nHexID);
    ExchangeBorder(pDX);
    CheckColours(pDX);
}
