#include "builders/ImagesDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"

void CImageDlg::DoDataExchange(CDataExchange* pDX) {
    CExpandDialog::DoDataExchange(pDX);
    using namespace IDD_IMAGE;
    DDX_Text(pDX, IDC_ALT, m_strAlt);
    DDX_Check(pDX, IDC_ISMAP, m_bIsMap);
    DDX_CBString(pDX, IDC_UNITS, m_strUnits);
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    // The sizes are checked in both layouts, the height first; the source last.
    DDX_OptionalNumeral(pDX, IDC_HEIGHT, m_strHeight);
    DDX_OptionalNumeral(pDX, IDC_WIDTH, m_strWidth);
    m_src.Exchange(pDX, m_strSrc);
}

void CFigureDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    using namespace IDD_FIGURE;
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDX_Text(pDX, IDC_CAPTION, m_strCaption);
    DDX_Text(pDX, IDC_CREDIT, m_strCredit);
    DDX_Check(pDX, IDC_NOFLOW, m_bNoFlow);
    DDX_CBString(pDX, IDC_UNITS, m_strUnits);
    DDX_CBString(pDX, IDC_CAPTION_ALIGN, m_strCaptionAlign);
    // Refused in this order: width, height, the clear amount, the map URL, the source.
    DDX_OptionalNumeral(pDX, IDC_WIDTH, m_strWidth);
    DDX_OptionalNumeral(pDX, IDC_HEIGHT, m_strHeight);
    DDX_ClearType(pDX, *this, ClearTypeNumbering::Table);
    m_mapUrl.Exchange(pDX, m_strMapUrl);
    m_src.Exchange(pDX, m_strSrc);
}

void CFigureOverlayDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    using namespace IDD_OVERLAY;
    DDX_CBString(pDX, IDC_UNITS, m_strUnits);
    m_mapUrl.Exchange(pDX, m_strMapUrl);
    DDX_OptionalNumeral(pDX, IDC_HEIGHT, m_strHeight);
    DDX_OptionalNumeral(pDX, IDC_WIDTH, m_strWidth);
    DDX_OptionalNumeral(pDX, IDC_X, m_strX);
    DDX_OptionalNumeral(pDX, IDC_Y, m_strY);
    m_src.Exchange(pDX, m_strSrc);
}
