#include "builders/ImagesDlg.h"

std::span<const Field<CImageDlg>> CImageDlg::Fields() {
    using namespace IDD_IMAGE;
    using D = CImageDlg;
    using F = Field<D>;
    // The sizes are checked in both layouts, the height first; the source last. They are written only
    // from the HTML 3 layout.
    static const F rows[] = {
        F::Text(IDC_ALT, &D::m_strAlt).Quoted("ALT", 2),
        F::Check(IDC_ISMAP, &D::m_bIsMap).Flag("ISMAP", 3),
        F::List(IDC_UNITS, &D::m_strUnits).Bare("UNITS", 6),
        F::List(IDC_ALIGN, &D::m_strAlign).Bare("ALIGN", 1),
        F::OptionalNumeral(IDC_HEIGHT, &D::m_strHeight).Bare("HEIGHT", 5),
        F::OptionalNumeral(IDC_WIDTH, &D::m_strWidth).Bare("WIDTH", 4),
        F::Url(&D::m_src, &D::m_strSrc).Converted("SRC"),
    };
    return rows;
}

std::span<const Field<CFigureDlg>> CFigureDlg::Fields() {
    using namespace IDD_FIGURE;
    using D = CFigureDlg;
    using F = Field<D>;
    // The caption and the credit have shapes of their own, which the builder writes. Refused in this
    // order: width, height, the clear amount, the map URL, the source; the source is converted (and
    // recorded) before the map URL.
    static const F rows[] = {
        F::List(IDC_ALIGN, &D::m_strAlign).Bare("ALIGN", 1),
        F::Text(IDC_CAPTION, &D::m_strCaption),
        F::Text(IDC_CREDIT, &D::m_strCredit),
        F::Check(IDC_NOFLOW, &D::m_bNoFlow).Flag("NOFLOW", 6),
        F::List(IDC_UNITS, &D::m_strUnits).Bare("UNITS", 4),
        F::List(IDC_CAPTION_ALIGN, &D::m_strCaptionAlign),
        F::OptionalNumeral(IDC_WIDTH, &D::m_strWidth).Bare("WIDTH", 2),
        F::OptionalNumeral(IDC_HEIGHT, &D::m_strHeight).Bare("HEIGHT", 3),
        ClearTypeField<D, ClearTypeNumbering::Table>(5),
        F::Url(&D::m_mapUrl, &D::m_strMapUrl).Link("IMAGEMAP", 7),
        F::Url(&D::m_src, &D::m_strSrc).Converted("SRC"),
    };
    return rows;
}

std::span<const Field<CFigureOverlayDlg>> CFigureOverlayDlg::Fields() {
    using namespace IDD_OVERLAY;
    using D = CFigureOverlayDlg;
    using F = Field<D>;
    static const F rows[] = {
        F::List(IDC_UNITS, &D::m_strUnits).Bare("UNITS", 5),
        F::Url(&D::m_mapUrl, &D::m_strMapUrl).Link("IMAGEMAP", 6),
        F::OptionalNumeral(IDC_HEIGHT, &D::m_strHeight).Bare("HEIGHT", 4),
        F::OptionalNumeral(IDC_WIDTH, &D::m_strWidth).Bare("WIDTH", 3),
        F::OptionalNumeral(IDC_X, &D::m_strX).Bare("X", 1),
        F::OptionalNumeral(IDC_Y, &D::m_strY).Bare("Y", 2),
        F::Url(&D::m_src, &D::m_strSrc).Converted("SRC"),
    };
    return rows;
}
