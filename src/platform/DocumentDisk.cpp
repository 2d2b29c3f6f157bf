// CDocument and its file on disk: a change made by another program, seen and reported.
#include "platform/Document.h"

#include "platform/Dialog.h"
#include "platform/EditView.h"
#include "platform/FileIO.h"
#include "platform/Operator.h"
#include "platform/RecoveryCopy.h"
#include "platform/Resources.h"
#include "resources/ids/Files.h"
#include "resources/ids/Strings.h"

#include <QDir>

#include <algorithm>

namespace {
// "File Changed" (dialog 240): Reload (IDOK), Keep Mine, Save As; Escape or closing it gives IDCANCEL.
// nDefault is the button that Enter presses, and has the focus.
class CFileChangedDlg : public CDialog {
public:
    CFileChangedDlg(const QString& path, UINT nDefault)
        : CDialog(IDD_FILE_CHANGED::ID), m_path(path), m_nDefault(nDefault) {
        for (const UINT nID : {IDD_FILE_CHANGED::IDC_SAVE_AS, IDD_FILE_CHANGED::IDC_KEEP_MINE})
            OnCommand(nID, [this, nID] { EndDialog(static_cast<int>(nID)); });
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        GetDlgItem(IDD_FILE_CHANGED::IDC_TEXT)
            ->SetWindowText(
                LoadQString(IDS_FILE_CHANGED).arg(QDir::toNativeSeparators(m_path)).toStdString());
        SetDefaultButton(m_nDefault);
        GotoDlgCtrl(GetDlgItem(m_nDefault));
        return FALSE;
    }

private:
    QString m_path;
    UINT m_nDefault;
};

enum class Change { None, Changed, Deleted };

// What became of the file since known was taken. A file whose stamps moved but whose text is the same
// (touched, its permissions changed, written again with the same bytes) has not changed: known takes the
// new stamps. With bDeep, a file whose stamps are the same is compared by its text too when it was taken
// so soon after a change that a second change could have left the stamps as they were.
Change Compare(const QString& path, FileStamp& known, bool bDeep) {
    FileStamp now = StampOf(path);
    if (!now.bExists)
        return known.bExists ? Change::Deleted : Change::None;
    if (!known.bExists)
        return Change::Changed;
    const bool bRecent = known.changed >= known.takenAt - kStampSettle;
    if (now.SameStat(known) && !(bDeep && bRecent))
        return Change::None;
    if (now.size != known.size || !known.bHashed || !now.bRegular)
        return Change::Changed;
    quint64 hash = 0;
    if (!HashFile(path, hash) || hash != known.hash)
        return Change::Changed;
    now.hash = hash;
    now.bHashed = true;
    known = now;
    return Change::None;
}

// The stamps of the file as it is now, its text hashed, for a change the user has seen.
FileStamp Acknowledged(const QString& path) {
    FileStamp stamp = StampOf(path);
    stamp.bHashed = HashFile(path, stamp.hash);
    return stamp;
}
} // namespace

CDocument::DiskCheck CDocument::CheckFileOnDisk(bool bSaving) {
    // A document never saved has no file; and one question at a time (answering it activates windows).
    static bool s_bAsking = false;
    // A document still loading knows its file's stamp only once the file is read.
    if (m_strPathName.isEmpty() || s_bAsking || IsLoading())
        return DiskCheck::Proceed;
    const Change change = Compare(m_strPathName, m_fileStamp, bSaving);
    if (change == Change::None)
        return DiskCheck::Proceed;
    struct Asking {
        Asking() { s_bAsking = true; }
        ~Asking() { s_bAsking = false; }
    } asking;
    if (change == Change::Deleted) {
        // A save writes the file again, which is what it is for.
        if (bSaving)
            return DiskCheck::Proceed;
        m_fileStamp = FileStamp();
        SetModifiedFlag(true);
        AfxMessageBox(
            LoadQString(IDS_FILE_DELETED).arg(QDir::toNativeSeparators(m_strPathName)).toStdString(),
            MB_OK | MB_ICONEXCLAMATION);
        return DiskCheck::Proceed;
    }
    // Enter keeps the document's own changes where it has any: Keep Mine, or Save As when its file
    // cannot be written.
    using namespace IDD_FILE_CHANGED;
    const UINT nDefault = !IsModified() ? IDC_RELOAD : IsSaveBlocked() ? IDC_SAVE_AS : IDC_KEEP_MINE;
    CFileChangedDlg dlg(m_strPathName, nDefault);
    switch (dlg.DoModal()) {
    case IDOK:
        // Reloading loses the document's own changes: asked first, No the default. Not reloading then
        // leaves everything as it was, and a save does not happen.
        if (IsModified() && AfxMessageBox(LoadQString(IDS_RELOAD_LOSES_CHANGES)
                                              .arg(QDir::toNativeSeparators(m_strPathName))
                                              .toStdString(),
                                          MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
            return bSaving ? DiskCheck::Stop : DiskCheck::Proceed;
        ReloadFromDisk();
        return bSaving ? DiskCheck::Stop : DiskCheck::Proceed;
    case IDC_SAVE_AS:
        return DoSave({}) ? DiskCheck::SavedAs : DiskCheck::Stop;
    case IDC_KEEP_MINE:
        // The change has been seen, and the next save replaces the file.
        m_fileStamp = Acknowledged(m_strPathName);
        return DiskCheck::Proceed;
    default:
        // Escape: a save does not happen (the other program's text stays); outside a save it leaves
        // the document as it is, the change taken as seen, as Keep Mine does.
        if (bSaving)
            return DiskCheck::Stop;
        m_fileStamp = Acknowledged(m_strPathName);
        return DiskCheck::Proceed;
    }
}

bool CDocument::ReloadFromDisk() {
    if (!m_pView)
        return false;
    // Read whole before the view is touched: a file that cannot be read leaves the document as it was.
    QByteArray bytes;
    QString reason;
    FileStamp stamp;
    const bool bRead = ReadFileChunks(
        m_strPathName, [&bytes](qint64 size) { bytes.reserve(size); },
        [&bytes](const char* data, std::size_t size) { bytes.append(data, static_cast<qsizetype>(size)); },
        reason, &stamp);
    if (!bRead) {
        AfxMessageBox(
            LoadQString(IDS_OPEN_FAILED).arg(QDir::toNativeSeparators(m_strPathName), reason).toStdString(),
            MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    int nStart = 0;
    int nEnd = 0;
    m_pView->GetSel(nStart, nEnd);
    static_cast<void>(nEnd);
    const int nFileStart = m_pView->ToFilePosition(nStart);
    const auto nFirstLine = m_pView->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE);
    m_pView->SetTextBytes(bytes);
    m_pView->MarkSaved();
    // The caret where it was in the file, on a character's start.
    int nCaret = std::min(m_pView->FromFilePosition(nFileStart), m_pView->GetTextLength());
    if (nCaret > 0)
        nCaret = static_cast<int>(m_pView->SendScintilla(
            QsciScintillaBase::SCI_POSITIONAFTER,
            static_cast<unsigned long>(m_pView->SendScintilla(QsciScintillaBase::SCI_POSITIONBEFORE,
                                                              static_cast<unsigned long>(nCaret)))));
    m_pView->SetSel(nCaret, nCaret);
    m_pView->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE,
                           static_cast<unsigned long>(nFirstLine));
    m_fileStamp = stamp;
    if (m_pRecovery)
        m_pRecovery->Discard();
    SetModifiedFlag(false);
    return true;
}
