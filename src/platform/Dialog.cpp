/*
 * Runs a modal dialog from a numbered template: builds the Qt window, fills it from the members,
 * lets the operator or the modal loop drive it, and destroys it again. Button clicks, Escape and a
 * scripted ClickButton meet in OnButtonClicked, where a bound command handler comes before the
 * defaults; the default OK ends the dialog only after the exchange has accepted the values.
 * EndDialog records the outcome in m_bEnded and m_nModalResult, from which DoModal takes its
 * result. Items and rendered controls exist only between CreateDialogWindow and
 * DestroyDialogWindow, while bound handlers and part initialisations stay for the next run.
 */
#include "platform/Dialog.h"

#include "platform/DataExchange.h"
#include "platform/Operator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QShortcut>
#include <QtGlobal>

#include <algorithm>

namespace {
// The window of a dialog: Escape and the window's close button act as the Cancel button.
class DialogWindow : public QDialog {
public:
    DialogWindow(QWidget* pParent, std::function<void()> onCancel)
        : QDialog(pParent), m_onCancel(std::move(onCancel)) {}
    // QDialog's own reject is not called, so the window stays open until EndDialog closes it; a
    // handler bound to IDCANCEL can therefore keep the dialog open on Escape.
    void reject() override { m_onCancel(); }

private:
    std::function<void()> m_onCancel;
};

using Kind = DialogControlTemplate::Kind;

bool TakesFocus(const RenderedControl& control) {
    // Top-row buttons and numbered labels are registered without a template, so the opening focus
    // passes them over. isEnabled is also false for a control inside a disabled parent.
    if (!control.pTemplate || !control.pWidget->isEnabled())
        return false;
    switch (control.pTemplate->kind) {
    case Kind::Edit:
    case Kind::Combo:
    case Kind::Check:
    case Kind::Radio:
    case Kind::Button:
        return true;
    default:
        return false;
    }
}
} // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
    DestroyDialogWindow();
}

int CDialog::DoModal() {
    // Clears what an earlier run left; an EndDialog called during OnInitDialog sets the flag
    // again, and the operator is then skipped.
    m_bEnded = false;
    m_nModalResult = -1;
    m_nFocusID = 0;
    if (!CreateDialogWindow())
        return -1;
    if (OnInitDialog()) {
        const auto first = std::find_if(m_rendered.controls.begin(), m_rendered.controls.end(), TakesFocus);
        // A dialog whose fields all wait in its hidden HTML 3 area starts on its OK button.
        GotoDlgCtrl(FindDlgItem(first != m_rendered.controls.end() ? first->nID : IDOK));
    }
    if (!m_bEnded && Operator().RunDialog(*this) == COperator::kRunByDialog)
        RunModalLoop();
    // A dialog the operator left without ending it counts as cancelled: only OK after a successful
    // exchange gives IDOK.
    const int nResult = m_bEnded ? m_nModalResult : IDCANCEL;
    DestroyDialogWindow();
    return nResult;
}

bool CDialog::CreateDialogWindow() {
    // The old window and m_rendered must go before m_pTemplate is replaced: the rendered controls
    // point into the template's own control list.
    DestroyDialogWindow();
    m_pTemplate = LoadDialogTemplate(m_nIDTemplate);
    if (!m_pTemplate)
        return false;
    QWidget* pParent = m_pParentWnd ? m_pParentWnd->GetWidget() : QApplication::activeWindow();
    m_pWindow = std::make_unique<DialogWindow>(pParent, [this] { OnButtonClicked(IDCANCEL); });
    m_pWindow->setModal(true);
    m_rendered = RenderDialog(*m_pTemplate, *m_pWindow);
    // F1 asks for the dialog's topic, as its Help button does.
    auto* pHelpKey = new QShortcut(QKeySequence(Qt::Key_F1), m_pWindow.get());
    QObject::connect(pHelpKey, &QShortcut::activated, m_pWindow.get(), [this] { OnHelp(); });
    CWnd::Attach(CWnd(m_pWindow.get(), m_nIDTemplate));
    for (const RenderedControl& control : m_rendered.controls) {
        const bool bSorted = control.pTemplate && control.pTemplate->bSorted;
        m_items[control.nID] = std::make_unique<CWnd>(control.pWidget, control.nID, bSorted);
        const UINT nID = control.nID;
        if (auto* pButton = qobject_cast<QAbstractButton*>(control.pWidget))
            QObject::connect(pButton, &QAbstractButton::clicked, m_pWindow.get(),
                             [this, nID] { OnButtonClicked(nID); });
        else if (auto* pCombo = qobject_cast<QComboBox*>(control.pWidget))
            QObject::connect(pCombo, &QComboBox::activated, m_pWindow.get(),
                             [this, nID] { OnComboActivated(nID); });
    }
    return true;
}

void CDialog::DestroyDialogWindow() {
    m_items.clear();
    m_rendered = RenderedDialog();
    m_pWindow.reset();
}

BOOL CDialog::OnInitDialog() {
    // The lists must be filled before the opening exchange, which selects combo items by text or
    // index.
    if (m_pTemplate) {
        for (const RenderedControl& control : m_rendered.controls) {
            CWnd* pItem = FindDlgItem(control.nID);
            if (control.pTemplate && pItem)
                for (const QString& item : control.pTemplate->items)
                    pItem->AddString(item.toStdString());
        }
    }
    UpdateData(FALSE);
    for (const std::function<void()>& init : m_partInits)
        init();
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    try {
        // Fail leaves DoDataExchange by the exception, so the rules after it do not run. Members
        // read before it keep their new values, including one that a DDV rule refuses after its
        // DDX call has stored it.
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::OnHelp() {
    Operator().ShowHelp(0x20000 + m_nIDTemplate);
}

void CDialog::EndDialog(int nResult) {
    // Both are set before done, because RunModalLoop goes by them and not by the result of exec.
    // done hides the window but does not delete it, so a handler may still read controls after
    // EndDialog.
    m_bEnded = true;
    m_nModalResult = nResult;
    if (m_pWindow)
        m_pWindow->done(nResult);
}

CWnd* CDialog::GetDlgItem(UINT nID) const {
    CWnd* pItem = FindDlgItem(nID);
    CheckDialogControl(*this, nID, pItem != nullptr, "to look up");
    return pItem;
}

CWnd* CDialog::FindDlgItem(UINT nID) const {
    const auto it = m_items.find(nID);
    return it == m_items.end() ? nullptr : it->second.get();
}

std::vector<UINT> CDialog::GetControlIDs() const {
    std::vector<UINT> ids;
    for (const RenderedControl& control : m_rendered.controls)
        ids.push_back(control.nID);
    return ids;
}

CWnd* CDialog::GetFieldLabel(UINT nFieldID) const {
    for (const RenderedControl& control : m_rendered.controls)
        if (nFieldID != 0 && control.nLabelFor == nFieldID)
            return FindDlgItem(control.nID);
    return nullptr;
}

void CDialog::EnableField(UINT nFieldID, BOOL bEnable) {
    if (CWnd* pField = GetDlgItem(nFieldID))
        pField->EnableWindow(bEnable);
    if (CWnd* pLabel = GetFieldLabel(nFieldID))
        pLabel->EnableWindow(bEnable);
}

void CDialog::SetDefaultButton(UINT nID) {
    // Every push button is set, so the former default loses its role. A number that belongs to no
    // push button leaves no default, and GetDefaultButton then gives 0.
    for (const RenderedControl& control : m_rendered.controls)
        if (auto* pButton = qobject_cast<QPushButton*>(control.pWidget))
            pButton->setDefault(control.nID == nID);
}

UINT CDialog::GetDefaultButton() const {
    for (const RenderedControl& control : m_rendered.controls)
        if (auto* pButton = qobject_cast<QPushButton*>(control.pWidget); pButton && pButton->isDefault())
            return control.nID;
    return 0;
}

void CDialog::GotoDlgCtrl(CWnd* pCtrl) {
    // Fail passes nullptr when the dialog lacks the control last prepared; the focus then stays
    // where it is.
    if (!pCtrl)
        return;
    m_nFocusID = pCtrl->GetDlgCtrlID();
    pCtrl->SetFocus();
    if (pCtrl->IsEdit() || (pCtrl->IsComboBox() && !pCtrl->IsDropList()))
        pCtrl->SetSel(0, -1);
}

int CDialog::RunModalLoop() {
    if (!m_pWindow)
        return -1;
    if (!m_bEnded)
        m_pWindow->exec();
    // exec also returns when the window is hidden without EndDialog, which counts as cancelled.
    return m_bEnded ? m_nModalResult : IDCANCEL;
}

bool CDialog::ClickButton(UINT nID) {
    CWnd* pItem = FindDlgItem(nID);
    if (!pItem || !pItem->IsButton())
        return false;
    pItem->Click();
    // True means that the button exists, not that its handler ran: a disabled one gives true as
    // well.
    return true;
}

bool CDialog::ChooseItem(UINT nID, const CString& text) {
    CWnd* pItem = FindDlgItem(nID);
    if (!pItem || !pItem->IsComboBox() || !pItem->IsWindowEnabled())
        return false;
    int nIndex = -1;
    // The exact text goes first: with the items "Red" and "red", choosing "red" gives index 1
    // here, where the search that ignores case would stop at 0.
    for (int i = 0; i < pItem->GetCount() && nIndex < 0; ++i)
        if (pItem->GetLBText(i) == text)
            nIndex = i;
    if (nIndex < 0)
        nIndex = pItem->FindStringExact(-1, text);
    if (nIndex < 0)
        return false;
    pItem->SetCurSel(nIndex);
    OnComboActivated(nID);
    return true;
}

void CDialog::OnButtonClicked(UINT nID) {
    // A handler bound to IDOK must run the exchange and end the dialog itself, or call OnOK, since
    // the switch below is not reached.
    if (HandlesCommand(nID)) {
        OnCmdMsg(nID);
        return;
    }
    switch (nID) {
    case IDOK:
        OnOK();
        break;
    case IDCANCEL:
        OnCancel();
        break;
    case 3:
        OnHelp();
        break;
    default:
        break;
    }
}

void CDialog::OnComboActivated(UINT nID) {
    if (const auto it = m_selChange.find(nID); it != m_selChange.end())
        it->second();
}
