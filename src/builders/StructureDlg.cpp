/*
 * Lists the fields of the document structure dialogs, with the attribute each writes, if it writes
 * one. Apart from the ID, class and language group, each dialog has a single row.
 */
#include "builders/StructureDlg.h"

// The document type and the comment write no attribute: their builders make their own lines.
std::span<const Field<CDocTypeDlg>> CDocTypeDlg::Fields() {
    using D = CDocTypeDlg;
    static const Field<D> rows[] = {Field<D>::List(IDD_DOCUMENT_TYPE::IDC_DOCTYPE, &D::m_strDocType)};
    return rows;
}

std::span<const Field<CHtmlDlg>> CHtmlDlg::Fields() {
    using D = CHtmlDlg;
    // The role is free text, so it is quoted; a bare value could not hold spaces.
    static const Field<D> rows[] = {Field<D>::Text(IDD_HTML::IDC_ROLE, &D::m_strRole).Quoted("ROLE")};
    return rows;
}

std::span<const Field<CBodyDlg>> CBodyDlg::Fields() {
    using D = CBodyDlg;
    // Written as a link rather than as plain quoted text, which takes it through the link
    // handling.
    static const Field<D> rows[] = {Field<D>::Url(&D::m_background, &D::m_strBackground).Link("BACKGROUND")};
    return rows;
}

std::span<const Field<CCommentDlg>> CCommentDlg::Fields() {
    using D = CCommentDlg;
    static const Field<D> rows[] = {Field<D>::Text(IDD_COMMENT::IDC_COMMENT, &D::m_strComment)};
    return rows;
}

std::span<const Field<CIdClassLangDlg>> CIdClassLangDlg::Fields() {
    using namespace IDD_ID_CLASS_LANG;
    using D = CIdClassLangDlg;
    using F = Field<D>;
    // The tag order is ID, CLASS, LANG, although the class is exchanged first. LANG alone goes
    // unquoted.
    static const F rows[] = {
        F::List(IDC_CLASS, &D::m_strClass).Quoted("CLASS", 1),
        F::Text(IDC_ID, &D::m_strID).Quoted("ID"),
        F::List(IDC_LANG, &D::m_strLang).Bare("LANG", 2),
    };
    return rows;
}
