#include "builders/ExtensionImagesDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"

CInlineImageDialog::CInlineImageDialog(UINT nIDTemplate, UINT nUseMapID, UINT nUseMapBrowseID)
    : CDialog(nIDTemplate),
      m_useMap(*this, nUseMapID, nUseMapBrowseID, BrowseKind::HtmlFile, UrlRule::MaxChars) {}

void CImageNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_IMAGE_NETSCAPE;
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDV_MaxChars(pDX, m_strAlign, 1024);
    DDX_Text(pDX, IDC_ALT, m_strAlt);
    DDX_Check(pDX, IDC_ISMAP, m_bIsMap);
    DDX_OptionalNumeral(pDX, IDC_BORDER, m_strBorder);
    DDX_OptionalNumeral(pDX, IDC_HEIGHT, m_strHeight);
    DDX_OptionalNumeral(pDX, IDC_HSPACE, m_strHSpace);
    DDX_OptionalNumeral(pDX, IDC_VSPACE, m_strVSpace);
    DDX_OptionalNumeral(pDX, IDC_WIDTH, m_strWidth);
    // The source is checked after every number.
    m_src.Exchange(pDX, m_strSrc);
    m_useMap.Exchange(pDX, m_strUseMap);
}

void CImageMicrosoftDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_IMAGE_MICROSOFT;
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDX_Text(pDX, IDC_ALT, m_strAlt);
    DDX_Check(pDX, IDC_CONTROLS, m_bControls);
    m_dynSrc.Exchange(pDX, m_strDynSrc);
    DDX_Check(pDX, IDC_ISMAP, m_bIsMap);
    DDX_Check(pDX, IDC_LOOP_INFINITE, m_bLoopInfinite);
    DDX_CBString(pDX, IDC_START, m_strStart);
    // Here the source comes before the numbers.
    m_src.Exchange(pDX, m_strSrc);
    DDX_OptionalNumeral(pDX, IDC_HEIGHT, m_strHeight);
    DDX_OptionalNumeral(pDX, IDC_WIDTH, m_strWidth);
    DDX_OptionalNumeral(pDX, IDC_LOOP, m_strLoop);
    m_useMap.Exchange(pDX, m_strUseMap);
    // The border takes any text.
    DDX_Text(pDX, IDC_BORDER, m_strBorder);
    DDX_OptionalNumeral(pDX, IDC_HSPACE, m_strHSpace);
    DDX_OptionalNumeral(pDX, IDC_VSPACE, m_strVSpace);
}
