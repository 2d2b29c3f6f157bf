#include "builders/LinksDlg.h"

namespace {
// The attributes every link shares, in their fixed order: HREF (the converted target, never empty:
// the dialog requires it), NAME, TITLE, then REL and REV written bare.
template <class D> struct LinkRows {
    using F = Field<D>;
    static F Name(UINT nID) { return F::Text(nID, &D::m_strName).Quoted("NAME", 1); }
    static F Title(UINT nID) { return F::Text(nID, &D::m_strTitle).Quoted("TITLE", 2); }
    static F Rel(UINT nID) { return F::List(nID, &D::m_strRel).Bare("REL", 3); }
    static F Rev(UINT nID) { return F::List(nID, &D::m_strRev).Bare("REV", 4); }
    static F Href() { return F::Url(&D::m_url, &D::m_strHref).Link("HREF"); }
};
} // namespace

std::span<const Field<CHypertextLinkDlg>> CHypertextLinkDlg::Fields() {
    using namespace IDD_HYPERTEXT_LINK;
    using D = CHypertextLinkDlg;
    using R = LinkRows<D>;
    // The HTML 3 layout's shape, after REV, in the quoted form the image-map areas use.
    static const Field<D> rows[] = {
        R::Name(IDC_NAME),   R::Rel(IDC_REL),
        R::Rev(IDC_REV),     Field<D>::Text(IDC_SHAPE, &D::m_strShape).Quoted("SHAPE", 5),
        R::Title(IDC_TITLE), R::Href(),
    };
    return rows;
}

std::span<const Field<CHypertextLinkNetscapeDlg>> CHypertextLinkNetscapeDlg::Fields() {
    using namespace IDD_HYPERTEXT_LINK_NETSCAPE;
    using D = CHypertextLinkNetscapeDlg;
    using R = LinkRows<D>;
    static const Field<D> rows[] = {
        Field<D>::List(IDC_TARGET, &D::m_strTarget).Quoted("TARGET", 5),
        R::Rev(IDC_REV),
        R::Rel(IDC_REL),
        R::Name(IDC_NAME),
        R::Title(IDC_TITLE),
        R::Href(),
    };
    return rows;
}

std::span<const Field<CAnchorDlg>> CAnchorDlg::Fields() {
    using D = CAnchorDlg;
    static const Field<D> rows[] = {Field<D>::Required(IDD_ANCHOR::IDC_NAME, &D::m_strName).Quoted("NAME")};
    return rows;
}
