#include "builders/NetscapeTextDlg.h"

#include "dialogs/Colour.h"
#include "dialogs/Validation.h"
#include "platform/DataExchange.h"

CBodyNetscapeDlg::CBodyNetscapeDlg() : CDialog(IDD_BODY_NETSCAPE::ID) {
    using namespace IDD_BODY_NETSCAPE;
    BindColourButtons(*this, {{IDC_SELECT_BGCOLOUR, IDC_BGCOLOUR},
                              {IDC_SELECT_TEXT_COLOUR, IDC_TEXT_COLOUR},
                              {IDC_SELECT_LINK_COLOUR, IDC_LINK_COLOUR},
                              {IDC_SELECT_VLINK_COLOUR, IDC_VLINK_COLOUR},
                              {IDC_SELECT_ALINK_COLOUR, IDC_ALINK_COLOUR}});
}

void CBodyNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_BODY_NETSCAPE;
    CDialog::DoDataExchange(pDX);
    m_background.Exchange(pDX, m_strBackground);
    DDX_ColourNumber(pDX, IDC_ALINK_COLOUR, m_strALinkColour);
    DDX_ColourNumber(pDX, IDC_LINK_COLOUR, m_strLinkColour);
    DDX_ColourNumber(pDX, IDC_TEXT_COLOUR, m_strTextColour);
    DDX_ColourNumber(pDX, IDC_VLINK_COLOUR, m_strVLinkColour);
    DDX_ColourNumber(pDX, IDC_BGCOLOUR, m_strBgColour);
}

void CLineBreakNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDD_LINE_BREAK_NETSCAPE::IDC_CLEAR, m_strClear);
}

void CHorizontalRuleNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_HORIZONTAL_RULE_NETSCAPE;
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_NOSHADE, m_bNoShade);
    DDX_Check(pDX, IDC_PERCENT, m_bPercent);
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDX_OptionalNumeral(pDX, IDC_SIZE, m_strSize);
    DDX_OptionalNumeral(pDX, IDC_WIDTH, m_strWidth);
}

CFontNetscapeDlg::CFontNetscapeDlg() : CDialog(IDD_FONT_NETSCAPE::ID) {
    BindColourButtons(*this, {{IDD_FONT_NETSCAPE::IDC_SELECT_COLOUR, IDD_FONT_NETSCAPE::IDC_COLOUR}});
}

void CFontNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_FONT_NETSCAPE;
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_SIZE_TYPE, m_nSizeType);
    DDX_ColourNumber(pDX, IDC_COLOUR, m_strColour);
    DDX_OptionalNumeral(pDX, IDC_SIZE, m_strSize);
    DDV_OptionalNumeralRange(pDX, m_strSize, 1, 7);
}

void CBaseFontDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Unlike the other number fields, the size cannot be left empty.
    DDX_Numeral(pDX, IDD_BASE_FONT::IDC_SIZE, m_strSize);
    DDV_NumeralRange(pDX, m_strSize, 1, 7);
}

void CParagraphDivisionNetscapeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDD_PARAGRAPH_DIVISION_NETSCAPE::IDC_ALIGN, m_strAlign);
}
