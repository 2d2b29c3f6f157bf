#pragma once
// An expanding dialog with a picture URL in combo 1002: the combo lists the URL history, and Browse
// (1003) puts the chosen picture's full path into it. The lists' bullet and the heading's preceding
// image are such fields.
#include "dialogs/ExpandDialog.h"
#include "platform/Control.h"

class CImageUrlExpandDialog : public CExpandDialog {
public:
    explicit CImageUrlExpandDialog(UINT nIDTemplate);
    BOOL OnInitDialog() override;

    CComboBox m_cbSrc;
    CString m_strSrc;

protected:
    // Binds the combo; a derived dialog's exchange calls this first.
    void BindImageUrl(CDataExchange* pDX);
    // The URL as typed, at most 1024 characters; at its place in the derived dialog's exchange.
    void ExchangeImageUrl(CDataExchange* pDX);
};
