#include "builders/ExtensionImagesDlg.h"

CInlineImageDialog::CInlineImageDialog(UINT nIDTemplate, UINT nUseMapID, UINT nUseMapBrowseID)
    : CDialog(nIDTemplate),
      m_useMap(*this, nUseMapID, nUseMapBrowseID, BrowseKind::HtmlFile, UrlRule::MaxChars) {}

// Both images begin with the source (which the dialog requires), ALIGN, ALT, ISMAP, WIDTH, HEIGHT, and
// end with the client-side map.
std::span<const Field<CImageNetscapeDlg>> CImageNetscapeDlg::Fields() {
    using namespace IDD_IMAGE_NETSCAPE;
    using D = CImageNetscapeDlg;
    using F = Field<D>;
    static const F rows[] = {
        F::List(IDC_ALIGN, &D::m_strAlign, 1024).Bare("ALIGN", 1),
        F::Text(IDC_ALT, &D::m_strAlt).Quoted("ALT", 2),
        F::Check(IDC_ISMAP, &D::m_bIsMap).Flag("ISMAP", 3),
        F::OptionalNumeral(IDC_BORDER, &D::m_strBorder).Bare("BORDER", 6),
        F::OptionalNumeral(IDC_HEIGHT, &D::m_strHeight).Bare("HEIGHT", 5),
        F::OptionalNumeral(IDC_HSPACE, &D::m_strHSpace).Bare("HSPACE", 8),
        F::OptionalNumeral(IDC_VSPACE, &D::m_strVSpace).Bare("VSPACE", 7),
        F::OptionalNumeral(IDC_WIDTH, &D::m_strWidth).Bare("WIDTH", 4),
        // The source is checked after every number.
        F::Url(&D::m_src, &D::m_strSrc).Converted("SRC"),
        F::Url(&D::m_useMap, &D::m_strUseMap).Link("USEMAP", 20),
    };
    return rows;
}

std::span<const Field<CImageMicrosoftDlg>> CImageMicrosoftDlg::Fields() {
    using namespace IDD_IMAGE_MICROSOFT;
    using D = CImageMicrosoftDlg;
    using F = Field<D>;
    // The spaces come before the border here, unlike in the Netscape image; START is bare even as
    // "Fileopen,Mouseover".
    static const F rows[] = {
        F::List(IDC_ALIGN, &D::m_strAlign).Bare("ALIGN", 1),
        F::Text(IDC_ALT, &D::m_strAlt).Quoted("ALT", 2),
        F::Check(IDC_CONTROLS, &D::m_bControls).Flag("CONTROLS", 11),
        F::Url(&D::m_dynSrc, &D::m_strDynSrc).Link("DYNSRC", 9),
        F::Check(IDC_ISMAP, &D::m_bIsMap).Flag("ISMAP", 3),
        F::Check(IDC_LOOP_INFINITE, &D::m_bLoopInfinite),
        F::List(IDC_START, &D::m_strStart).Bare("START", 10),
        // Here the source comes before the numbers.
        F::Url(&D::m_src, &D::m_strSrc).Converted("SRC"),
        F::OptionalNumeral(IDC_HEIGHT, &D::m_strHeight).Bare("HEIGHT", 5),
        F::OptionalNumeral(IDC_WIDTH, &D::m_strWidth).Bare("WIDTH", 4),
        F::OptionalNumeral(IDC_LOOP, &D::m_strLoop)
            .Custom(
                "LOOP",
                [](CVelmarkView&, const D& dlg) { return LoopAttribute(dlg.m_bLoopInfinite, dlg.m_strLoop); },
                [](D& dlg, const TagAttribute* pAttribute) {
                    return ReadLoop(pAttribute, dlg.m_bLoopInfinite, dlg.m_strLoop);
                },
                12),
        F::Url(&D::m_useMap, &D::m_strUseMap).Link("USEMAP", 20),
        // The border takes any text.
        F::Text(IDC_BORDER, &D::m_strBorder).Bare("BORDER", 8),
        F::OptionalNumeral(IDC_HSPACE, &D::m_strHSpace).Bare("HSPACE", 7),
        F::OptionalNumeral(IDC_VSPACE, &D::m_strVSpace).Bare("VSPACE", 6),
    };
    return rows;
}
