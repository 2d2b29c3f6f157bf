#pragma once
// The application object: document types, the recent-file list and the main window. Commands reach it
// last on their route.
#include "platform/CmdTarget.h"
#include "platform/DocTemplate.h"
#include "platform/Document.h"
#include "platform/MDIFrameWnd.h"
#include "platform/RecentFileList.h"

#include <QStringList>

#include <memory>
#include <vector>

// The host of the documents and of the frame while it exists.
class CWinApp : public CCmdTarget, public CDocumentHost, public CFrameHost {
public:
    CWinApp();
    ~CWinApp() override;

    // The recent-file list with at most nMaxMRU entries (commands 57616 and up).
    void LoadStdProfileSettings(int nMaxMRU);
    void AddDocTemplate(std::unique_ptr<CMultiDocTemplate> pTemplate);
    const std::vector<std::unique_ptr<CMultiDocTemplate>>& GetDocTemplates() const { return m_templates; }
    CRecentFileList* GetRecentFileList() const override { return m_pRecentFileList.get(); }
    CCmdTarget* CommandTarget() override { return this; }
    std::vector<UINT> DocumentTypes() const override;
    QStringList RecentFiles() const override;
    void AddRecentFile(const QString& path) override;

    // Opens a file in a new document window of the type its extension names (the first type
    // otherwise), or brings its window to the front when it is open already; nullptr when it could
    // not be opened. Recorded in the recent-file list when opened.
    CDocument* OpenDocumentFile(const QString& path) override;
    // A file named on the command line: opened, or, when it does not exist but its folder does, a new
    // empty document with its path (as other editors do; the file is made by the first save).
    CDocument* OpenCommandLineFile(const QString& path);
    // File New: asks which document type when there is more than one.
    void OnFileNew();
    // File Open: the file dialog with the filters of every document type.
    void OnFileOpen();
    // Exit: closes the main window, which asks the documents to save first.
    void OnAppExit();

    CMDIFrameWnd* m_pMainWnd = nullptr;

private:
    void OnOpenRecentFile(int nIndex);
    // The type whose extension path has, else the first.
    CMultiDocTemplate* TemplateFor(const QString& path) const;

    std::vector<std::unique_ptr<CMultiDocTemplate>> m_templates;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
};

// The application object (nullptr before it exists).
CWinApp* AfxGetApp();

// The folder a file picker opens in (PickerFolder) for the document of the active document window.
QString ActivePickerFolder();
