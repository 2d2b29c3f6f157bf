#include "dialogs/ExpandDialog.h"

#include "platform/Resources.h"
#include "platform/ScreenPlacement.h"
#include "resources/ids/Strings.h"

#include <QDialog>

CExpandDialog::CExpandDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

BOOL CExpandDialog::OnInitDialog() {
    if (const CDialogTemplate* pTemplate = GetTemplate()) {
        m_nMarkerID = pTemplate->nMarkerID;
        m_nToggleID = pTemplate->nToggleID;
    }
    // Every expanding dialog routes its toggle button to the layout switch.
    if (m_nToggleID != 0)
        OnCommand(m_nToggleID, [this] { OnToggleLayout(); });
    CDialog::OnInitDialog();
    m_strBaseCaption = GetWindowText();
    m_bExpanded = m_bOpenExpanded;
    UpdateLayout();
    return TRUE;
}

void CExpandDialog::DoDataExchange(CDataExchange*) {}

void CExpandDialog::OnToggleLayout() {
    m_bExpanded = !m_bExpanded;
    UpdateLayout();
}

void CExpandDialog::UpdateLayout() {
    if (QWidget* pArea = Rendered().pHtml3Area)
        pArea->setVisible(m_bExpanded);
    if (CWnd* pToggle = GetDlgItem(m_nToggleID))
        pToggle->SetWindowText(LoadString(m_bExpanded ? IDS_COLLAPSE : IDS_EXPAND));
    SetWindowText(m_strBaseCaption + LoadString(m_bExpanded ? IDS_CAPTION_HTML3 : IDS_CAPTION_HTML2));
    EnableVisibleControls();
    // The size constraint of the layout resizes the window; its top-left corner stays where it is unless
    // the taller layout would then reach past the screen, when it moves up just enough.
    if (QDialog* pWindow = GetDialogWindow()) {
        pWindow->adjustSize();
        if (pWindow->isVisible())
            KeepOnScreen(*pWindow);
    }
}

void CExpandDialog::EnableVisibleControls() {
    const RenderedDialog& rendered = Rendered();
    for (const RenderedControl& control : rendered.controls)
        control.pWidget->setEnabled(true);
    for (QWidget* pWidget : rendered.html3Widgets)
        pWidget->setEnabled(m_bExpanded);
}
