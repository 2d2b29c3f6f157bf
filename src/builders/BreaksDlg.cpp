#include "builders/BreaksDlg.h"

std::span<const Field<CHorizontalRuleDlg>> CHorizontalRuleDlg::Fields() {
    using D = CHorizontalRuleDlg;
    // Here the image comes before CLEAR; a URL left in the collapsed area is neither written nor
    // recorded.
    static const Field<D> rows[] = {
        Field<D>::Url(&D::m_src, &D::m_strSrc).Link("SRC"),
        ClearTypeField<D>(1),
    };
    return rows;
}

std::span<const Field<CSpotDlg>> CSpotDlg::Fields() {
    using D = CSpotDlg;
    static const Field<D> rows[] = {Field<D>::Required(IDD_SPOT::IDC_ID, &D::m_strID, 1024).Quoted("ID")};
    return rows;
}

std::span<const Field<CDivisionDlg>> CDivisionDlg::Fields() {
    using D = CDivisionDlg;
    using F = Field<D>;
    static const F rows[] = {
        F::List(IDD_DIVISION::IDC_ALIGN, &D::m_strAlign).Bare("ALIGN", 1),
        F::Check(IDD_DIVISION::IDC_NOWRAP, &D::m_bNoWrap).Flag("NOWRAP", 2),
        ClearTypeField<D>(),
    };
    return rows;
}

std::span<const Field<CTabDlg>> CTabDlg::Fields() {
    using namespace IDD_TAB;
    using D = CTabDlg;
    using F = Field<D>;
    // The names are written bare; an empty tab name writes no ID, which would otherwise take the next
    // attribute as its value.
    static const F rows[] = {
        F::List(IDC_ALIGN, &D::m_strAlign).Bare("ALIGN", 3),
        F::Text(IDC_DECIMAL_CHAR, &D::m_strDecimalChar, 1).Quoted("DP", 4),
        F::Text(IDC_ID, &D::m_strID).Bare("ID"),
        F::List(IDC_TO, &D::m_strTo).Bare("TO", 2),
        F::OptionalNumeral(IDC_INDENT, &D::m_strIndent).Bare("INDENT", 1),
    };
    return rows;
}

std::span<const Field<CNoteDlg>> CNoteDlg::Fields() {
    using D = CNoteDlg;
    // The URL's length is checked before the clear amount.
    static const Field<D> rows[] = {
        Field<D>::Url(&D::m_src, &D::m_strSrc).Link("SRC", 1),
        ClearTypeField<D>(),
    };
    return rows;
}
