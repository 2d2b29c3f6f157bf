#pragma once
// Edit > Find and Replace in Files (dialog 241): a text or a regular expression in the files of a
// folder. The search runs on a thread of its own with its progress (Escape stops it); the matches go to
// the results panel. Replace All asks to confirm the number of matches, then changes open documents in
// their windows (one Undo each) and the other files on disk through the safe save, the bytes of the
// matches only.
#include "editor/FilesSearch.h"
#include "platform/Dialog.h"

class CMDIFrameWnd;
class CResultsPanel;

class CFindInFilesDlg : public CDialog {
public:
    explicit CFindInFilesDlg(CWnd* pParentWnd = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;

    // The fields, which the next run of the dialog is offered again.
    struct Fields {
        CString m_strFind;
        CString m_strReplace;
        CString m_strFolder;
        CString m_strPatterns = "*.htm *.html";
        int m_bCase = 0;
        int m_bWord = 0;
        int m_bRegex = 0;
    };
    Fields m_fields;
    bool m_bReplaceAll = false; // closed with Replace All rather than Find All

    FilesQuery Query() const;
};

void OnFindInFiles(CMDIFrameWnd& frame, CResultsPanel& panel);
