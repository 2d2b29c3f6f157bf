#pragma once
// The program's dialogs: a dialog class names its template (resource number), holds one member per
// control value, exchanges them in DoDataExchange, and binds handlers to control numbers.
//
// DoModal builds the window from the template and initialises it (OnInitDialog), then hands the
// dialog to the operator, which runs it: the interactive operator with RunModalLoop, a scripted one by
// setting controls and clicking buttons through the same interface (GetDlgItem, ClickButton, ChooseItem)
// until IsEnded(). The window is destroyed when DoModal returns; the members stay.
#include "platform/CmdTarget.h"
#include "platform/Control.h"
#include "platform/DataExchange.h"
#include "platform/DialogRenderer.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CDialog : public CWnd, public CCmdTarget, public CExchangeDialog {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // IDOK or IDCANCEL as the dialog ended; -1 when its window could not be made.
    virtual int DoModal();

    // Adds the template's combo items, then runs the opening exchange. TRUE: the first control that
    // takes the focus gets it.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    // TRUE: members to controls is FALSE, controls to members (with validation) is TRUE. FALSE when a
    // rule refused a value; its message has been shown and the focus is on its control.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // The default handlers of buttons 1, 2 and 3 (a handler bound to the number replaces them).
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnHelp();
    void EndDialog(int nResult);

    UINT GetTemplateID() const override { return m_nIDTemplate; }
    // The template while the window exists, else nullptr.
    const CDialogTemplate* GetTemplate() const override { return m_pWindow ? m_pTemplate.get() : nullptr; }
    // Enables or disables a field together with its numbered label.
    void EnableField(UINT nFieldID, BOOL bEnable);
    // The numbered label of a field (nullptr when it has none).
    CWnd* GetFieldLabel(UINT nFieldID) const;
    // The control with this number while the window exists, else nullptr. A number the template lacks
    // is a fault of the code, which debug builds and test runs stop at (CheckDialogControl); a caller
    // asking whether an optional control is there uses FindDlgItem.
    CWnd* GetDlgItem(UINT nID) const override;
    // The control with this number, nullptr when the dialog has none (or has no window).
    CWnd* FindDlgItem(UINT nID) const override;
    // The button that Enter presses (button 1 unless set): set while the window exists.
    void SetDefaultButton(UINT nID);
    UINT GetDefaultButton() const;
    // Moves the focus to a control; for an edit (or combo edit part) its text is selected.
    void GotoDlgCtrl(CWnd* pCtrl) override;
    // The control the focus was last moved to (0 for none); kept for controls that cannot take the
    // focus right now, such as the disabled HTML 3 area.
    UINT GetFocusID() const { return m_nFocusID; }
    const std::vector<std::vector<UINT>>& GetRadioGroups() const override { return m_rendered.radioGroups; }
    // Every numbered control (top-row buttons, numbered labels included) in template order.
    std::vector<UINT> GetControlIDs() const;

    // Handlers bound to control numbers: button clicks go through the command map (OnCommand);
    // a combo's selection change, made by the user, runs its OnSelChange handler.
    void OnSelChange(UINT nID, std::function<void()> handler) { m_selChange[nID] = std::move(handler); }
    // The initialisation of a part the dialog holds (a URL field, say): run at the end of the base
    // OnInitDialog, after the opening exchange, in the order the parts were registered.
    void OnInitPart(std::function<void()> init) { m_partInits.push_back(std::move(init)); }

    // For the operators.
    QDialog* GetDialogWindow() const override { return m_pWindow.get(); }
    // Shows the window and waits until the dialog ends; returns its result.
    int RunModalLoop();
    // Clicks a button as the user would (a disabled one does nothing); false if nID is no button.
    bool ClickButton(UINT nID);
    // Chooses a combo item by its text as the user would: the item whose text is exactly the text,
    // only when there is none, one equal to it with case ignored; the selection-change handler runs.
    // False when the combo has no such item.
    bool ChooseItem(UINT nID, const CString& text);
    bool IsEnded() const { return m_bEnded; }
    int GetModalResult() const { return m_nModalResult; }

protected:
    // Creates the window from the template: false when there is no template.
    bool CreateDialogWindow();
    void DestroyDialogWindow();
    const RenderedDialog& Rendered() const { return m_rendered; }

private:
    void OnButtonClicked(UINT nID);
    void OnComboActivated(UINT nID);

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    std::unique_ptr<QDialog> m_pWindow;
    std::shared_ptr<const CDialogTemplate> m_pTemplate;
    RenderedDialog m_rendered;
    std::map<UINT, std::unique_ptr<CWnd>> m_items;
    std::map<UINT, std::function<void()>> m_selChange;
    std::vector<std::function<void()>> m_partInits;
    UINT m_nFocusID = 0;
    bool m_bEnded = false;
    int m_nModalResult = -1;
};
