#include "platform/DocTemplate.h"

#include "platform/Document.h"
#include "platform/EditView.h"
#include "platform/MDIChildWnd.h"
#include "platform/MDIFrameWnd.h"
#include "platform/Resources.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>

CMultiDocTemplate::CMultiDocTemplate(UINT nIDResource, Classes classes)
    : m_nIDResource(nIDResource), m_classes(std::move(classes)) {}

QString CMultiDocTemplate::GetDocString(DocStringIndex index) const {
    const QStringList fields = LoadQString(m_nIDResource).split('\n');
    return index < fields.size() ? fields[index] : QString();
}

QString CMultiDocTemplate::FileFilter() const {
    // The filter name may end in a blank; Qt wants the pattern in parentheses at the very end.
    const QString name = GetDocString(filterName).trimmed();
    const QString pattern = FilePattern();
    return name.endsWith("(" + pattern + ")") ? name : name + " (" + pattern + ")";
}

QString CMultiDocTemplate::FilePattern() const {
    return "*" + GetDocString(filterExt);
}

bool CMultiDocTemplate::MatchesPath(const QString& path) const {
    const QString ext = GetDocString(filterExt);
    return !ext.isEmpty() && path.endsWith(ext, Qt::CaseInsensitive);
}

CMDIChildWnd* CMultiDocTemplate::NewWindow(CMDIFrameWnd& frame) {
    std::unique_ptr<CDocument> document = m_classes.newDocument();
    CEditView* view = m_classes.newView();
    CDocument* pDocument = document.get();
    auto* child = new CMDIChildWnd(*this, m_nIDResource, std::move(document), view);
    pDocument->SetView(view);
    view->SetDocument(pDocument);
    frame.AddChild(child);
    return child;
}

void CMultiDocTemplate::ShowWindow(CMDIFrameWnd& frame, CMDIChildWnd* child) {
    child->show();
    frame.ActivateChild(child);
    if (m_classes.initialUpdate)
        m_classes.initialUpdate(*child->GetView());
    child->UpdateTitle();
}

namespace {
// How often a window waiting to be closed looks again whether the dialog in its way is gone.
constexpr int kDialogRetryMs = 50;

// A timer fires inside a dialog's own event loop too (a question, a progress, a dialog allowed
// while loading), where the code that runs the dialog may still hold the window: it waits for
// the dialog to end.
void DestroyWhenNoDialog(CMDIFrameWnd& frame, const QPointer<CMDIChildWnd>& window, int nAfterMs) {
    QTimer::singleShot(nAfterMs, &frame, [&frame, window] {
        if (!window)
            return;
        if (QApplication::activeModalWidget())
            DestroyWhenNoDialog(frame, window, kDialogRetryMs);
        else
            frame.DestroyChild(window);
    });
}
} // namespace

CDocument* CMultiDocTemplate::OpenDocumentFile(CMDIFrameWnd& frame, const QString& path) {
    CMDIChildWnd* child = NewWindow(frame);
    CDocument* pDocument = child->GetDocument();
    if (path.isEmpty())
        pDocument->SetDocType(m_nIDResource);
    // A read that fails after the window has shown closes it, once the failure's message is done.
    pDocument->m_onLoadFailed = [&frame, window = QPointer<CMDIChildWnd>(child)] {
        DestroyWhenNoDialog(frame, window, 0);
    };
    // The file may have changed on disk while it was read: the window in front looks, as when it
    // is activated.
    pDocument->m_onLoadDone = [&frame, window = QPointer<CMDIChildWnd>(child)] {
        if (window && frame.MDIGetActive() == window)
            frame.CheckFileLater(window);
    };
    const bool bOk = path.isEmpty() ? pDocument->OnNewDocument() : pDocument->BeginOpenDocument(path);
    if (!bOk) {
        frame.DestroyChild(child);
        return nullptr;
    }
    if (path.isEmpty())
        pDocument->SetTitle(GetDocString(docName) + QString::number(++m_nUntitledCount));
    ShowWindow(frame, child);
    return pDocument;
}

CDocument* CMultiDocTemplate::CreateDocumentAt(CMDIFrameWnd& frame, const QString& path) {
    CMDIChildWnd* child = NewWindow(frame);
    CDocument* pDocument = child->GetDocument();
    pDocument->SetDocType(m_nIDResource);
    pDocument->SetPathName(path);
    pDocument->SetModifiedFlag(false);
    ShowWindow(frame, child);
    return pDocument;
}

CDocument* CMultiDocTemplate::RestoreDocument(CMDIFrameWnd& frame, const QByteArray& text,
                                              const QString& path, const QString& title,
                                              const FileStamp& stamp) {
    CMDIChildWnd* child = NewWindow(frame);
    CDocument* pDocument = child->GetDocument();
    pDocument->SetDocType(m_nIDResource);
    child->GetView()->SetTextBytes(text);
    if (path.isEmpty())
        pDocument->SetTitle(title);
    else
        pDocument->SetPathName(path);
    pDocument->SetFileStamp(stamp);
    pDocument->SetModifiedFlag(true);
    ShowWindow(frame, child);
    return pDocument;
}
