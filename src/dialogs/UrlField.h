#pragma once
// A URL field as one piece that any dialog, expanding or not, holds as a member: a drop-down combo
// that lists the URL history, the Browse button beside it, and the rule its text is exchanged with.
// The field registers itself with its dialog, whose base OnInitDialog initialises it; the dialog
// calls Exchange at the field's place in its DoDataExchange.
#include "dialogs/Browse.h"
#include "platform/Control.h"

class CDataExchange;
class CDialog;

// The rules a URL field's text is exchanged with.
enum class UrlRule {
    // Any text, the empty one included.
    Optional,
    // Empty or at most 1024 characters, refused by the framework's DDV_MaxChars: the picture URLs of
    // the lists, headings, rules and notes, the body's background, image maps, a form's script.
    MaxChars,
    // Required text (DDX_RequiredText), then at most 1024 characters by DDV_MaxTextLength (string
    // IDS_MAX_TEXT_LENGTH): link targets, document bases, form actions, the image sources of the image
    // and figure dialogs.
    Required,
};

class CUrlField {
public:
    // nBrowseID 0: no Browse button. bFillHistory false: a URL combo that does not list the history
    // (the form's script URL).
    CUrlField(CDialog& dlg, UINT nComboID, UINT nBrowseID, BrowseKind kind, UrlRule rule,
              bool bFillHistory = true);
    // The dialog's initialisation holds on to the field.
    CUrlField(const CUrlField&) = delete;
    CUrlField& operator=(const CUrlField&) = delete;

    // The combo's text through the field's rule.
    void Exchange(CDataExchange* pDX, CString& strValue);

    UINT GetComboID() const { return m_nComboID; }

    CComboBox m_cb;

private:
    // Binds the combo and the Browse button (if any) and fills the combo with the URL history.
    void OnInitDialog(CDialog& dlg);

    UINT m_nComboID;
    UINT m_nBrowseID;
    BrowseKind m_kind;
    UrlRule m_rule;
    bool m_bFillHistory;
};
