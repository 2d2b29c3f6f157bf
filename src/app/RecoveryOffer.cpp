#include "app/RecoveryOffer.h"

#include "platform/DocTemplate.h"
#include "platform/Document.h"
#include "platform/EditView.h"
#include "platform/MDIChildWnd.h"
#include "platform/MDIFrameWnd.h"
#include "platform/Operator.h"
#include "platform/RecoveryCopy.h"
#include "platform/RecoveryStore.h"
#include "platform/Resources.h"
#include "platform/WinApp.h"
#include "resources/ids/Strings.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Files set aside that the report names one by one; the rest are in the folder it names.
constexpr qsizetype kNamedSetAside = 10;

CMultiDocTemplate* TemplateFor(CWinApp& app, const RecoveryHeader& header) {
    const auto& templates = app.GetDocTemplates();
    for (const auto& pTemplate : templates)
        if (pTemplate->GetResourceID() == header.nDocType)
            return pTemplate.get();
    for (const auto& pTemplate : templates)
        if (pTemplate->MatchesPath(header.path))
            return pTemplate.get();
    return templates.empty() ? nullptr : templates.front().get();
}

CDocument* OpenWindowOf(CMDIFrameWnd& frame, const QString& path) {
    if (path.isEmpty())
        return nullptr;
    for (CMDIChildWnd* child : frame.GetChildren())
        if (QFileInfo(child->GetDocument()->GetPathName()) == QFileInfo(path))
            return child->GetDocument();
    return nullptr;
}

QString Question(const RecoveryHeader& header) {
    const UINT nID = header.kind == "saving"   ? IDS_RECOVER_SAVING
                     : header.kind == "before" ? IDS_RECOVER_BEFORE
                                               : IDS_RECOVER_CHANGES;
    const QString name = header.path.isEmpty() ? header.title : QDir::toNativeSeparators(header.path);
    return LoadQString(nID).arg(name, header.time.toString("yyyy-MM-dd hh:mm:ss"));
}

// Opens the text of a copy in a window of its own. The file's window takes it only while it shows the
// file as it is (opened from the command line); when another window has the file already (a copy of
// the same file restored before this one: the edits, then the text from before their save), the text
// goes into a window without the file's path, so that neither is put over the other or saved over it.
CDocument* Restore(CWinApp& app, const RecoveryHeader& header, const QByteArray& text) {
    // A copy of unsaved changes remembers what the file was then, so that a change made to it since is
    // reported; the other kinds recover a save, which replaces the file as it is now.
    FileStamp stamp = header.kind == "changes" ? header.file : StampOf(header.path);
    if (header.kind != "changes")
        stamp.bHashed = HashFile(header.path, stamp.hash);
    CDocument* pOpen = OpenWindowOf(*app.m_pMainWnd, header.path);
    if (pOpen && !pOpen->IsModified() && pOpen->GetView()) {
        pOpen->GetView()->SetTextBytes(text);
        pOpen->SetFileStamp(stamp);
        pOpen->SetModifiedFlag(true);
        return pOpen;
    }
    CMultiDocTemplate* pTemplate = TemplateFor(app, header);
    if (!pTemplate)
        return nullptr;
    return pOpen ? pTemplate->RestoreDocument(*app.m_pMainWnd, text, QString(), header.title, FileStamp())
                 : pTemplate->RestoreDocument(*app.m_pMainWnd, text, header.path, header.title, stamp);
}

// What the report says of the files set aside by where they went: the message and how a file is named.
struct SetAsideSection {
    RecoverySetAside::Outcome outcome;
    UINT nMessage; // %1: the set-aside folder, %2: the files
};
constexpr SetAsideSection kSetAsideSections[] = {
    {RecoverySetAside::Outcome::Moved, IDS_RECOVERY_SET_ASIDE},
    {RecoverySetAside::Outcome::RenamedInPlace, IDS_RECOVERY_RENAMED_IN_PLACE},
    {RecoverySetAside::Outcome::Kept, IDS_RECOVERY_NOT_SET_ASIDE},
};

// A file's line: in the set-aside folder its name; elsewhere its path and why it did not go there.
QString SetAsideLine(const RecoverySetAside& file) {
    if (file.outcome == RecoverySetAside::Outcome::Moved)
        return QFileInfo(file.file).fileName() + ": " + file.reason;
    return QDir::toNativeSeparators(file.file) + ": " + file.reason + " (" + file.whyNotMoved + ")";
}

// Once, at the start that found them: the files set aside, where they are now, and why.
void ReportSetAside(const std::vector<RecoverySetAside>& files) {
    const QString folder = QDir::toNativeSeparators(recovery::setAsideFolder());
    QStringList sections;
    for (const SetAsideSection& section : kSetAsideSections) {
        QStringList lines;
        for (const RecoverySetAside& file : files) {
            if (file.outcome != section.outcome)
                continue;
            if (lines.size() == kNamedSetAside) {
                lines << QStringLiteral("...");
                break;
            }
            lines << SetAsideLine(file);
        }
        if (!lines.isEmpty())
            sections << LoadQString(section.nMessage).arg(folder, lines.join('\n'));
    }
    if (!sections.isEmpty())
        AfxMessageBox(sections.join("\n\n").toStdString(), MB_OK | MB_ICONEXCLAMATION);
}
} // namespace

void OfferRecovery(CWinApp& app) {
    if (!app.m_pMainWnd)
        return;
    const CLeftovers leftovers;
    std::vector<RecoverySetAside> setAside = leftovers.SetAside();
    for (const CRecoveryEntry& entry : leftovers.Entries()) {
        const RecoveryHeader& header = entry.Header();
        QByteArray text;
        QString reason;
        if (!entry.Read(text, reason)) {
            setAside.push_back(entry.SetAside(reason));
            continue;
        }
        // Enter, and a batch run that did not ask for it, keep the copy for the next start: a run that
        // restored someone's text unasked could save it over the file or throw it away at its end.
        const int nAnswer =
            AfxMessageBox(Question(header).toStdString(), MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3);
        if (nAnswer == IDCANCEL)
            continue;
        if (nAnswer == IDYES) {
            const CDocument* pDocument = Restore(app, header, text);
            // The old copy goes only once this session keeps the restored text on disk: a crash or a kill
            // from here on finds the one or the other.
            if (!pDocument || !pDocument->GetRecoveryCopy() || !pDocument->GetRecoveryCopy()->WriteNow())
                continue;
        }
        entry.Discard();
    }
    ReportSetAside(setAside);
}
