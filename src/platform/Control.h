#pragma once
// Controls of a dialog. Every control offers the same interface (text, check, selection, items,
// enabled state, focus, click) whatever widget stands behind it, so that data exchange, validation and
// a scripted operator never need to know. A control object only refers to its widget: several objects
// may refer to the same one (a dialog's own item and a member bound by DDX_Control).
#include "platform/CString.h"

#include <QPointer>
#include <QWidget>

class CWnd {
public:
    CWnd() = default;
    CWnd(QWidget* pWidget, UINT nID, bool bSorted = false);
    virtual ~CWnd() = default;

    // Makes this object refer to the same control as another (DDX_Control).
    void Attach(const CWnd& other);
    bool IsAttached() const { return !m_pWidget.isNull(); }
    QWidget* GetWidget() const { return m_pWidget.data(); }
    UINT GetDlgCtrlID() const { return m_nID; }

    bool IsEdit() const;
    bool IsComboBox() const;
    // A combo box whose list only offers a choice (no edit part).
    bool IsDropList() const;
    bool IsButton() const;

    // The window text: an edit's text, a combo's edit part (or selected item of a drop list), a
    // button's or label's text, a dialog's caption.
    CString GetWindowText() const;
    void SetWindowText(const CString& text);
    // The length of the window text in the positions SetSel counts (UTF-16 units).
    int GetWindowTextLength() const;

    // Check boxes and radio buttons: 1 when checked.
    int GetCheck() const;
    void SetCheck(int nCheck);

    // Combo boxes: the list and its selection (-1 for none). String searches ignore case and match
    // the beginning of an item; they start after nStartAfter (-1: from the top) and wrap around.
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int nSelect);
    int AddString(const CString& text);
    int InsertString(int nIndex, const CString& text);
    int DeleteString(int nIndex);
    void ResetContent();
    CString GetLBText(int nIndex) const;
    int FindString(int nStartAfter, const CString& prefix) const;
    int FindStringExact(int nStartAfter, const CString& text) const;
    int SelectString(int nStartAfter, const CString& prefix);

    void EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL IsWindowVisible() const;
    void SetFocus();
    // Edits (and a combo's edit part): selects positions nStart..nEnd (nEnd -1: the end; beyond the
    // end: clamped), the caret at nEnd and scrolled into view.
    void SetSel(int nStart, int nEnd);
    // Edits: replaces the selection (or inserts at the caret) with text, the caret after it and in
    // view. The edit's character limit does not cut it off.
    void ReplaceSel(const CString& text);
    // Edits: the longest text the user may type (0: no limit). Text put in at once (set, pasted) is
    // never cut off; the exchange's DDV_MaxChars refuses it on OK.
    void LimitText(int nMax);
    // Buttons: a click as the user makes it (nothing happens while disabled).
    void Click();

private:
    QPointer<QWidget> m_pWidget;
    UINT m_nID = 0;
    bool m_bSorted = false;
};

class CEdit : public CWnd {
public:
    using CWnd::CWnd;
};

class CComboBox : public CWnd {
public:
    using CWnd::CWnd;
};

class CButton : public CWnd {
public:
    using CWnd::CWnd;
};
