#include "builders/MicrosoftTextDlg.h"

#include "dialogs/Validation.h"
#include "platform/DataExchange.h"
#include "platform/Operator.h"
#include "platform/Resources.h"
#include "resources/ids/MicrosoftText.h"

CBodyMicrosoftDlg::CBodyMicrosoftDlg()
    : CDialog(IDD_BODY_MICROSOFT::ID),
      m_colours(*this, {
                           {IDC_COLOUR::BODY_BACKGROUND, m_strBgColour, m_strBgColourName},
                           {IDC_COLOUR::BODY_TEXT, m_strTextColour, m_strTextColourName},
                           {IDC_COLOUR::BODY_LINK, m_strLinkColour, m_strLinkColourName},
                           {IDC_COLOUR::BODY_VISITED_LINK, m_strVLinkColour, m_strVLinkColourName},
                           {IDC_COLOUR::BODY_ACTIVE_LINK, m_strALinkColour, m_strALinkColourName},
                       }) {}

void CBodyMicrosoftDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_BODY_MICROSOFT;
    CDialog::DoDataExchange(pDX);
    m_background.Exchange(pDX, m_strBackground);
    m_colours.Exchange(pDX, IDC_COLOUR::BODY_ACTIVE_LINK.nHexID);
    m_colours.Exchange(pDX, IDC_COLOUR::BODY_BACKGROUND.nHexID);
    m_colours.Exchange(pDX, IDC_COLOUR::BODY_LINK.nHexID);
    m_colours.Exchange(pDX, IDC_COLOUR::BODY_TEXT.nHexID);
    m_colours.Exchange(pDX, IDC_COLOUR::BODY_VISITED_LINK.nHexID);
    DDX_Check(pDX, IDC_FIXED_BACKGROUND, m_bFixedBackground);
    DDX_OptionalNumeral(pDX, IDC_TOP_MARGIN, m_strTopMargin);
    DDX_OptionalNumeral(pDX, IDC_LEFT_MARGIN, m_strLeftMargin);
    m_colours.CheckPairs(pDX);
    if (pDX->m_bSaveAndValidate && m_bFixedBackground && m_strBackground.empty()) {
        // A plain message, without the icon of the validation rules.
        pDX->PrepareCtrl(IDC_BACKGROUND);
        AfxMessageBox(LoadString(IDS_WATERMARK_NEEDS_BACKGROUND), MB_OK);
        pDX->Fail();
    }
}

CFontMicrosoftDlg::CFontMicrosoftDlg()
    : CDialog(IDD_FONT_MICROSOFT::ID),
      m_colours(*this, {{IDC_COLOUR::SINGLE, m_strColour, m_strColourName}}) {
    OnSelChange(IDD_FONT_MICROSOFT::IDC_FACE_LIST, [this] { OnFaceListSelChange(); });
}

void CFontMicrosoftDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_FONT_MICROSOFT;
    CDialog::DoDataExchange(pDX);
    m_colours.Exchange(pDX, IDC_COLOUR::SINGLE.nHexID);
    DDX_Text(pDX, IDC_FACE, m_strFace);
    DDX_CBIndex(pDX, IDC_SIZE_TYPE, m_nSizeType);
    DDX_OptionalNumeral(pDX, IDC_SIZE, m_strSize);
    DDV_OptionalNumeralRange(pDX, m_strSize, 1, 7);
    m_colours.CheckPairs(pDX);
}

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

void CBackgroundSoundDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_BACKGROUND_SOUND;
    CDialog::DoDataExchange(pDX);
    DDX_OptionalNumeral(pDX, IDC_LOOP, m_strLoop);
    DDX_Check(pDX, IDC_LOOP_INFINITE, m_bLoopInfinite);
    m_src.Exchange(pDX, m_strSrc);
}

CMarqueeDlg::CMarqueeDlg()
    : CDialog(IDD_MARQUEE::ID), m_colours(*this, {{IDC_COLOUR::SINGLE, m_strBgColour, m_strBgColourName}}) {}

void CMarqueeDlg::DoDataExchange(CDataExchange* pDX) {
    using namespace IDD_MARQUEE;
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_ALIGN, m_strAlign);
    DDX_CBString(pDX, IDC_BEHAVIOR, m_strBehavior);
    DDX_CBString(pDX, IDC_DIRECTION, m_strDirection);
    DDX_CBString(pDX, IDC_HEIGHT_UNITS, m_strHeightUnits);
    DDX_Check(pDX, IDC_LOOP_INFINITE, m_bLoopInfinite);
    DDX_CBString(pDX, IDC_WIDTH_UNITS, m_strWidthUnits);
    DDX_OptionalNumeral(pDX, IDC_HEIGHT, m_strHeight);
    DDX_OptionalNumeral(pDX, IDC_HSPACE, m_strHSpace);
    DDX_OptionalNumeral(pDX, IDC_LOOP, m_strLoop);
    DDX_OptionalNumeral(pDX, IDC_VSPACE, m_strVSpace);
    DDX_OptionalNumeral(pDX, IDC_WIDTH, m_strWidth);
    DDX_OptionalNumeral(pDX, IDC_SCROLL_AMOUNT, m_strScrollAmount);
    // The delay is written as typed, whatever it holds.
    DDX_Text(pDX, IDC_SCROLL_DELAY, m_strScrollDelay);
    // The background colour is six hex digits like every other colour edit (a "#" typed in front would
    // be written twice).
    m_colours.Exchange(pDX, IDC_COLOUR::SINGLE.nHexID);
    m_colours.CheckPairs(pDX);
}
