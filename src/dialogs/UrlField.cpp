/*
 * Ties a URL combo and its optional Browse button to a dialog. The constructor only registers a
 * callback; binding, the Browse handler and the history list wait until the dialog initialises.
 * Exchange then moves the text under the rule fixed at construction.
 */
#include "dialogs/UrlField.h"

#include "dialogs/UrlHistory.h"
#include "dialogs/Validation.h"
#include "platform/DataExchange.h"
#include "platform/Dialog.h"

namespace {
constexpr int kMaxUrlLength = 1024;
} // namespace

CUrlField::CUrlField(CDialog& dlg, UINT nComboID, UINT nBrowseID, BrowseKind kind, UrlRule rule,
                     bool bFillHistory)
    : m_nComboID(nComboID), m_nBrowseID(nBrowseID), m_kind(kind), m_rule(rule), m_bFillHistory(bFillHistory) {
    // The callback, and later the Browse handler, keep this and dlg, so both objects must stay
    // where they are.
    dlg.OnInitPart([this, &dlg] { OnInitDialog(dlg); });
}

void CUrlField::OnInitDialog(CDialog& dlg) {
    if (CWnd* pCombo = dlg.GetDlgItem(m_nComboID))
        m_cb.Attach(*pCombo);
    if (m_nBrowseID != 0)
        dlg.OnCommand(m_nBrowseID, [this, &dlg] { Browse(&dlg, m_kind, m_nComboID); });
    if (m_bFillHistory)
        FillUrlHistory({&m_cb});
}

void CUrlField::Exchange(CDataExchange* pDX, CString& strValue) {
    switch (m_rule) {
    case UrlRule::Optional:
        DDX_Text(pDX, m_nComboID, strValue);
        break;
    case UrlRule::MaxChars:
        DDX_Text(pDX, m_nComboID, strValue);
        DDV_MaxChars(pDX, strValue, kMaxUrlLength);
        break;
    case UrlRule::Required:
        // Empty text is refused here first, so the length check sees only text that was given.
        DDX_RequiredText(pDX, m_nComboID, strValue);
        DDV_MaxTextLength(pDX, strValue, kMaxUrlLength);
        break;
    }
}
