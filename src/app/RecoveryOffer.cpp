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
} // namespace

void OfferRecovery(CWinApp& app) {
    if (!app.m_pMainWnd)
        return;
    const CLeftovers leftovers;
    for (const CRecoveryEntry& entry : leftovers.Entries()) {
        const RecoveryHeader& header = entry.Header();
        QByteArray text;
        // A temporary file that a kill cut short holds nothing to recover: the file itself is whole.
        if (!entry.Read(text)) {
            entry.Discard();
            continue;
        }
        // Enter, and a batch run that did not ask for it, keep the copy for the next start: a run that
        // restored someone's text unasked could save it over the file or throw it away at its end.
        const int nAnswer =
            AfxMessageBox(Question(header).toStdString(), MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3);
        if (nAnswer == IDCANCEL)
            continue;
        if (nAnswer == IDYES) {
            CMultiDocTemplate* pTemplate = TemplateFor(app, header);
            // A copy of unsaved changes remembers what the file was then, so that a change made to it since
            // is reported; the other kinds recover a save, which replaces the file as it is now.
            FileStamp stamp = header.kind == "changes" ? header.file : StampOf(header.path);
            if (header.kind != "changes")
                stamp.bHashed = HashFile(header.path, stamp.hash);
            // A file opened already (named on the command line) takes the text in its own window: two
            // windows on one file would each save over the other.
            CDocument* pDocument = OpenWindowOf(*app.m_pMainWnd, header.path);
            if (pDocument && pDocument->GetView()) {
                pDocument->GetView()->SetTextBytes(text);
                pDocument->SetFileStamp(stamp);
                pDocument->SetModifiedFlag(true);
            } else if (pTemplate) {
                pDocument =
                    pTemplate->RestoreDocument(*app.m_pMainWnd, text, header.path, header.title, stamp);
            }
            if (!pDocument)
                continue;
            // The restored text is kept again by this session before the old copy goes.
            if (pDocument->GetRecoveryCopy())
                pDocument->GetRecoveryCopy()->WriteSoon(0);
        }
        entry.Discard();
    }
}
