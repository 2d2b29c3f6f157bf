/*
 * Gives derived dialogs a picture URL combo, which they bind and exchange from their own
 * DoDataExchange.
 */
#include "builders/ImageUrlDialog.h"

#include "dialogs/Browse.h"
#include "dialogs/UrlHistory.h"
#include "platform/DataExchange.h"

CImageUrlExpandDialog::CImageUrlExpandDialog(UINT nIDTemplate) : CExpandDialog(nIDTemplate, 1015, 4) {
    OnCommand(1003, [this] { Browse(this, BrowseKind::Picture, 1002); });
}

BOOL CImageUrlExpandDialog::OnInitDialog() {
    CExpandDialog::OnInitDialog();
    // Filling needs a bound combo, so the base initialisation, with its first exchange, has to
    // come before this.
    FillUrlHistory({&m_cbSrc});
    return TRUE;
}

void CImageUrlExpandDialog::BindImageUrl(CDataExchange* pDX) {
    DDX_Control(pDX, 1002, m_cbSrc);
}

void CImageUrlExpandDialog::ExchangeImageUrl(CDataExchange* pDX) {
    DDX_Text(pDX, 1002, m_strSrc);
    DDV_MaxChars(pDX, m_strSrc, 1024);
}
