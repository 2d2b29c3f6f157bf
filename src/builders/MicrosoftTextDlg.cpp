/*
 * Holds the field tables of the four dialogs, with writers and readers for attributes that depend
 * on more than one control. Saving runs down a table's rows, so the hooks that compare fields
 * stand at the end, after the members they read have been filled. The trailing number of a row
 * sets its place in the tag, apart from the exchange order. Where two controls feed one attribute,
 * one row writes and reads it for both, and the other row just exchanges its control.
 */
#include "builders/MicrosoftTextDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"
#include "platform/Operator.h"
#include "platform/Resources.h"
#include "resources/ids/MicrosoftText.h"
#include "resources/ids/Strings.h"

namespace {
// The LOOP of a count or the "Loop Infinite" box.
template <class D> CString WriteLoop(CVelmarkView&, const D& dlg) {
    // The count's row writes LOOP for the "Loop Infinite" box too; the box's own row names no
    // attribute, or LOOP would be written twice.
    return LoopAttribute(dlg.m_bLoopInfinite, dlg.m_strLoop);
}
// The reverse of WriteLoop: one attribute sets both the box and the count.
template <class D> bool ReadLoopInto(D& dlg, const TagAttribute* pAttribute) {
    return ReadLoop(pAttribute, dlg.m_bLoopInfinite, dlg.m_strLoop);
}

// A marquee's height or width: a percentage in "relative" units.
CString RelativeAttribute(const char* pszName, const CString& strValue, const CString& strUnits) {
    // Only the exact text "relative" gives a percentage; empty or other units leave a plain
    // number.
    return PercentAttribute(pszName, strValue, strUnits == "relative");
}
// Splits the value into number and units: "50%" gives "50" and "relative", "120" gives "120" and
// empty units. Both strings are overwritten in every case, so a missing attribute clears them and
// returns false.
bool ReadRelative(const TagAttribute* pAttribute, CString& strValue, CString& strUnits) {
    const CString value = pAttribute ? pAttribute->value : CString();
    // The empty test must come first, because back() needs at least one character.
    const bool bPercent = !value.empty() && value.back() == '%';
    strValue = bPercent ? value.substr(0, value.size() - 1) : value;
    strUnits = bPercent ? "relative" : CString();
    return pAttribute != nullptr;
}

// A marquee's HEIGHT or WIDTH row, its value and its unit list.
constexpr char kHeight[] = "HEIGHT";
// Named arrays, because RelativeField takes the name as a template argument and a string literal
// cannot be one.
constexpr char kWidth[] = "WIDTH";

// The name and both members are template parameters, so the lambdas use them without capturing
// anything. The unit list still needs a row of its own to be exchanged.
template <const char* pszName, CString IDD_MARQUEE::Values::*pValue, CString IDD_MARQUEE::Values::*pUnits>
Field<CMarqueeDlg> RelativeField(UINT nID, int nAt) {
    using D = CMarqueeDlg;
    return Field<D>::OptionalNumeral(nID, pValue)
        .Custom(
            pszName,
            [](CVelmarkView&, const D& dlg) { return RelativeAttribute(pszName, dlg.*pValue, dlg.*pUnits); },
            [](D& dlg, const TagAttribute* pAttribute) {
                return ReadRelative(pAttribute, dlg.*pValue, dlg.*pUnits);
            },
            nAt);
}

// A colour row of the body, its name written after every row's digits (place + 6).
template <const MicrosoftColourIds* pIds>
Field<CBodyMicrosoftDlg> Colour(CString CBodyMicrosoftDlg::*pHex, CString CBodyMicrosoftDlg::*pName,
                                const char* pszAttribute, int nAt) {
    using D = CBodyMicrosoftDlg;
    // The body has five colours with digits at places 2 to 6, so adding 5 puts their names at 7 to
    // 11: BGCOLOR has its digits at 2 and its name at 7. A sixth colour would need a larger step
    // and later places for the margins, which start at 12.
    return Field<D>::Hook([](D& dlg, CDataExchange* pDX) { dlg.m_colours.Exchange(pDX, pIds->nHexID); },
                          pIds->nHexID, pHex)
        .Colour(pszAttribute, nAt, pName, nAt + 5);
}
} // namespace

// This order decides which colour CheckPairs reports first: background, text, link, visited link,
// active link. The field table exchanges them in a different order, finding each row by its hex
// ID.
CBodyMicrosoftDlg::CBodyMicrosoftDlg()
    : CDialog(IDD_BODY_MICROSOFT::ID),
      m_colours(*this, {
                           {IDC_COLOUR::BODY_BACKGROUND, m_strBgColour, m_strBgColourName},
                           {IDC_COLOUR::BODY_TEXT, m_strTextColour, m_strTextColourName},
                           {IDC_COLOUR::BODY_LINK, m_strLinkColour, m_strLinkColourName},
                           {IDC_COLOUR::BODY_VISITED_LINK, m_strVLinkColour, m_strVLinkColourName},
                           {IDC_COLOUR::BODY_ACTIVE_LINK, m_strALinkColour, m_strALinkColourName},
                       }) {}

std::span<const Field<CBodyMicrosoftDlg>> CBodyMicrosoftDlg::Fields() {
    using namespace IDD_BODY_MICROSOFT;
    using D = CBodyMicrosoftDlg;
    using F = Field<D>;
    // Every colour given by digits comes before every colour given by name.
    static const F rows[] = {
        F::Url(&D::m_background, &D::m_strBackground).Link("BACKGROUND"),
        Colour<&IDC_COLOUR::BODY_ACTIVE_LINK>(&D::m_strALinkColour, &D::m_strALinkColourName, "ALINK", 6),
        Colour<&IDC_COLOUR::BODY_BACKGROUND>(&D::m_strBgColour, &D::m_strBgColourName, "BGCOLOR", 2),
        Colour<&IDC_COLOUR::BODY_LINK>(&D::m_strLinkColour, &D::m_strLinkColourName, "LINK", 4),
        Colour<&IDC_COLOUR::BODY_TEXT>(&D::m_strTextColour, &D::m_strTextColourName, "TEXT", 3),
        Colour<&IDC_COLOUR::BODY_VISITED_LINK>(&D::m_strVLinkColour, &D::m_strVLinkColourName, "VLINK", 5),
        F::Check(IDC_FIXED_BACKGROUND, &D::m_bFixedBackground)
            .Custom(
                "BGPROPERTIES",
                [](CVelmarkView&, const D& dlg) {
                    return FlagAttribute("BGPROPERTIES=FIXED", dlg.m_bFixedBackground);
                },
                [](D& dlg, const TagAttribute* pAttribute) {
                    // Any value other than FIXED clears the box and returns false, as a missing
                    // attribute does.
                    dlg.m_bFixedBackground = pAttribute && field_detail::SameName(pAttribute->value, "FIXED");
                    return dlg.m_bFixedBackground;
                },
                1),
        F::OptionalNumeral(IDC_TOP_MARGIN, &D::m_strTopMargin).Bare("TOPMARGIN", 12),
        F::OptionalNumeral(IDC_LEFT_MARGIN, &D::m_strLeftMargin).Bare("LEFTMARGIN", 13),
        F::Hook([](D& dlg, CDataExchange* pDX) { dlg.m_colours.CheckPairs(pDX); }),
        F::Hook([](D& dlg, CDataExchange* pDX) {
            // The URL field's own rule is Optional, so an empty background passes there and has to
            // be caught here when the fixed box is ticked. The check applies to saving only; an
            // empty dialog must be able to open.
            if (pDX->m_bSaveAndValidate && dlg.m_bFixedBackground && dlg.m_strBackground.empty()) {
                // A plain message, without the icon of the validation rules.
                pDX->PrepareCtrl(IDC_BACKGROUND);
                AfxMessageBox(LoadString(IDS_WATERMARK_NEEDS_BACKGROUND), MB_OK);
                pDX->Fail();
            }
        }),
    };
    return rows;
}

CFontMicrosoftDlg::CFontMicrosoftDlg()
    : CDialog(IDD_FONT_MICROSOFT::ID),
      m_colours(*this, {{IDC_COLOUR::SINGLE, m_strColour, m_strColourName}}) {
    // The face list has no row in the field table. A choice reaches the tag only through this
    // handler, which puts it into the face edit.
    OnSelChange(IDD_FONT_MICROSOFT::IDC_FACE_LIST, [this] { OnFaceListSelChange(); });
}

std::span<const Field<CFontMicrosoftDlg>> CFontMicrosoftDlg::Fields() {
    using namespace IDD_FONT_MICROSOFT;
    using D = CFontMicrosoftDlg;
    using F = Field<D>;
    // The size type names no attribute of its own; it is exchanged just before the size field.
    static const F rows[] = {
        F::Hook([](D& dlg, CDataExchange* pDX) { dlg.m_colours.Exchange(pDX, IDC_COLOUR::SINGLE.nHexID); },
                IDC_COLOUR::SINGLE.nHexID, &D::m_strColour)
            .Colour("COLOR", 1, &D::m_strColourName),
        F::Text(IDC_FACE, &D::m_strFace).Quoted("FACE", 2),
        F::ListIndex(IDC_SIZE_TYPE, &D::m_nSizeType),
        FontSizeField<D>(IDC_SIZE),
        F::Hook([](D& dlg, CDataExchange* pDX) { dlg.m_colours.CheckPairs(pDX); }),
    };
    return rows;
}

// Changes the text of the edit and not m_strFace, which receives it at the next saving exchange.
// With "Arial" in the edit, choosing "Courier New" gives "Arial,Courier New"; a face that is
// already there is added again.
void CFontMicrosoftDlg::OnFaceListSelChange() {
    using namespace IDD_FONT_MICROSOFT;
    const CString strChosen = GetDlgItem(IDC_FACE_LIST)->GetWindowText();
    // "(None)" and the "--" headings of the font groups are no faces.
    if (strChosen.empty() || strChosen.front() == '(' || strChosen.front() == '-')
        return;
    CWnd* pFaces = GetDlgItem(IDC_FACE);
    const CString strFaces = pFaces->GetWindowText();
    pFaces->SetWindowText(strFaces.empty() ? strChosen : strFaces + "," + strChosen);
}

std::span<const Field<CBackgroundSoundDlg>> CBackgroundSoundDlg::Fields() {
    using namespace IDD_BACKGROUND_SOUND;
    using D = CBackgroundSoundDlg;
    using F = Field<D>;
    // The loop count is exchanged before the required sound URL, although the box that shares its
    // attribute follows in between. That is harmless, because WriteLoop reads the members of the
    // finished dialog.
    static const F rows[] = {
        F::OptionalNumeral(IDC_LOOP, &D::m_strLoop).Custom("LOOP", WriteLoop<D>, ReadLoopInto<D>, 1),
        F::Check(IDC_LOOP_INFINITE, &D::m_bLoopInfinite),
        F::Url(&D::m_src, &D::m_strSrc).Link("SRC"),
    };
    return rows;
}

// One colour row, under the same shared SINGLE IDs as the font dialog's.
CMarqueeDlg::CMarqueeDlg()
    : CDialog(IDD_MARQUEE::ID), m_colours(*this, {{IDC_COLOUR::SINGLE, m_strBgColour, m_strBgColourName}}) {}

// The places start with HEIGHT 1, WIDTH 2, HSPACE 3, VSPACE 4 and LOOP 5, though the lists and the
// box are exchanged first. The two unit lists carry no attribute, since the height and width rows
// write their units as part of the value.
std::span<const Field<CMarqueeDlg>> CMarqueeDlg::Fields() {
    using namespace IDD_MARQUEE;
    using D = CMarqueeDlg;
    using F = Field<D>;
    // A height or width in "relative" units is a percentage.
    static const F rows[] = {
        F::List(IDC_ALIGN, &D::m_strAlign).Bare("ALIGN"),
        F::List(IDC_BEHAVIOR, &D::m_strBehavior).Bare("BEHAVIOR", 6),
        F::List(IDC_DIRECTION, &D::m_strDirection).Bare("DIRECTION", 7),
        F::List(IDC_HEIGHT_UNITS, &D::m_strHeightUnits),
        F::Check(IDC_LOOP_INFINITE, &D::m_bLoopInfinite),
        F::List(IDC_WIDTH_UNITS, &D::m_strWidthUnits),
        RelativeField<kHeight, &D::m_strHeight, &D::m_strHeightUnits>(IDC_HEIGHT, 1),
        F::OptionalNumeral(IDC_HSPACE, &D::m_strHSpace).Bare("HSPACE", 3),
        F::OptionalNumeral(IDC_LOOP, &D::m_strLoop).Custom("LOOP", WriteLoop<D>, ReadLoopInto<D>, 5),
        F::OptionalNumeral(IDC_VSPACE, &D::m_strVSpace).Bare("VSPACE", 4),
        RelativeField<kWidth, &D::m_strWidth, &D::m_strWidthUnits>(IDC_WIDTH, 2),
        F::OptionalNumeral(IDC_SCROLL_AMOUNT, &D::m_strScrollAmount).Bare("SCROLLAMOUNT", 8),
        // The delay is written as typed, whatever it holds.
        F::Text(IDC_SCROLL_DELAY, &D::m_strScrollDelay).Bare("SCROLLDELAY", 9),
        // The background colour is six hex digits like every other colour edit (a "#" typed in front
        // would be written twice).
        F::Hook([](D& dlg, CDataExchange* pDX) { dlg.m_colours.Exchange(pDX, IDC_COLOUR::SINGLE.nHexID); },
                IDC_COLOUR::SINGLE.nHexID, &D::m_strBgColour)
            .Colour("BGCOLOR", 10, &D::m_strBgColourName),
        F::Hook([](D& dlg, CDataExchange* pDX) { dlg.m_colours.CheckPairs(pDX); }),
    };
    return rows;
}
