#include "builders/ImageMapsDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"
#include "platform/Operator.h"
#include "platform/Resources.h"
#include "resources/ids/ImageMaps.h"

#include <algorithm>

namespace {
[[noreturn]] void RefuseCoords(CDataExchange* pDX, unsigned nIDS) {
    AfxMessageBox(LoadString(nIDS), MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

// Coordinates are digits and commas only, whatever the shape (the focus stays on the edit that the
// exchange prepared last).
void DDV_CoordsCharacters(CDataExchange* pDX, const CString& strCoords) {
    if (!pDX->m_bSaveAndValidate)
        return;
    if (!std::all_of(strCoords.begin(), strCoords.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == ','; }))
        RefuseCoords(pDX, IDS_COORDS_CHARACTERS);
}

// A polygon needs at least three x,y pairs, and whole pairs: an odd number of commas, five or more.
void DDV_PolygonCount(CDataExchange* pDX, const CString& strCoords) {
    if (!pDX->m_bSaveAndValidate)
        return;
    const auto nCommas = std::count(strCoords.begin(), strCoords.end(), ',');
    if (nCommas < 5)
        RefuseCoords(pDX, IDS_POLYGON_TOO_FEW);
    if (nCommas % 2 == 0)
        RefuseCoords(pDX, IDS_POLYGON_INCOMPLETE);
}
} // namespace

CString CRectangleFields::Coords() const {
    return m_strLeft + "," + m_strTop + "," + m_strRight + "," + m_strBottom;
}

void CMapDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_RequiredText(pDX, IDD_MAP::IDC_NAME, m_strName);
}

void CAreaNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_AREA_NETSCAPE;
    CDialog::DoDataExchange(pDX);
    DDX_Numeral(pDX, IDC_BOTTOM, m_strBottom);
    m_url.Exchange(pDX, m_strHref);
    DDX_Numeral(pDX, IDC_LEFT, m_strLeft);
    DDX_Check(pDX, IDC_NO_HREF, m_bNoHref);
    DDX_Numeral(pDX, IDC_RIGHT, m_strRight);
    DDX_CBString(pDX, IDC_TARGET, m_strTarget);
    DDX_Numeral(pDX, IDC_TOP, m_strTop);
}

CAreaMicrosoftDlg::CAreaMicrosoftDlg() : CAreaDlg(IDD_AREA_MICROSOFT::ID) {
    OnCommand(IDD_AREA_MICROSOFT::IDC_ENTER_COORDS, [this] { OnEnterCoords(); });
}

void CAreaMicrosoftDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_AREA_MICROSOFT;
    CDialog::DoDataExchange(pDX);
    m_url.Exchange(pDX, m_strHref);
    DDX_Check(pDX, IDC_NO_HREF, m_bNoHref);
    DDX_CBString(pDX, IDC_SHAPE, m_strShape);
    // Typed by hand, the coordinates are checked by their characters only: no pairs are counted.
    DDX_RequiredText(pDX, IDC_COORDS, m_strCoords);
    DDV_CoordsCharacters(pDX, m_strCoords);
}

template <class CoordsDlg> void CAreaMicrosoftDlg::EnterCoords() {
    CoordsDlg dlg;
    if (dlg.DoModal() == IDOK)
        GetDlgItem(IDD_AREA_MICROSOFT::IDC_COORDS)->SetWindowText(dlg.Coords());
}

void CAreaMicrosoftDlg::OnEnterCoords() {
    // The shape as the list shows it now, not as last exchanged.
    const CString strShape = GetDlgItem(IDD_AREA_MICROSOFT::IDC_SHAPE)->GetWindowText();
    if (strShape.empty())
        AfxMessageBox(LoadString(IDS_SHAPE_FIRST), MB_OK | MB_ICONEXCLAMATION);
    else if (strShape == "circle")
        EnterCoords<CCircleCoordsDlg>();
    else if (strShape == "rectangle")
        EnterCoords<CRectangleCoordsDlg>();
    else if (strShape == "polygon")
        EnterCoords<CPolygonCoordsDlg>();
}

void CRectangleCoordsDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_RECTANGLE_COORDS;
    CDialog::DoDataExchange(pDX);
    DDX_Numeral(pDX, IDC_BOTTOM, m_strBottom);
    DDX_Numeral(pDX, IDC_LEFT, m_strLeft);
    DDX_Numeral(pDX, IDC_RIGHT, m_strRight);
    DDX_Numeral(pDX, IDC_TOP, m_strTop);
}

void CCircleCoordsDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_CIRCLE_COORDS;
    CDialog::DoDataExchange(pDX);
    DDX_Numeral(pDX, IDC_CENTRE_X, m_strCentreX);
    DDX_Numeral(pDX, IDC_CENTRE_Y, m_strCentreY);
    DDX_Numeral(pDX, IDC_RADIUS, m_strRadius);
}

CString CCircleCoordsDlg::Coords() const {
    return m_strCentreX + "," + m_strCentreY + "," + m_strRadius;
}

void CPolygonCoordsDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_RequiredText(pDX, IDD_POLYGON_COORDS::IDC_COORDS, m_strCoords);
    DDV_CoordsCharacters(pDX, m_strCoords);
    DDV_PolygonCount(pDX, m_strCoords);
}
