/*
 * Holds the field tables of the text dialogs and wires up their colour buttons. The constructors
 * tie each colour button to the control it serves; the tables then drive the exchange in row order
 * and the tag in the order of the places, with an unnumbered attribute first. A control with no
 * attribute call only supports another field or the dialog itself.
 */
#include "builders/NetscapeTextDlg.h"

#include "dialogs/Colour.h"

#include <string>

// Each pair is a button followed by the colour control it fills. A new colour needs a pair here as
// well as a row in Fields, or its button has no target.
CBodyNetscapeDlg::CBodyNetscapeDlg() : CDialog(IDD_BODY_NETSCAPE::ID) {
    using namespace IDD_BODY_NETSCAPE;
    BindColourButtons(*this, {{IDC_SELECT_BGCOLOUR, IDC_BGCOLOUR},
                              {IDC_SELECT_TEXT_COLOUR, IDC_TEXT_COLOUR},
                              {IDC_SELECT_LINK_COLOUR, IDC_LINK_COLOUR},
                              {IDC_SELECT_VLINK_COLOUR, IDC_VLINK_COLOUR},
                              {IDC_SELECT_ALINK_COLOUR, IDC_ALINK_COLOUR}});
}

// With everything set, the places give BACKGROUND, BGCOLOR, TEXT, LINK, VLINK, ALINK. Adding an
// attribute in the middle means renumbering those behind it. The background row takes both the URL
// control object and the text member.
std::span<const Field<CBodyNetscapeDlg>> CBodyNetscapeDlg::Fields() {
    using namespace IDD_BODY_NETSCAPE;
    using D = CBodyNetscapeDlg;
    using F = Field<D>;
    // The attribute order is not the exchange order.
    static const F rows[] = {
        F::Url(&D::m_background, &D::m_strBackground).Link("BACKGROUND"),
        F::ColourNumber(IDC_ALINK_COLOUR, &D::m_strALinkColour).Colour("ALINK", 5),
        F::ColourNumber(IDC_LINK_COLOUR, &D::m_strLinkColour).Colour("LINK", 3),
        F::ColourNumber(IDC_TEXT_COLOUR, &D::m_strTextColour).Colour("TEXT", 2),
        F::ColourNumber(IDC_VLINK_COLOUR, &D::m_strVLinkColour).Colour("VLINK", 4),
        F::ColourNumber(IDC_BGCOLOUR, &D::m_strBgColour).Colour("BGCOLOR", 1),
    };
    return rows;
}

std::span<const Field<CLineBreakNetscapeDlg>> CLineBreakNetscapeDlg::Fields() {
    using D = CLineBreakNetscapeDlg;
    static const Field<D> rows[] = {
        Field<D>::List(IDD_LINE_BREAK_NETSCAPE::IDC_CLEAR, &D::m_strClear).Bare("CLEAR"),
    };
    return rows;
}

std::span<const Field<CHorizontalRuleNetscapeDlg>> CHorizontalRuleNetscapeDlg::Fields() {
    using namespace IDD_HORIZONTAL_RULE_NETSCAPE;
    using D = CHorizontalRuleNetscapeDlg;
    using F = Field<D>;
    // The tag runs ALIGN, WIDTH, SIZE, NOSHADE. The percent box writes nothing itself; its member
    // is passed to the WIDTH row, which is why WIDTH names two members.
    static const F rows[] = {
        F::Check(IDC_NOSHADE, &D::m_bNoShade).Flag("NOSHADE", 3),
        F::Check(IDC_PERCENT, &D::m_bPercent),
        F::List(IDC_ALIGN, &D::m_strAlign).Bare("ALIGN"),
        F::OptionalNumeral(IDC_SIZE, &D::m_strSize).Bare("SIZE", 2),
        F::OptionalNumeral(IDC_WIDTH, &D::m_strWidth).Percent("WIDTH", &D::m_bPercent, 1),
    };
    return rows;
}

// Needs the same identifier for the colour control as the row in Fields, so that the button fills
// the field the tag is written from.
CFontNetscapeDlg::CFontNetscapeDlg() : CDialog(IDD_FONT_NETSCAPE::ID) {
    BindColourButtons(*this, {{IDD_FONT_NETSCAPE::IDC_SELECT_COLOUR, IDD_FONT_NETSCAPE::IDC_COLOUR}});
}

std::span<const Field<CFontNetscapeDlg>> CFontNetscapeDlg::Fields() {
    using namespace IDD_FONT_NETSCAPE;
    using D = CFontNetscapeDlg;
    using F = Field<D>;
    // The size type is exchanged as a list index, not as text, and has no attribute call. COLOR
    // takes place 1, and the size row comes from a shared helper that is given only the control
    // number.
    static const F rows[] = {
        F::ListIndex(IDC_SIZE_TYPE, &D::m_nSizeType),
        F::ColourNumber(IDC_COLOUR, &D::m_strColour).Colour("COLOR", 1),
        FontSizeField<D>(IDC_SIZE),
    };
    return rows;
}

// The limits 1 and 7 are the ends of the HTML font size scale; 0 and 8 are out of range.
std::span<const Field<CBaseFontDlg>> CBaseFontDlg::Fields() {
    using D = CBaseFontDlg;
    // Unlike the other number fields, the size cannot be left empty.
    static const Field<D> rows[] = {
        Field<D>::Numeral(IDD_BASE_FONT::IDC_SIZE, &D::m_strSize, 1, 7).Bare("SIZE"),
    };
    return rows;
}

std::span<const Field<CParagraphDivisionNetscapeDlg>> CParagraphDivisionNetscapeDlg::Fields() {
    using D = CParagraphDivisionNetscapeDlg;
    // One table serves both elements: the tag name comes from the builder, so nothing here may
    // depend on whether it is a paragraph or a division.
    static const Field<D> rows[] = {
        Field<D>::List(IDD_PARAGRAPH_DIVISION_NETSCAPE::IDC_ALIGN, &D::m_strAlign).Bare("ALIGN"),
    };
    return rows;
}
