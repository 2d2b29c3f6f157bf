#pragma once
// The dialogs of the Microsoft body, font, background sound and marquee. Body, font and marquee give
// their colours by hex digits or by name (MicrosoftColour).
#include "builders/FieldTable.h"
#include "builders/MicrosoftColour.h"
#include "dialogs/UrlField.h"
#include "dialogs/values/MicrosoftText.h"
#include "platform/Dialog.h"

class CBodyMicrosoftDlg : public CDialog, public IDD_BODY_MICROSOFT::Values {
public:
    CBodyMicrosoftDlg();
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CBodyMicrosoftDlg>> Fields();

    CUrlField m_background{*this, IDD_BODY_MICROSOFT::IDC_BACKGROUND, IDC_BROWSE, BrowseKind::Picture,
                           UrlRule::Optional};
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

    // Reached by the rows of the field table.
    CMicrosoftColours m_colours;
};

class CFontMicrosoftDlg : public CDialog, public IDD_FONT_MICROSOFT::Values {
public:
    CFontMicrosoftDlg();
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CFontMicrosoftDlg>> Fields();
    // A face chosen in the list is added to the end of the faces.
    void OnFaceListSelChange();

    CString m_strColour;
    CString m_strColourName;

    // Reached by the rows of the field table.
    CMicrosoftColours m_colours;
};

class CBackgroundSoundDlg : public CDialog, public IDD_BACKGROUND_SOUND::Values {
public:
    CBackgroundSoundDlg() : CDialog(IDD_BACKGROUND_SOUND::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CBackgroundSoundDlg>> Fields();

    CUrlField m_src{*this, IDC_SRC, IDC_BROWSE, BrowseKind::Sound, UrlRule::Required};
};

class CMarqueeDlg : public CDialog, public IDD_MARQUEE::Values {
public:
    CMarqueeDlg();
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CMarqueeDlg>> Fields();

    CString m_strBgColour;
    CString m_strBgColourName;

    // Reached by the rows of the field table.
    CMicrosoftColours m_colours;
};
