/*
 * Exchanges and checks what the image-map dialogs ask for, and turns coordinates into the
 * comma-separated text of COORDS and back. The Netscape area builds that text from its four edge
 * fields. The Microsoft area keeps it as one typed string, which a helper dialog chosen by shape
 * can fill in. The helper's result goes into the edit control only, so it reaches the member
 * through the area's own exchange and passes the same check as typed text.
 */
#include "builders/ImageMapsDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"
#include "platform/Operator.h"
#include "platform/Resources.h"
#include "resources/ids/ImageMaps.h"
#include "resources/ids/Strings.h"

#include <algorithm>

namespace {
// Shows the message first, then abandons the exchange. Fail must not return, since the checks
// below count on nothing running after a refusal.
[[noreturn]] void RefuseCoords(CDataExchange* pDX, unsigned nIDS) {
    AfxMessageBox(LoadString(nIDS), MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

// Coordinates are digits and commas only, whatever the shape (the focus stays on the edit that the
// exchange prepared last).
void DDV_CoordsCharacters(CDataExchange* pDX, const CString& strCoords) {
    // The exchange runs in both directions; only text coming from the controls is checked.
    if (!pDX->m_bSaveAndValidate)
        return;
    // Empty text passes here, as all_of is true for an empty range. A space, a sign or a decimal
    // point is refused.
    if (!std::all_of(strCoords.begin(), strCoords.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == ','; }))
        RefuseCoords(pDX, IDS_COORDS_CHARACTERS);
}

// A polygon needs at least three x,y pairs, and whole pairs: an odd number of commas, five or more.
void DDV_PolygonCount(CDataExchange* pDX, const CString& strCoords) {
    if (!pDX->m_bSaveAndValidate)
        return;
    // Three pairs are six numbers with five commas between them. "0,0,50,0,50,50" passes, seven
    // numbers have six commas and are refused as incomplete, and four pairs pass with seven
    // commas.
    const auto nCommas = std::count(strCoords.begin(), strCoords.end(), ',');
    if (nCommas < 5)
        RefuseCoords(pDX, IDS_POLYGON_TOO_FEW);
    if (nCommas % 2 == 0)
        RefuseCoords(pDX, IDS_POLYGON_INCOMPLETE);
}
} // namespace

// Left 10, top 20, right 110 and bottom 60 give "10,20,110,60".
CString CRectangleFields::Coords() const {
    return m_strLeft + "," + m_strTop + "," + m_strRight + "," + m_strBottom;
}

// Cuts the list at its commas and hands the pieces out in the order Coords() joins them, so the
// two must change together. Pieces after the fourth are dropped, and spaces around a number stay
// in the field.
bool CRectangleFields::ReadCoords(const TagAttribute* pAttribute) {
    CString* const edges[] = {&m_strLeft, &m_strTop, &m_strRight, &m_strBottom};
    const CString value = pAttribute ? pAttribute->value : CString();
    size_t nStart = 0;
    for (CString* pEdge : edges) {
        // The previous piece ran to the end of the text, so nothing is left for this edge. With
        // "1,2,3" the right edge ends at 5, the next start is 6, and the bottom is cleared instead
        // of substr being called out of range.
        if (nStart > value.size()) {
            pEdge->clear();
            continue;
        }
        // When no comma is left, find returns npos, the largest size_t, and min turns it into the
        // end of the text.
        const size_t nComma = std::min(value.find(',', nStart), value.size());
        *pEdge = value.substr(nStart, nComma - nStart);
        nStart = nComma + 1;
    }
    // False tells that the attribute was absent; the four edges have been emptied all the same.
    return pAttribute != nullptr;
}

std::span<const Field<CMapDlg>> CMapDlg::Fields() {
    using D = CMapDlg;
    static const Field<D> rows[] = {Field<D>::Required(IDD_MAP::IDC_NAME, &D::m_strName).Quoted("NAME")};
    return rows;
}

// HREF and NOHREF are written side by side when both are given.
std::span<const Field<CAreaNetscapeDlg>> CAreaNetscapeDlg::Fields() {
    using namespace IDD_AREA_NETSCAPE;
    using D = CAreaNetscapeDlg;
    using F = Field<D>;
    // The edge rows only exchange their numbers and write nothing themselves. The last row has no
    // exchange step, and having no number it puts COORDS first in the tag, before HREF, NOHREF and
    // TARGET.
    static const F rows[] = {
        F::Numeral(IDC_BOTTOM, &D::m_strBottom),
        F::Url(&D::m_url, &D::m_strHref).Link("HREF", 1),
        F::Numeral(IDC_LEFT, &D::m_strLeft),
        F::Check(IDC_NO_HREF, &D::m_bNoHref).Flag("NOHREF", 2),
        F::Numeral(IDC_RIGHT, &D::m_strRight),
        F::List(IDC_TARGET, &D::m_strTarget).Quoted("TARGET", 3),
        F::Numeral(IDC_TOP, &D::m_strTop),
        // The four edges make one attribute.
        F::Hook(nullptr).Custom(
            "COORDS", [](CVelmarkView&, const D& dlg) { return QuotedAttribute("COORDS", dlg.Coords()); },
            [](D& dlg, const TagAttribute* pAttribute) { return dlg.ReadCoords(pAttribute); }),
    };
    return rows;
}

CAreaMicrosoftDlg::CAreaMicrosoftDlg() : CAreaDlg(IDD_AREA_MICROSOFT::ID) {
    OnCommand(IDD_AREA_MICROSOFT::IDC_ENTER_COORDS, [this] { OnEnterCoords(); });
}

std::span<const Field<CAreaMicrosoftDlg>> CAreaMicrosoftDlg::Fields() {
    using namespace IDD_AREA_MICROSOFT;
    using D = CAreaMicrosoftDlg;
    using F = Field<D>;
    // The tag gets SHAPE, COORDS, HREF, NOHREF. The character check must stay directly after the
    // COORDS row, which fills the member it reads and leaves the focus on the right edit.
    static const F rows[] = {
        F::Url(&D::m_url, &D::m_strHref).Link("HREF", 2),
        F::Check(IDC_NO_HREF, &D::m_bNoHref).Flag("NOHREF", 3),
        F::List(IDC_SHAPE, &D::m_strShape).Quoted("SHAPE"),
        // Typed by hand, the coordinates are checked by their characters only: no pairs are counted.
        F::Required(IDC_COORDS, &D::m_strCoords).Quoted("COORDS", 1),
        F::Hook([](D& dlg, CDataExchange* pDX) { DDV_CoordsCharacters(pDX, dlg.m_strCoords); }),
    };
    return rows;
}

// Works with any dialog class that has a Coords() method. The dialog starts empty: coordinates
// already in the edit are not passed to it.
template <class CoordsDlg> void CAreaMicrosoftDlg::EnterCoords() {
    CoordsDlg dlg;
    if (dlg.DoModal() == IDOK)
        GetDlgItem(IDD_AREA_MICROSOFT::IDC_COORDS)->SetWindowText(dlg.Coords());
}

void CAreaMicrosoftDlg::OnEnterCoords() {
    // The shape as the list shows it now, not as last exchanged.
    const CString strShape = GetDlgItem(IDD_AREA_MICROSOFT::IDC_SHAPE)->GetWindowText();
    // The names must match the list's entries exactly; any other text opens no dialog and shows no
    // message.
    if (strShape.empty())
        AfxMessageBox(LoadString(IDS_SHAPE_FIRST), MB_OK | MB_ICONEXCLAMATION);
    else if (strShape == "circle")
        EnterCoords<CCircleCoordsDlg>();
    else if (strShape == "rectangle")
        EnterCoords<CRectangleCoordsDlg>();
    else if (strShape == "polygon")
        EnterCoords<CPolygonCoordsDlg>();
}

// The coordinate dialogs write no attribute: the area takes their text.
std::span<const Field<CRectangleCoordsDlg>> CRectangleCoordsDlg::Fields() {
    using namespace IDD_RECTANGLE_COORDS;
    using D = CRectangleCoordsDlg;
    using F = Field<D>;
    // The numbers are asked for in this order, but the text is joined as left, top, right, bottom.
    static const F rows[] = {
        F::Numeral(IDC_BOTTOM, &D::m_strBottom),
        F::Numeral(IDC_LEFT, &D::m_strLeft),
        F::Numeral(IDC_RIGHT, &D::m_strRight),
        F::Numeral(IDC_TOP, &D::m_strTop),
    };
    return rows;
}

std::span<const Field<CCircleCoordsDlg>> CCircleCoordsDlg::Fields() {
    using namespace IDD_CIRCLE_COORDS;
    using D = CCircleCoordsDlg;
    using F = Field<D>;
    static const F rows[] = {
        F::Numeral(IDC_CENTRE_X, &D::m_strCentreX),
        F::Numeral(IDC_CENTRE_Y, &D::m_strCentreY),
        F::Numeral(IDC_RADIUS, &D::m_strRadius),
    };
    return rows;
}

// Centre 50,40 with radius 25 gives "50,40,25".
CString CCircleCoordsDlg::Coords() const {
    return m_strCentreX + "," + m_strCentreY + "," + m_strRadius;
}

std::span<const Field<CPolygonCoordsDlg>> CPolygonCoordsDlg::Fields() {
    using D = CPolygonCoordsDlg;
    using F = Field<D>;
    static const F rows[] = {
        F::Required(IDD_POLYGON_COORDS::IDC_COORDS, &D::m_strCoords),
        F::Hook([](D& dlg, CDataExchange* pDX) {
            // Characters come first, so that the pairs are counted only in text made of digits and
            // commas.
            DDV_CoordsCharacters(pDX, dlg.m_strCoords);
            DDV_PolygonCount(pDX, dlg.m_strCoords);
        }),
    };
    return rows;
}
