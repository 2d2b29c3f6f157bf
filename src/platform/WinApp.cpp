/*
 * Routes the opening and creating of documents, from menu commands, the command line and the
 * recent-file list, to the document template that fits the path. The constructor registers the
 * object as the global application, document host and frame host, and binds its commands. Opening
 * needs at least one template and m_pMainWnd set; until then it returns without doing anything.
 * The ways of opening an existing file meet in OpenDocumentFile, which looks for an open window
 * first and keeps the recent-file list up to date.
 */
#include "platform/WinApp.h"

#include "platform/Document.h"
#include "platform/MDIChildWnd.h"
#include "platform/MDIFrameWnd.h"
#include "platform/Operator.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"
#include "resources/resource.h"

#include <QFileInfo>

namespace {

CWinApp* g_pApp = nullptr;

// The same file by another spelling of its path (a link, "..") counts as the same file.
bool SameFile(const QString& a, const QString& b) {
    if (a == b)
        return true;
    // The canonical path is empty for a file that does not exist. Without the check for that, two
    // different missing files would count as the same one.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}
} // namespace

CWinApp* AfxGetApp() {
    return g_pApp;
}

QString ActivePickerFolder() {
    const CMDIChildWnd* pChild = g_pApp && g_pApp->m_pMainWnd ? g_pApp->m_pMainWnd->MDIGetActive() : nullptr;
    return PickerFolder(pChild ? pChild->GetDocument() : nullptr);
}

CWinApp::CWinApp() {
    g_pApp = this;
    SetDocumentHost(this);
    SetFrameHost(this);
    OnCommand(ID_FILE_NEW, [this] { OnFileNew(); });
    OnCommand(ID_FILE_OPEN, [this] { OnFileOpen(); });
    OnCommand(ID_APP_EXIT, [this] { OnAppExit(); });
}

CWinApp::~CWinApp() {
    // Each registration is cleared only while it still points here, so one that another object has
    // taken over since stays in place.
    if (g_pApp == this)
        g_pApp = nullptr;
    if (GetDocumentHost() == this)
        SetDocumentHost(nullptr);
    if (GetFrameHost() == this)
        SetFrameHost(nullptr);
}

std::vector<UINT> CWinApp::DocumentTypes() const {
    std::vector<UINT> types;
    for (const auto& pTemplate : m_templates)
        types.push_back(pTemplate->GetResourceID());
    return types;
}

QStringList CWinApp::RecentFiles() const {
    return m_pRecentFileList ? m_pRecentFileList->GetList() : QStringList();
}

void CWinApp::AddRecentFile(const QString& path) {
    if (m_pRecentFileList)
        m_pRecentFileList->Add(path);
}

void CWinApp::LoadStdProfileSettings(int nMaxMRU) {
    m_pRecentFileList = std::make_unique<CRecentFileList>(ID_FILE_MRU_FILE1, nMaxMRU);
    // The list is made before its commands are bound, because OnOpenRecentFile uses it without a
    // null check. Each handler captures its own copy of i, so the third command, ID_FILE_MRU_FILE1
    // + 2, opens entry 2.
    for (int i = 0; i < nMaxMRU; ++i)
        OnCommand(ID_FILE_MRU_FILE1 + i, [this, i] { OnOpenRecentFile(i); });
}

void CWinApp::AddDocTemplate(std::unique_ptr<CMultiDocTemplate> pTemplate) {
    m_templates.push_back(std::move(pTemplate));
}

// The first match wins, so the order of the AddDocTemplate calls decides between templates that
// match the same path, and the first one added is also the fallback. The list must not be empty,
// as front() is undefined then; both callers test for that beforehand.
CMultiDocTemplate* CWinApp::TemplateFor(const QString& path) const {
    for (const auto& candidate : m_templates)
        if (candidate->MatchesPath(path))
            return candidate.get();
    return m_templates.front().get();
}

CDocument* CWinApp::OpenCommandLineFile(const QString& path) {
    const QFileInfo file(path);
    // A dangling link or a missing folder is opened as any file, and its error reported.
    if (m_templates.empty() || !m_pMainWnd || file.exists() || file.isSymLink() ||
        !QFileInfo(file.absolutePath()).isDir())
        return OpenDocumentFile(path);
    return TemplateFor(path)->CreateDocumentAt(*m_pMainWnd, file.absoluteFilePath());
}

CDocument* CWinApp::OpenDocumentFile(const QString& path) {
    if (m_templates.empty() || !m_pMainWnd)
        return nullptr;
    CMultiDocTemplate* pTemplate = TemplateFor(path);
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    // A file that is open already comes to the front instead of opening a second time: two windows
    // on one file would each save over the other's changes.
    for (CMDIChildWnd* child : m_pMainWnd->GetChildren())
        if (!child->GetDocument()->GetPathName().isEmpty() &&
            SameFile(child->GetDocument()->GetPathName(), fullPath)) {
            // The list gets the path the open document already has, not the spelling asked for, so
            // opening it through a link does not add a second entry for the same file.
            m_pMainWnd->ActivateChild(child);
            if (m_pRecentFileList)
                m_pRecentFileList->Add(child->GetDocument()->GetPathName());
            return child->GetDocument();
        }
    CDocument* document = pTemplate->OpenDocumentFile(*m_pMainWnd, fullPath);
    // With no recent-file list, the document keeps the load-failure handler it came with.
    if (!document || !m_pRecentFileList)
        return document;
    m_pRecentFileList->Add(fullPath);
    // A file whose read fails midway leaves the list, as one that cannot be opened does.
    document->m_onLoadFailed = [this, fullPath, closeWindow = std::move(document->m_onLoadFailed)] {
        // The position is looked up when the failure happens, since files opened in the meantime
        // may have moved the entry. The handler the document had before is kept in closeWindow and
        // still runs afterwards.
        if (m_pRecentFileList)
            m_pRecentFileList->Remove(static_cast<int>(m_pRecentFileList->GetList().indexOf(fullPath)));
        if (closeWindow)
            closeWindow();
    };
    return document;
}

void CWinApp::OnFileNew() {
    if (m_templates.empty() || !m_pMainWnd)
        return;
    // With a single template nothing is asked and index 0 stands.
    int index = 0;
    if (m_templates.size() > 1) {
        QStringList names;
        for (const auto& pTemplate : m_templates)
            names.append(pTemplate->GetDocString(CMultiDocTemplate::fileNewName));
        if (!Operator().ChooseFromList(LoadQString(IDS_NEW_DOCUMENT_TYPE), names, index))
            return;
        // The index comes back from the dialog, so its range is checked before it is used on the
        // vector.
        if (index < 0 || index >= static_cast<int>(m_templates.size()))
            return;
    }
    m_templates[index]->OpenDocumentFile(*m_pMainWnd, QString());
}

void CWinApp::OnFileOpen() {
    FileDialogRequest request;
    request.bOpen = true;
    request.initialPath = ActivePickerFolder();
    // One entry for every HTML file first, then each document type's own, then every file.
    QStringList patterns;
    for (const auto& pTemplate : m_templates)
        patterns.append(pTemplate->FilePattern());
    // The patterns of all templates are joined with spaces into this one entry; the entries
    // themselves are separated by two semicolons, as Qt's file dialogs expect.
    QStringList filters{LoadQString(IDS_HTML_FILES_FILTER).arg(patterns.join(' '))};
    for (const auto& pTemplate : m_templates)
        filters.append(pTemplate->FileFilter());
    filters.append(LoadQString(IDS_ALL_FILTER));
    request.filter = filters.join(";;");
    QString path;
    if (Operator().ChooseFile(request, path))
        OpenDocumentFile(path);
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd)
        m_pMainWnd->close();
}

void CWinApp::OnOpenRecentFile(int nIndex) {
    const QStringList files = m_pRecentFileList->GetList();
    // There are as many commands as the list may hold, not as it holds now: with two files, the
    // command for index 2 ends here. On a failed open, OpenDocumentFile returns null before it
    // adds anything, so nIndex still names the same entry when it is removed.
    if (nIndex >= files.size())
        return;
    // A file that can no longer be opened leaves the list.
    if (!OpenDocumentFile(files[nIndex]))
        m_pRecentFileList->Remove(nIndex);
}
