/*
 * Describes each list dialog as a static table whose rows tie controls to members and to the
 * attributes they become. The order of the rows is the order in which controls are exchanged and
 * checked, while the number at the end of a row is its place in the written tag. The two orders
 * are independent, so a row can move for the sake of its checks and keep its numbered place.
 */
#include "builders/ListsDlg.h"

namespace {
// The const auto& makes this a template, so a table names it as ListHeading<D> for a dialog that
// has an m_strListHeading member.
CString ListHeading(CVelmarkView&, const auto& dlg) {
    return LeadingElement("LH", dlg.m_strListHeading);
}
} // namespace

std::span<const Field<CUnorderedListDlg>> CUnorderedListDlg::Fields() {
    using namespace IDD_UNORDERED_LIST;
    using D = CUnorderedListDlg;
    using F = Field<D>;
    // SRC is exchanged last yet has place 1. The heading has the highest place, 6, and neither a
    // name nor a reader, because it is an LH element and not an attribute.
    static const F rows[] = {
        F::Check(IDC_PLAIN, &D::m_bPlain).Flag("PLAIN", 4),
        F::List(IDC_DINGBAT, &D::m_strDingbat).Quoted("DINGBAT", 2),
        F::Check(IDC_COMPACT, &D::m_bCompact).Flag("COMPACT"),
        F::Text(IDC_LIST_HEADING, &D::m_strListHeading).Custom(nullptr, ListHeading<D>, nullptr, 6),
        F::List(IDC_WRAP, &D::m_strWrap).Bare("WRAP", 3),
        ClearTypeField<D>(5),
        F::Url(&D::m_src, &D::m_strSrc).Link("SRC", 1),
    };
    // The span points into the static array, so it stays valid after the return.
    return rows;
}

std::span<const Field<COrderedListDlg>> COrderedListDlg::Fields() {
    using namespace IDD_ORDERED_LIST;
    using D = COrderedListDlg;
    using F = Field<D>;
    // The places run against the exchange here: SEQNUM 1, clear type 2, heading 3.
    static const F rows[] = {
        F::Check(IDC_COMPACT, &D::m_bCompact).Flag("COMPACT"),
        F::Check(IDC_CONTINUE, &D::m_bContinue).Flag("CONTINUE"),
        F::Text(IDC_LIST_HEADING, &D::m_strListHeading).Custom(nullptr, ListHeading<D>, nullptr, 3),
        ClearTypeField<D>(2),
        F::OptionalNumeral(IDC_SEQNUM, &D::m_strSeqNum).Bare("SEQNUM", 1),
    };
    return rows;
}

std::span<const Field<CListItemDlg>> CListItemDlg::Fields() {
    using namespace IDD_LIST_ITEM;
    using D = CListItemDlg;
    using F = Field<D>;
    static const F rows[] = {
        F::List(IDC_DINGBAT, &D::m_strDingbat).Quoted("DINGBAT", 1),
        // The URL's length is checked before the clear amount.
        F::Url(&D::m_src, &D::m_strSrc).Link("SRC"),
        ClearTypeField<D>(3),
        F::OptionalNumeral(IDC_SKIP, &D::m_strSkip).Bare("SKIP", 2),
    };
    return rows;
}

std::span<const Field<CDefinitionListDlg>> CDefinitionListDlg::Fields() {
    using D = CDefinitionListDlg;
    using F = Field<D>;
    static const F rows[] = {
        F::Check(IDD_DEFINITION_LIST::IDC_COMPACT, &D::m_bCompact).Flag("COMPACT"),
        ClearTypeField<D>(),
    };
    return rows;
}

std::span<const Field<CDirMenuDlg>> CDirMenuDlg::Fields() {
    using D = CDirMenuDlg;
    using F = Field<D>;
    static const F rows[] = {F::Check(IDD_DIR_MENU::IDC_COMPACT, &D::m_bCompact).Flag("COMPACT")};
    return rows;
}
