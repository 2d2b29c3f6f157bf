#pragma once
// The dialogs of the Netscape and the Microsoft inline image. The Microsoft one repeats the Netscape
// one's fields (its map URL under other numbers) and adds an embedded video clip.
#include "builders/FieldTable.h"
#include "dialogs/UrlField.h"
#include "dialogs/values/ExtensionImages.h"
#include "platform/Dialog.h"

// The URL fields both images share (the values are each template's members, under the same names);
// each dialog exchanges them in its own order.
class CInlineImageDialog : public CDialog {
public:
    CInlineImageDialog(UINT nIDTemplate, UINT nUseMapID, UINT nUseMapBrowseID);

    // The picture combo and its Browse have the same numbers in both dialogs.
    CUrlField m_src{*this, IDC_SRC, IDC_BROWSE, BrowseKind::Picture, UrlRule::Required};
    CUrlField m_useMap; // the client-side map document
};

class CImageNetscapeDlg : public CInlineImageDialog, public IDD_IMAGE_NETSCAPE::Values {
public:
    CImageNetscapeDlg()
        : CInlineImageDialog(IDD_IMAGE_NETSCAPE::ID, IDD_IMAGE_NETSCAPE::IDC_USEMAP,
                             IDD_IMAGE_NETSCAPE::IDC_BROWSE_USEMAP) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CImageNetscapeDlg>> Fields();
};

class CImageMicrosoftDlg : public CInlineImageDialog, public IDD_IMAGE_MICROSOFT::Values {
public:
    CImageMicrosoftDlg()
        : CInlineImageDialog(IDD_IMAGE_MICROSOFT::ID, IDD_IMAGE_MICROSOFT::IDC_USEMAP,
                             IDD_IMAGE_MICROSOFT::IDC_BROWSE_USEMAP) {}
    void DoDataExchange(CDataExchange* pDX) override { ExchangeFields(pDX, *this); }
    static std::span<const Field<CImageMicrosoftDlg>> Fields();

    CUrlField m_dynSrc{*this, IDD_IMAGE_MICROSOFT::IDC_DYNSRC, IDD_IMAGE_MICROSOFT::IDC_BROWSE_DYNSRC,
                       BrowseKind::Video, UrlRule::MaxChars};
};
