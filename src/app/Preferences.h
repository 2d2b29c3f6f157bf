#pragma once
// Preferences (dialog 185): the browser for Browser Test, the link-path conversions, the size of the
// URL history, the line end of a document without one, whether File New asks for the standard tags,
// help while typing (name lists, end tags), folding and what the preview may load and run. An application
// command, so it works with no document open.
#include "platform/Dialog.h"

class CPreferencesDlg : public CDialog {
public:
    explicit CPreferencesDlg(CWnd* pParentWnd = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;

    CString m_strBrowser;
    int m_bRelativePath = 0;
    int m_nUrlNumber = 0;
    int m_bUnixSlashes = 0;
    CString m_strSiteRoot;
    // 0: LF, 1: CR LF, for a document without a line end ("Settings", "LineEnd").
    int m_nLineEnd = 0;
    int m_bStandardTags = 0;
    int m_bFolding = 0;
    int m_bCompletion = 0;
    int m_bCloseEndTag = 0;
    int m_bInsertEndTag = 0;
    int m_bPreviewNetwork = 0;
    int m_bPreviewScripts = 0;
};

// The Preferences command (32916): the dialog on the profile's values, which OK writes back.
void OnPreferences();
