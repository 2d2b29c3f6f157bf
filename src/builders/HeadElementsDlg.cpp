/*
 * Lists, for each head element dialog, the rows that tie a control to a member and to an
 * attribute. The order of the rows is the order of exchange and checking, while the number given
 * with the attribute sets its place in the tag, and a row without a number goes first. The rows
 * hold member pointers and no dialog object, so one static table serves every instance of its
 * class.
 */
#include "builders/HeadElementsDlg.h"

std::span<const Field<CIsIndexDlg>> CIsIndexDlg::Fields() {
    using D = CIsIndexDlg;
    using F = Field<D>;
    // Static because the returned span only points at the rows; a plain local array would be gone
    // on return.
    static const F rows[] = {
        F::Text(IDD_ISINDEX::IDC_PROMPT, &D::m_strPrompt).Quoted("PROMPT"),
        F::Url(&D::m_url, &D::m_strHref).Link("HREF"),
    };
    return rows;
}

std::span<const Field<CIsIndexNetscapeDlg>> CIsIndexNetscapeDlg::Fields() {
    using D = CIsIndexNetscapeDlg;
    static const Field<D> rows[] = {
        Field<D>::Text(IDD_ISINDEX_NETSCAPE::IDC_PROMPT, &D::m_strPrompt).Quoted("PROMPT"),
    };
    return rows;
}

std::span<const Field<CBaseDlg>> CBaseDlg::Fields() {
    using D = CBaseDlg;
    // The field's rule is UrlRule::Required, so a confirmed dialog has a URL to write here.
    static const Field<D> rows[] = {Field<D>::Url(&D::m_url, &D::m_strHref).Converted("HREF")};
    return rows;
}

std::span<const Field<CBaseNetscapeDlg>> CBaseNetscapeDlg::Fields() {
    using D = CBaseNetscapeDlg;
    using F = Field<D>;
    // TARGET is exchanged first but written second: HREF has no number and so precedes the 1.
    static const F rows[] = {
        F::List(IDD_BASE_NETSCAPE::IDC_TARGET, &D::m_strTarget).Quoted("TARGET", 1),
        F::Url(&D::m_url, &D::m_strHref).Converted("HREF"),
    };
    return rows;
}

// The required texts are at most 1024 characters.
std::span<const Field<CMetaDlg>> CMetaDlg::Fields() {
    using namespace IDD_META;
    using D = CMetaDlg;
    using F = Field<D>;
    // CONTENT first, whatever the order of the fields in the dialog.
    static const F rows[] = {
        F::Text(IDC_HTTP_EQUIV, &D::m_strHttpEquiv).Quoted("HTTP-EQUIV", 1),
        F::Text(IDC_NAME, &D::m_strName).Quoted("NAME", 2),
        F::Required(IDC_CONTENT, &D::m_strContent, 1024).Quoted("CONTENT"),
    };
    return rows;
}

std::span<const Field<CRangeDlg>> CRangeDlg::Fields() {
    using namespace IDD_RANGE;
    using D = CRangeDlg;
    using F = Field<D>;
    // Written FROM, TO, CLASS although the class is exchanged first: from a, to b and class x give
    // FROM="a" TO="b" CLASS ="x".
    static const F rows[] = {
        // This CLASS has a blank before its equals sign, unlike the attribute group's.
        F::List(IDC_CLASS, &D::m_strClass)
            .Custom(
                "CLASS",
                [](CVelmarkView&, const D& dlg) { return QuotedAttribute("CLASS ", dlg.m_strClass); },
                [](D& dlg, const TagAttribute* pAttribute) {
                    // A tag without CLASS empties the member, so no earlier value stays in the
                    // dialog; the result tells whether the attribute was there. The name given to
                    // Custom has no blank, only the written text has.
                    dlg.m_strClass = pAttribute ? pAttribute->value : CString();
                    return pAttribute != nullptr;
                },
                2),
        F::Required(IDC_FROM, &D::m_strFrom, 1024).Quoted("FROM"),
        F::Required(IDC_TO, &D::m_strTo, 1024).Quoted("TO", 1),
    };
    return rows;
}

std::span<const Field<CStyleDlg>> CStyleDlg::Fields() {
    using D = CStyleDlg;
    static const Field<D> rows[] = {
        Field<D>::List(IDD_STYLE::IDC_NOTATION, &D::m_strNotation).Quoted("NOTATION")};
    return rows;
}
