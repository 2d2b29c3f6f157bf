/*
 * Takes documents through opening, saving and the question before closing, while the view holds
 * the text and reads and writes the file. SetView has to come first: without a view, opening and
 * saving return false. Opens run through OpenDocument, and a load that ends later reports back to
 * LoadEnded. Both save commands reach DoSave, which writes through OnSaveDocument and only then
 * takes over the path. Successful reads and writes renew m_fileStamp, which CheckFileOnDisk
 * compares with the file.
 */
#include "platform/Document.h"

#include "platform/EditView.h"
#include "platform/NativePath.h"
#include "platform/Operator.h"
#include "platform/RecoveryCopy.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"
#include "resources/resource.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <vector>

#include <unistd.h>

namespace {

// Not owned, and null while no host is set, so each use here tests it first.
CDocumentHost* g_pHost = nullptr;

std::vector<UINT> DocTypes() {
    return g_pHost ? g_pHost->DocumentTypes() : std::vector<UINT>{};
}

// Field n of a document type's string: 1 the document name, 3 the filter name, 4 the extension.
QString DocTypeField(UINT nIDResource, int n) {
    // A field the string does not have comes back empty, as does any field of an empty string.
    return LoadQString(nIDResource).split('\n').value(n);
}

QString Message(UINT nID, const QString& a1, const QString& a2 = {}) {
    QString text = LoadQString(nID);
    // Both values go in with one call: a "%2" inside a file name put in for %1 is not taken for a
    // place to fill.
    return a2.isEmpty() ? text.arg(a1) : text.arg(a1, a2);
}

// Qt reads a filter as "name (patterns)": the trailing blank of one of the names would hide its pattern.
QString Filter(UINT nIDResource) {
    return DocTypeField(nIDResource, 3).trimmed();
}
} // namespace

void SetDocumentHost(CDocumentHost* pHost) {
    g_pHost = pHost;
}

CDocumentHost* GetDocumentHost() {
    return g_pHost;
}

QString PickerFolder(const CDocument* pDocument) {
    if (pDocument && !pDocument->GetPathName().isEmpty())
        return QFileInfo(pDocument->GetPathName()).absolutePath();
    const QStringList recent = g_pHost ? g_pHost->RecentFiles() : QStringList();
    return recent.isEmpty() ? QString() : QFileInfo(recent.first()).absolutePath();
}

QString InPickerFolder(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

CDocument::CDocument() {
    OnCommand(ID_FILE_SAVE, [this] { DoFileSave(); });
    OnCommand(ID_FILE_SAVE_AS, [this] { DoSave({}); });
}

CDocument::~CDocument() = default;

void CDocument::SetView(CEditView* pView) {
    m_pView = pView;
    // Reads the members when it is called, not now, so the recovery copy sees the path, title and
    // flag of that moment.
    const auto state = [this] {
        return CRecoveryCopy::DocumentState{m_bModified, m_strPathName, m_strTitle, m_nDocType, m_fileStamp};
    };
    m_pRecovery = pView ? std::make_unique<CRecoveryCopy>(*pView, state) : nullptr;
}

void CDocument::Changed() const {
    if (m_onChanged)
        m_onChanged();
}

void CDocument::SetModifiedFlag(bool bModified) {
    // The view reports every text change, so without this test each keystroke would call
    // m_onChanged.
    if (m_bModified == bModified)
        return;
    m_bModified = bModified;
    Changed();
}

void CDocument::SetPathName(const QString& path) {
    m_strPathName = path;
    m_strTitle = QFileInfo(path).fileName();
    Changed();
}

void CDocument::SetTitle(const QString& title) {
    m_strTitle = title;
    Changed();
}

bool CDocument::OnNewDocument() {
    // One counter for all documents and types: with the names "Page" and "Note", new documents in
    // turn are titled Page1, Note2, Page3.
    static int s_nUntitled = 0;
    SetTitle(DocTypeField(m_nDocType, 1) + QString::number(++s_nUntitled));
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const QString& path) {
    return OpenDocument(path, false);
}

bool CDocument::BeginOpenDocument(const QString& path) {
    return OpenDocument(path, true);
}

bool CDocument::OpenDocument(const QString& path, bool bInSlices) {
    if (!m_pView)
        return false;
    // Set before reading starts, so that the end of the load finds its handler.
    m_pView->m_onLoadEnded = [this](bool bOk, const QString& reason, const FileStamp& stamp) {
        LoadEnded(bOk, reason, stamp);
    };
    QString reason;
    bool bOk = m_pView->BeginLoadFile(path, reason, &m_fileStamp);
    if (bOk && !bInSlices)
        bOk = m_pView->FinishLoading(reason, &m_fileStamp);
    if (!bOk) {
        AfxMessageBox(Message(IDS_OPEN_FAILED, QDir::toNativeSeparators(path), reason).toStdString(),
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    // "Index.HTML" gives ".html", the form of field 4 with its dot. When no type matches, the
    // document keeps the type it had.
    const QString suffix = "." + QFileInfo(path).suffix().toLower();
    for (const UINT nType : DocTypes())
        if (DocTypeField(nType, 4) == suffix)
            m_nDocType = nType;
    // A load in slices may still fail after this, and LoadEnded names the file in its message from
    // this path.
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}

bool CDocument::IsLoading() const {
    return m_pView && m_pView->IsLoading();
}

void CDocument::LoadEnded(bool bOk, const QString& reason, const FileStamp& stamp) {
    if (bOk) {
        m_fileStamp = stamp;
        SetModifiedFlag(false);
        if (m_onLoadDone)
            m_onLoadDone();
        return;
    }
    AfxMessageBox(Message(IDS_OPEN_FAILED, QDir::toNativeSeparators(m_strPathName), reason).toStdString(),
                  MB_OK | MB_ICONEXCLAMATION);
    // Stays last: the handler closes the window, and the document may go with it.
    if (m_onLoadFailed)
        m_onLoadFailed();
}

bool CDocument::FinishLoading() {
    return !IsLoading() || m_pView->ReadRestNow();
}

bool CDocument::RefusedWhileLoading() const {
    if (!IsLoading())
        return false;
    AfxMessageBox(Message(IDS_STILL_LOADING, m_strTitle).toStdString(), MB_OK | MB_ICONINFORMATION);
    return true;
}

bool CDocument::OnSaveDocument(const QString& path) {
    if (!m_pView || RefusedWhileLoading())
        return false;
    // Refused so that a damaged text does not replace the good file on disk.
    if (m_pView->IsTextLost()) {
        AfxMessageBox(Message(IDS_TEXT_LOST_NOT_SAVED, m_strTitle).toStdString(), MB_OK | MB_ICONERROR);
        return false;
    }
    QString reason;
    // A local stamp, so that a failed save leaves m_fileStamp describing the file as last read or
    // written.
    FileStamp stamp;
    if (!m_pView->SaveFile(path, reason, &stamp)) {
        // The document keeps its modified flag: nothing has been saved.
        AfxMessageBox(Message(IDS_SAVE_FAILED, QDir::toNativeSeparators(path), reason).toStdString(),
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    m_fileStamp = stamp;
    if (m_pRecovery)
        m_pRecovery->Discard();
    m_pView->MarkSaved();
    // Cleared here too, since the flag can be set with no text change, as when the file was found
    // deleted.
    SetModifiedFlag(false);
    return true;
}

bool CDocument::DoSave(const QString& path) {
    // Asked before the dialog, so that nobody chooses a name for a save that would then be
    // refused.
    if (RefusedWhileLoading())
        return false;
    QString target = path;
    if (target.isEmpty()) {
        FileDialogRequest request;
        request.bOpen = false;
        request.title = LoadQString(IDS_SAVE_AS);
        // The document's own type leads the filters; the others follow in the host's order.
        QStringList filters{Filter(m_nDocType)};
        for (const UINT nType : DocTypes())
            if (nType != m_nDocType)
                filters << Filter(nType);
        filters << LoadQString(IDS_ALL_FILTER);
        request.filter = filters.join(";;");
        const QString extension = DocTypeField(m_nDocType, 4);
        // Without its dot: ".html" becomes "html".
        request.defaultExtension = extension.mid(1);
        // A document never saved is offered in the folder of the last file opened or saved.
        request.initialPath = m_strPathName.isEmpty()
                                  ? InPickerFolder(PickerFolder(this), m_strTitle + extension)
                                  : m_strPathName;
        if (!Operator().ChooseFile(request, target) || target.isEmpty())
            return false;
        // "page" becomes "page.html", while "page.txt" keeps the ending the user typed.
        if (QFileInfo(target).suffix().isEmpty())
            target += extension;
    } else if (target == m_strPathName) {
        // No silent overwrite of a file another program changed.
        switch (CheckFileOnDisk(true)) {
        case DiskCheck::Stop:
            return false;
        case DiskCheck::SavedAs:
            // The nested DoSave has already written the file and set the new path, so going on
            // would write to the old one.
            return true;
        case DiskCheck::Proceed:
            break;
        }
    }
    if (!OnSaveDocument(target))
        return false;
    // Only after the write succeeded: a failed Save As leaves the document with its old path and
    // title.
    SetPathName(target);
    // A document just saved, under a new name or its own, is as recent as one just opened.
    if (g_pHost)
        g_pHost->AddRecentFile(QFileInfo(target).absoluteFilePath());
    return true;
}

bool CDocument::IsSaveBlocked() const {
    // Through the name's bytes: a name that is not UTF-8 is out of reach of Qt's own calls.
    const QByteArray native = NativePath(m_strPathName);
    // A file that does not exist is not blocked, since saving can create it; only one that exists
    // and refuses writing is.
    const bool bReadOnly = ::access(native.constData(), F_OK) == 0 && ::access(native.constData(), W_OK) != 0;
    return m_strPathName.isEmpty() || bReadOnly;
}

bool CDocument::DoFileSave() {
    return DoSave(IsSaveBlocked() ? QString() : m_strPathName);
}

bool CDocument::SaveModified() {
    if (!IsModified())
        return true;
    switch (AfxMessageBox(Message(IDS_ASK_TO_SAVE, m_strTitle).toStdString(),
                          MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
        return false;
    case IDNO:
        return true;
    default:
        // Yes lets the close go on only if the save succeeds; cancelling its Save As dialog keeps
        // the document open.
        return DoFileSave();
    }
}
