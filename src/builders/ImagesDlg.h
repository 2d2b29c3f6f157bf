#pragma once
// The dialogs of the picture commands: the inline image (an HTML 3 layout adds its size), the figure
// and the figure's overlay. Each picture source is required and at most 1024 characters long; an
// image-map URL is optional.
#include "builders/ClearType.h"
#include "builders/FieldTable.h"
#include "dialogs/ExpandDialog.h"
#include "dialogs/UrlField.h"
#include "dialogs/values/Images.h"

class CImageDlg : public CExpandDialog, public IDD_IMAGE::Values {
public:
    CImageDlg() : CExpandDialog(IDD_IMAGE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CImageDlg>> Fields();

    CUrlField m_src{*this, IDD_IMAGE::IDC_SRC, IDD_IMAGE::IDC_BROWSE, BrowseKind::Picture, UrlRule::Required};
};

class CFigureDlg : public CDialog, public IDD_FIGURE::Values {
public:
    CFigureDlg() : CDialog(IDD_FIGURE::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CFigureDlg>> Fields();
    static std::span<const LeadingLine<CFigureDlg>> LeadingLines() { return CaptionLines<CFigureDlg>(); }

    CUrlField m_src{*this, IDD_FIGURE::IDC_SRC, IDD_FIGURE::IDC_BROWSE, BrowseKind::Picture,
                    UrlRule::Required};
    CUrlField m_mapUrl{*this, IDD_FIGURE::IDC_MAP_URL, IDD_FIGURE::IDC_BROWSE_MAP, BrowseKind::ImageMap,
                       UrlRule::MaxChars};
};

class CFigureOverlayDlg : public CDialog, public IDD_OVERLAY::Values {
public:
    CFigureOverlayDlg() : CDialog(IDD_OVERLAY::ID) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CFigureOverlayDlg>> Fields();

    CUrlField m_mapUrl{*this, IDD_OVERLAY::IDC_MAP_URL, IDD_OVERLAY::IDC_BROWSE_MAP, BrowseKind::ImageMap,
                       UrlRule::MaxChars};
    CUrlField m_src{*this, IDD_OVERLAY::IDC_SRC, IDD_OVERLAY::IDC_BROWSE_SRC, BrowseKind::Picture,
                    UrlRule::Required};
};
