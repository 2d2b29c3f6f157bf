#pragma once
// A dialog filled as a user in a hurry would: every field it shows given a value its checks accept.
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"

#include <map>
#include <vector>

// Fills every field the dialog shows: its HTML 3 layout first, then edits and drop-down combos with a
// number, drop lists with their last item, check boxes ticked (twice over, for the fields a check
// enables). A field the dialog's checks refuse gets the next of a few other values.
inline void FillEveryField(CDialog& dialog, bool bHtml3) {
    if (const CDialogTemplate* pTemplate = dialog.GetTemplate(); bHtml3 && pTemplate && pTemplate->nToggleID)
        dialog.ClickButton(pTemplate->nToggleID);
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::vector<UINT>& group : dialog.GetRadioGroups())
            if (CWnd* pLast = group.empty() ? nullptr : dialog.GetDlgItem(group.back());
                pLast && pLast->IsWindowEnabled() && pLast->IsWindowVisible())
                pLast->Click();
        for (UINT nID : dialog.GetControlIDs()) {
            CWnd* pItem = dialog.GetDlgItem(nID);
            if (!pItem || !pItem->IsWindowEnabled() || !pItem->IsWindowVisible())
                continue;
            if (pItem->IsDropList())
                pItem->SetCurSel(pItem->GetCount() - 1);
            else if (pItem->IsComboBox() || pItem->IsEdit())
                pItem->SetWindowText("1");
            else if (pItem->IsButton() && pItem->GetWidget()->inherits("QCheckBox"))
                pItem->SetCheck(1);
        }
    }
    const char* const retries[] = {"FFFFFF", "", "10", "a.htm", "x", "1,1,2,2"};
    std::map<UINT, size_t> tried;
    for (int attempt = 0; attempt < 60; ++attempt) {
        dialog.ClickButton(IDOK);
        if (dialog.IsEnded())
            return;
        const UINT nRefused = dialog.GetFocusID();
        CWnd* pRefused = dialog.GetDlgItem(nRefused);
        if (!pRefused || tried[nRefused] == std::size(retries))
            break;
        pRefused->SetWindowText(retries[tried[nRefused]++]);
    }
    dialog.ClickButton(IDOK);
}
