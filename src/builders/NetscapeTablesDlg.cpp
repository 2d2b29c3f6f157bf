/*
 * Describes, for the table, row and cell dialogs, which control fills which member and which
 * attribute that member becomes. A row with no attribute call is exchanged with its control but
 * adds nothing to the tag by itself. The spans point into static arrays, so they stay valid after
 * the functions return.
 */
#include "builders/NetscapeTablesDlg.h"

// The percent box has no attribute of its own; the WIDTH row takes its member as well, so the two
// belong together. The places put the tag in the order WIDTH, BORDER, CELLSPACING, CELLPADDING,
// almost the reverse of the rows.
std::span<const Field<CTableNetscapeDlg>> CTableNetscapeDlg::Fields() {
    using namespace IDD_TABLE_NETSCAPE;
    using D = CTableNetscapeDlg;
    using F = Field<D>;
    // The caption and its alignment make the caption line, which the builder writes itself.
    static const F rows[] = {
        F::Text(IDC_CAPTION, &D::m_strCaption),
        F::List(IDC_CAPTION_ALIGN, &D::m_strCaptionAlign),
        F::Check(IDC_PERCENT, &D::m_bPercent),
        F::OptionalNumeral(IDC_CELLPADDING, &D::m_strCellPadding).Bare("CELLPADDING", 3),
        F::OptionalNumeral(IDC_CELLSPACING, &D::m_strCellSpacing).Bare("CELLSPACING", 2),
        F::OptionalNumeral(IDC_WIDTH, &D::m_strWidth).Percent("WIDTH", &D::m_bPercent),
        F::OptionalNumeral(IDC_BORDER, &D::m_strBorder).Bare("BORDER", 1),
    };
    return rows;
}

std::span<const Field<CTableRowNetscapeDlg>> CTableRowNetscapeDlg::Fields() {
    using namespace IDD_TABLE_ROW_NETSCAPE;
    using D = CTableRowNetscapeDlg;
    using F = Field<D>;
    static const F rows[] = {
        F::List(IDC_ALIGN, &D::m_strAlign).Bare("ALIGN"),
        F::List(IDC_VALIGN, &D::m_strVAlign).Bare("VALIGN"),
    };
    return rows;
}

// TH and TD share this table, so a change here alters both. With every field set, the tag runs
// WIDTH, ALIGN, VALIGN, NOWRAP, ROWSPAN, COLSPAN.
std::span<const Field<CTableCellNetscapeDlg>> CTableCellNetscapeDlg::Fields() {
    using namespace IDD_TABLE_CELL_NETSCAPE;
    using D = CTableCellNetscapeDlg;
    using F = Field<D>;
    // ROWSPAN comes before COLSPAN although the dialog shows the columns first.
    static const F rows[] = {
        F::List(IDC_ALIGN, &D::m_strAlign).Bare("ALIGN", 1),
        F::Check(IDC_NOWRAP, &D::m_bNoWrap).Flag("NOWRAP", 3),
        F::List(IDC_VALIGN, &D::m_strVAlign).Bare("VALIGN", 2),
        F::Check(IDC_PERCENT, &D::m_bPercent),
        F::OptionalNumeral(IDC_COLSPAN, &D::m_strColSpan).Bare("COLSPAN", 5),
        F::OptionalNumeral(IDC_ROWSPAN, &D::m_strRowSpan).Bare("ROWSPAN", 4),
        F::OptionalNumeral(IDC_WIDTH, &D::m_strWidth).Percent("WIDTH", &D::m_bPercent),
    };
    return rows;
}
