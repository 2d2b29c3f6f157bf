#pragma once
// The dialogs of the Microsoft body, font, background sound and marquee. Body, font and marquee give
// their colours by hex digits or by name (MicrosoftColour).
#include "builders/FieldTable.h"
#include "builders/MicrosoftColour.h"
#include "dialogs/UrlField.h"
#include "platform/Dialog.h"
#include "resources/ids/MicrosoftText.h"

class CBodyMicrosoftDlg : public CDialog {
public:
    CBodyMicrosoftDlg();
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CBodyMicrosoftDlg>> Fields();

    CUrlField m_background{*this, IDD_BODY_MICROSOFT::IDC_BACKGROUND, IDC_BROWSE, BrowseKind::Picture,
                           UrlRule::Optional};
    CString m_strBackground;
    CString m_strALinkColour;
    CString m_strBgColour;
    CString m_strLinkColour;
    CString m_strTextColour;
    CString m_strVLinkColour;
    CString m_strTextColourName;
    CString m_strALinkColourName;
    CString m_strBgColourName;
    CString m_strLinkColourName;
    CString m_strVLinkColourName;
    BOOL m_bFixedBackground = FALSE;
    CString m_strTopMargin;
    CString m_strLeftMargin;

    // Reached by the rows of the field table.
    CMicrosoftColours m_colours;
};

class CFontMicrosoftDlg : public CDialog {
public:
    CFontMicrosoftDlg();
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CFontMicrosoftDlg>> Fields();
    // A face chosen in the list is added to the end of the faces.
    void OnFaceListSelChange();

    CString m_strColour;
    CString m_strFace;
    CString m_strColourName;
    int m_nSizeType = -1; // 0 absolute, 1 relative +, 2 relative -
    CString m_strSize;

    // Reached by the rows of the field table.
    CMicrosoftColours m_colours;
};

class CBackgroundSoundDlg : public CDialog {
public:
    CBackgroundSoundDlg() : CDialog(IDD_BACKGROUND_SOUND::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CBackgroundSoundDlg>> Fields();

    CUrlField m_src{*this, IDC_SRC, IDC_BROWSE, BrowseKind::Sound, UrlRule::Required};
    CString m_strLoop;
    BOOL m_bLoopInfinite = FALSE;
    CString m_strSrc;
};

class CMarqueeDlg : public CDialog {
public:
    CMarqueeDlg();
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CMarqueeDlg>> Fields();

    CString m_strAlign;
    CString m_strBehavior;
    CString m_strDirection;
    CString m_strHeightUnits;
    BOOL m_bLoopInfinite = FALSE;
    CString m_strWidthUnits;
    CString m_strHeight;
    CString m_strHSpace;
    CString m_strLoop;
    CString m_strVSpace;
    CString m_strWidth;
    CString m_strScrollAmount;
    CString m_strScrollDelay;
    CString m_strBgColour;
    CString m_strBgColourName;

    // Reached by the rows of the field table.
    CMicrosoftColours m_colours;
};
