#pragma once
// A dialog with two layouts: the short HTML 2 layout, and the taller HTML 3 layout that adds the
// controls from the marker downwards. Every run opens collapsed (unless m_bOpenExpanded asks for the HTML 3
// layout); the toggle button switches, and IsExpanded() tells the builder afterwards which layout the dialog
// was closed in. The marker and the toggle are the template's (its marker control, and button 4 unless it
// names another "toggle").
#include "platform/Dialog.h"

class CExpandDialog : public CDialog {
public:
    explicit CExpandDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CExpandDialog() override = default;

    BOOL IsExpanded() const { return m_bExpanded; }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnToggleLayout();

    BOOL m_bExpanded = FALSE;
    // The layout the dialog opens in: the HTML 3 one for a tag read back with an HTML 3 field filled.
    BOOL m_bOpenExpanded = FALSE;
    UINT m_nMarkerID = 0; // known from OnInitDialog on
    UINT m_nToggleID = 0;
    CString m_strBaseCaption;

protected:
    void UpdateLayout();
    // The HTML 3 area's controls, labels and group boxes are enabled only while it is shown; every
    // other control is enabled whatever its earlier state.
    void EnableVisibleControls();
};
