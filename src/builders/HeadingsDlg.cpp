/*
 * Ties the controls of the heading and paragraph-like dialogs to their members and to the HTML
 * attributes they become. In each table the order of the rows is the order of exchange and
 * checking, while the trailing number is the attribute's place in the written tag, 0 when left
 * out. The two orders are independent, so moving a row changes which refusal comes first but not
 * the tag. The arrays are static because the returned span only points at them.
 */
#include "builders/HeadingsDlg.h"

std::span<const Field<CHeadingDlg>> CHeadingDlg::Fields() {
    using namespace IDD_HEADING;
    using D = CHeadingDlg;
    using F = Field<D>;
    // By their numbers the attributes come out as ALIGN, CLEAR, DINGBAT, SRC, NOWRAP, SKIP,
    // SEQNUM, although SEQNUM is checked before SKIP.
    static const F rows[] = {
        F::List(IDC_ALIGN, &D::m_strAlign).Bare("ALIGN"),
        F::List(IDC_DINGBAT, &D::m_strDingbat).Quoted("DINGBAT", 2),
        F::Check(IDC_NOWRAP, &D::m_bNoWrap).Flag("NOWRAP", 4),
        // The URL's length is checked before the clear amount.
        F::Url(&D::m_src, &D::m_strSrc).Link("SRC", 3),
        ClearTypeField<D>(1),
        F::OptionalNumeral(IDC_SEQNUM, &D::m_strSeqNum).Bare("SEQNUM", 6),
        F::OptionalNumeral(IDC_SKIP, &D::m_strSkip).Bare("SKIP", 5),
    };
    return rows;
}

std::span<const Field<CParagraphDlg>> CParagraphDlg::Fields() {
    using D = CParagraphDlg;
    using F = Field<D>;
    // CLEAR comes before ALIGN here, unlike in the headings.
    static const F rows[] = {
        F::List(IDD_PARAGRAPH::IDC_ALIGN, &D::m_strAlign).Bare("ALIGN", 1),
        F::Check(IDD_PARAGRAPH::IDC_NOWRAP, &D::m_bNoWrap).Flag("NOWRAP", 2),
        ClearTypeField<D>(),
    };
    return rows;
}

std::span<const Field<CPreformattedDlg>> CPreformattedDlg::Fields() {
    using D = CPreformattedDlg;
    using F = Field<D>;
    static const F rows[] = {
        ClearTypeField<D>(1),
        // WIDTH is HTML 2 and goes in from either layout.
        F::OptionalNumeral(IDD_PREFORMATTED::IDC_WIDTH, &D::m_strWidth).Bare("WIDTH"),
    };
    return rows;
}

std::span<const Field<CAddressDlg>> CAddressDlg::Fields() {
    using D = CAddressDlg;
    using F = Field<D>;
    static const F rows[] = {
        F::Check(IDD_ADDRESS::IDC_NOWRAP, &D::m_bNoWrap).Flag("NOWRAP", 1),
        ClearTypeField<D>(),
    };
    return rows;
}

std::span<const Field<CBlockquoteDlg>> CBlockquoteDlg::Fields() {
    using D = CBlockquoteDlg;
    using F = Field<D>;
    // CLEAR takes place 0 and NOWRAP 1. The credit is an element, not an attribute, so its row
    // gives neither an attribute name nor a reader.
    static const F rows[] = {
        // The credit comes first inside the quotation, on its own line.
        F::Text(IDD_BLOCKQUOTE::IDC_CREDIT, &D::m_strCredit)
            .Custom(
                nullptr,
                [](CVelmarkView&, const D& dlg) { return LeadingElement("CREDIT", dlg.m_strCredit); },
                nullptr, 2),
        F::Check(IDD_BLOCKQUOTE::IDC_NOWRAP, &D::m_bNoWrap).Flag("NOWRAP", 1),
        ClearTypeField<D>(),
    };
    return rows;
}
