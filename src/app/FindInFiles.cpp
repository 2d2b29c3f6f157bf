#include "app/FindInFiles.h"

#include "app/ResultsPanel.h"
#include "platform/DataExchange.h"
#include "platform/Document.h"
#include "platform/EditView.h"
#include "platform/FileIO.h"
#include "platform/MDIChildWnd.h"
#include "platform/MDIFrameWnd.h"
#include "platform/Operator.h"
#include "platform/RecoveryStore.h"
#include "platform/Resources.h"
#include "platform/WinApp.h"
#include "resources/ids/Shell.h"
#include "resources/ids/Strings.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QThread>

#include <map>
#include <set>
#include <thread>

using namespace IDD_FIND_IN_FILES;

namespace {
// The progress is asked for this often while the thread searches.
constexpr int kProgressMs = 20;

// The open documents with a file, by the file's full path: they are searched and changed in their
// windows, unsaved changes included.
// The documents open in windows by their files, but for those in failed.
std::map<QString, CEditView*> OpenDocuments(const CMDIFrameWnd& frame,
                                            const std::set<CMDIChildWnd*>& failed) {
    std::map<QString, CEditView*> open;
    for (CMDIChildWnd* child : frame.GetChildren())
        if (child->GetView() && !child->GetDocument()->GetPathName().isEmpty() && !failed.contains(child))
            open[QFileInfo(child->GetDocument()->GetPathName()).canonicalFilePath()] = child->GetView();
    return open;
}

struct Search {
    QStringList files;                       // the thread's until it has set nTotal
    std::atomic<qint64> nTotal{0};           // files to search, once they are listed
    std::map<QString, QByteArray> openBytes; // the open documents' texts, taken on this thread
    std::vector<FileMatch> matches;
    std::atomic<bool> bStop{false};
    std::atomic<qint64> nDone{0};
};

// Lists and searches the files on a thread of its own; false when the user stopped it.
bool RunSearch(Search& search, const QString& folder, const QString& patterns,
               const QRegularExpression& expression) {
    std::atomic<bool> bDone{false};
    std::thread thread([&] {
        search.files = ListFiles(folder, patterns, &search.bStop);
        search.nTotal = search.files.size();
        for (const QString& path : search.files) {
            if (search.bStop)
                break;
            QByteArray bytes;
            QString reason;
            const auto open = search.openBytes.find(QFileInfo(path).canonicalFilePath());
            if (open != search.openBytes.end())
                bytes = open->second;
            else if (!ReadWholeFile(path, bytes, reason))
                continue; // a file that cannot be read holds nothing to find
            for (FileMatch& match : SearchBytes(path, bytes, expression))
                search.matches.push_back(std::move(match));
            ++search.nDone;
        }
        bDone = true;
    });
    const QString label = LoadQString(IDS_FILES_SEARCHING);
    while (!bDone) {
        const qint64 nTotal = std::max<qint64>(search.nTotal, 1);
        if (!Operator().Progress(label, std::min<qint64>(search.nDone, nTotal - 1), nTotal))
            search.bStop = true;
        QThread::msleep(kProgressMs);
    }
    thread.join();
    Operator().Progress(label, 1, 1);
    return !search.bStop;
}

QJsonObject MatchesEvent(const std::vector<FileMatch>& matches) {
    QJsonArray list;
    for (const FileMatch& m : matches)
        list.append(QJsonObject{{"file", m.path},
                                {"line", m.nLine},
                                {"column", m.nColumn},
                                {"start", m.nStart},
                                {"end", m.nEnd},
                                {"text", m.lineText}});
    return {{"matches", list}};
}

// Replaces in every file that had a match, read again now; the files that could not be saved, each with
// the reason.
QStringList ReplaceInFiles(const std::vector<FileMatch>& matches, const QRegularExpression& expression,
                           const FilesQuery& query, const std::map<QString, CEditView*>& open, int& nReplaced,
                           int& nFiles) {
    QStringList failed;
    nReplaced = nFiles = 0;
    QString last;
    for (const FileMatch& match : matches) {
        if (match.path == last)
            continue;
        last = match.path;
        const auto it = open.find(QFileInfo(match.path).canonicalFilePath());
        QByteArray before;
        QString reason;
        if (it != open.end())
            before = it->second->FileBytes(0, it->second->GetTextLength());
        else if (!ReadWholeFile(match.path, before, reason)) {
            failed << match.path + ": " + reason;
            continue;
        }
        int nCount = 0;
        const QByteArray after = ReplaceInBytes(before, expression, query, nCount);
        if (nCount == 0)
            continue;
        if (it != open.end())
            it->second->ReplaceFileText(0, before, after);
        else if (!WriteFileSafely(match.path, {std::string_view(after.constData(), after.size())},
                                  recovery::saveSafety(), reason)) {
            failed << match.path + ": " + reason;
            continue;
        }
        nReplaced += nCount;
        ++nFiles;
    }
    return failed;
}
} // namespace

CFindInFilesDlg::CFindInFilesDlg(CWnd* pParentWnd) : CDialog(IDD_FIND_IN_FILES::ID, pParentWnd) {
    OnCommand(IDC_REPLACE_ALL, [this] {
        m_bReplaceAll = true;
        OnOK();
        if (!IsEnded())
            m_bReplaceAll = false;
    });
    OnCommand(IDC_BROWSE_FOLDER, [this] {
        FileDialogRequest request;
        request.bFolder = true;
        request.initialPath = QString::fromStdString(GetDlgItem(IDC_FOLDER)->GetWindowText());
        QString path;
        if (Operator().ChooseFile(request, path))
            GetDlgItem(IDC_FOLDER)->SetWindowText(path.toStdString());
    });
}

FilesQuery CFindInFilesDlg::Query() const {
    FilesQuery query;
    query.find = QString::fromStdString(m_fields.m_strFind);
    query.replace = QString::fromStdString(m_fields.m_strReplace);
    query.bCase = m_fields.m_bCase != 0;
    query.bWord = m_fields.m_bWord != 0;
    query.bRegex = m_fields.m_bRegex != 0;
    return query;
}

void CFindInFilesDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    Fields& f = m_fields;
    DDX_Text(pDX, IDC_FIND, f.m_strFind);
    DDX_Text(pDX, IDC_REPLACE, f.m_strReplace);
    DDX_Text(pDX, IDC_FOLDER, f.m_strFolder);
    DDX_Text(pDX, IDC_PATTERNS, f.m_strPatterns);
    DDX_Check(pDX, IDC_MATCH_CASE, f.m_bCase);
    DDX_Check(pDX, IDC_WHOLE_WORD, f.m_bWord);
    DDX_Check(pDX, IDC_REGEX, f.m_bRegex);
    if (!pDX->m_bSaveAndValidate)
        return;
    const auto refuse = [pDX](UINT nID, const QString& message) {
        pDX->PrepareCtrl(nID);
        AfxMessageBox(message.toStdString(), MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    };
    if (f.m_strFind.empty())
        refuse(IDC_FIND, LoadQString(IDS_FILES_NEED_TEXT));
    QRegularExpression expression;
    QString error;
    if (!MakeSearchExpression(Query(), expression, error))
        refuse(IDC_FIND, LoadQString(IDS_FILES_BAD_EXPRESSION).arg(error));
    const QString folder = QString::fromStdString(f.m_strFolder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        refuse(IDC_FOLDER, LoadQString(IDS_FILES_NO_FOLDER).arg(folder));
}

void OnFindInFiles(CMDIFrameWnd& frame, CResultsPanel& panel) {
    // What was asked last is offered again, for this run of the program.
    static CFindInFilesDlg::Fields last;
    CFindInFilesDlg dlg;
    dlg.m_fields = last;
    const CMDIChildWnd* active = frame.MDIGetActive();
    if (active && !active->GetDocument()->GetPathName().isEmpty())
        dlg.m_fields.m_strFolder =
            QFileInfo(active->GetDocument()->GetPathName()).absolutePath().toStdString();
    if (dlg.m_fields.m_strFolder.empty())
        dlg.m_fields.m_strFolder = QDir::currentPath().toStdString();
    if (dlg.DoModal() != IDOK)
        return;
    last = dlg.m_fields;

    const FilesQuery query = dlg.Query();
    QRegularExpression expression;
    QString error;
    MakeSearchExpression(query, expression, error); // checked by the dialog
    // The open documents are searched (and changed) in their windows: whole, those still loading
    // waiting for the rest of their files first. One whose file could not be read has lost its text
    // and its window is about to close: its file is searched as it lies on disk.
    std::set<CMDIChildWnd*> unread;
    for (CMDIChildWnd* child : frame.GetChildren())
        if (!child->GetDocument()->FinishLoading())
            unread.insert(child);
    const std::map<QString, CEditView*> open = OpenDocuments(frame, unread);
    Search search;
    for (const auto& [path, pView] : open)
        search.openBytes[path] = pView->FileBytes(0, pView->GetTextLength());
    const QString folder = QFileInfo(QString::fromStdString(dlg.m_fields.m_strFolder)).absoluteFilePath();
    if (!RunSearch(search, folder, QString::fromStdString(dlg.m_fields.m_strPatterns), expression))
        return;
    Operator().Report("matches", MatchesEvent(search.matches));
    panel.ShowMatches(search.matches, [](const QString& path) -> CEditView* {
        // A match may lie anywhere in the file: its document is read whole before the match is shown.
        CDocument* pDocument = AfxGetApp() ? AfxGetApp()->OpenDocumentFile(path) : nullptr;
        return pDocument && pDocument->FinishLoading() ? pDocument->GetView() : nullptr;
    });
    if (!dlg.m_bReplaceAll || search.matches.empty())
        return;
    std::set<QString> files;
    for (const FileMatch& match : search.matches)
        files.insert(match.path);
    const QString question =
        LoadQString(IDS_FILES_CONFIRM_REPLACE).arg(search.matches.size()).arg(files.size());
    if (AfxMessageBox(question.toStdString(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    int nReplaced = 0;
    int nFiles = 0;
    const QStringList failed = ReplaceInFiles(search.matches, expression, query, open, nReplaced, nFiles);
    Operator().Report("replacedInFiles", {{"count", nReplaced}, {"files", nFiles}});
    if (!failed.isEmpty())
        AfxMessageBox(LoadQString(IDS_FILES_NOT_SAVED).arg(failed.join('\n')).toStdString(),
                      MB_OK | MB_ICONEXCLAMATION);
    AfxMessageBox(LoadQString(IDS_FILES_REPLACED).arg(nReplaced).arg(nFiles).toStdString(),
                  MB_OK | MB_ICONINFORMATION);
}
