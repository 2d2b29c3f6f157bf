#include "builders/Tables3Dlg.h"

std::span<const Field<CTableDlg>> CTableDlg::Fields() {
    using namespace IDD_TABLE;
    using D = CTableDlg;
    using F = Field<D>;
    // The caption and its alignment make the caption line, which the builder writes itself.
    static const F rows[] = {
        F::List(IDC_ALIGN, &D::m_strAlign).Bare("ALIGN"),
        F::Check(IDC_BORDER, &D::m_bBorder).Flag("BORDER", 6),
        F::Text(IDC_CAPTION, &D::m_strCaption),
        F::Text(IDC_COLSPEC, &D::m_strColSpec).Quoted("COLSPEC", 8),
        TableRows<D>::DecimalChar(7),
        F::Check(IDC_NOFLOW, &D::m_bNoFlow).Flag("NOFLOW", 4),
        TableRows<D>::NoWrap(5),
        F::List(IDC_UNITS, &D::m_strUnits).Bare("UNITS", 2),
        F::List(IDC_CAPTION_ALIGN, &D::m_strCaptionAlign),
        // The clear amount is refused before the width.
        ClearTypeField<D, ClearTypeNumbering::Table>(3),
        F::OptionalNumeral(IDC_WIDTH, &D::m_strWidth).Bare("WIDTH", 1),
    };
    return rows;
}

std::span<const Field<CTableRowDlg>> CTableRowDlg::Fields() {
    using R = TableRows<CTableRowDlg>;
    // The decimal point before NOWRAP.
    static const Field<CTableRowDlg> rows[] = {R::Align(), R::DecimalChar(2), R::NoWrap(3), R::VAlign()};
    return rows;
}

std::span<const Field<CTableCellDlg>> CTableCellDlg::Fields() {
    using R = TableRows<CTableCellDlg>;
    // NOWRAP before the decimal point, then the spans, AXIS and AXES.
    static const Field<CTableCellDlg> rows[] = {
        R::Align(),   R::Axes(7),  R::Axis(6),    R::DecimalChar(3),
        R::NoWrap(2), R::VAlign(), R::ColSpan(5), R::RowSpan(4),
    };
    return rows;
}
