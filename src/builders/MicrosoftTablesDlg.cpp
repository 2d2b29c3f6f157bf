#include "builders/MicrosoftTablesDlg.h"

// The fields all three dialogs share have the same numbers in each; the row's template has only them.
using namespace IDD_TABLE_ROW_MICROSOFT;

CMicrosoftTableDlg::CMicrosoftTableDlg(UINT nIDTemplate)
    : CDialog(nIDTemplate),
      m_colours(*this,
                {
                    {IDC_COLOUR::TABLE_BACKGROUND, m_strBgColour, m_strBgColourName},
                    {IDC_COLOUR::TABLE_BORDER, m_strBorderColour, m_strBorderColourName, true},
                    {IDC_COLOUR::TABLE_DARK, m_strBorderColourDark, m_strBorderColourDarkName, true},
                    {IDC_COLOUR::TABLE_LIGHT, m_strBorderColourLight, m_strBorderColourLightName, true},
                }) {}

void CMicrosoftTableDlg::CheckColours(CDataExchange* pDX, const CString& strBorder) {
    m_colours.CheckPairs(pDX);
    m_colours.CheckBorderWidth(pDX, strBorder, IDC_BORDER);
}

CTableMicrosoftDlg::CTableMicrosoftDlg() : CMicrosoftTableDlg(IDD_TABLE_MICROSOFT::ID) {}

std::span<const Field<CTableMicrosoftDlg>> CTableMicrosoftDlg::Fields() {
    using namespace IDD_TABLE_MICROSOFT;
    using D = CTableMicrosoftDlg;
    using F = Field<D>;
    using R = MicrosoftTableRows<D>;
    // The caption and its alignment make the caption line, which the builder writes itself.
    static const F rows[] = {
        R::Align(),
        R::VAlign(),
        R::NoWrap(5),
        R::Background(),
        R::Dark(),
        R::Light(),
        R::BorderColour(),
        R::Border(),
        ClearTypeField<D, ClearTypeNumbering::Table>(3),
        F::Text(IDC_CAPTION, &D::m_strCaption),
        F::List(IDC_CAPTION_ALIGN, &D::m_strCaptionAlign),
        F::Text(IDC_COLSPEC, &D::m_strColSpec).Quoted("COLSPEC", 7),
        R::DecimalChar(6),
        F::Check(IDC_NOFLOW, &D::m_bNoFlow).Flag("NOFLOW", 4),
        F::OptionalNumeral(IDC_WIDTH, &D::m_strWidth).Bare("WIDTH", 2),
        R::CheckColours(),
    };
    return rows;
}

CTableRowMicrosoftDlg::CTableRowMicrosoftDlg() : CMicrosoftTableDlg(IDD_TABLE_ROW_MICROSOFT::ID) {}

std::span<const Field<CTableRowMicrosoftDlg>> CTableRowMicrosoftDlg::Fields() {
    using R = MicrosoftTableRows<CTableRowMicrosoftDlg>;
    // The decimal point before NOWRAP, as in the HTML 3 row.
    static const Field<CTableRowMicrosoftDlg> rows[] = {
        R::Align(), R::VAlign(),       R::NoWrap(3), R::Background(),   R::Dark(),
        R::Light(), R::BorderColour(), R::Border(),  R::DecimalChar(2), R::CheckColours(),
    };
    return rows;
}

CTableCellMicrosoftDlg::CTableCellMicrosoftDlg() : CMicrosoftTableDlg(IDD_TABLE_CELL_MICROSOFT::ID) {}

std::span<const Field<CTableCellMicrosoftDlg>> CTableCellMicrosoftDlg::Fields() {
    using D = CTableCellMicrosoftDlg;
    using R = MicrosoftTableRows<D>;
    // NOWRAP before the decimal point, then the spans, AXIS and AXES. The background row stands before
    // the spans in the exchange, the other rows after them.
    static const Field<D> rows[] = {
        R::Align(),
        R::VAlign(),
        R::NoWrap(2),
        R::Axes(7),
        R::Axis(6),
        R::DecimalChar(3),
        R::Background(),
        R::RowSpan(4, 1, 1000),
        R::ColSpan(5, 1, 1000),
        R::Dark(),
        R::Light(),
        R::BorderColour(),
        R::Border(),
        R::CheckColours(),
    };
    return rows;
}
