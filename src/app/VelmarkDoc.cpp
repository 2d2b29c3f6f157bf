#include "app/VelmarkDoc.h"

#include "platform/EditView.h"
#include "platform/Launch.h"
#include "platform/Operator.h"
#include "platform/Profile.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"
#include "resources/resource.h"

namespace {
// The desktop's program that opens a file in the application the user chose for its type.
const QString kDesktopOpener = QStringLiteral("xdg-open");
} // namespace

CVelmarkDoc::CVelmarkDoc() {
    OnCommand(ID_BROWSER_TEST, [this] { OnBrowserTest(); });
}

CVelmarkDoc::~CVelmarkDoc() = default;

bool CVelmarkDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument())
        return false;
    m_bNewDocument = TRUE;
    return true;
}

bool CVelmarkDoc::TakeNewDocumentFlag() {
    if (!m_bNewDocument)
        return false;
    m_bNewDocument = FALSE;
    return true;
}

bool CVelmarkDoc::OnSaveDocument(const QString& path) {
    if (CEditView* pView = GetView())
        pView->SetModify(true);
    return CDocument::OnSaveDocument(path);
}

void CVelmarkDoc::OnBrowserTest() {
    const CString strBrowser = GetProfileString(profile::kBrowser);
    if (GetPathName().isEmpty()) {
        AfxMessageBox(LoadString(IDS_SAVE_BEFORE_VIEWING));
        return;
    }
    // The browser is started even when this save fails (the failure has been reported), and when the
    // file, changed by another program, was read again or saved under another name.
    if (IsModified() && CheckFileOnDisk(true) == DiskCheck::Proceed)
        OnSaveDocument(GetPathName());
    // Without a browser of its own the program asks the desktop, which knows the user's browser; only
    // when that cannot be started either is the user told to name one.
    if (strBrowser.empty()) {
        if (!Operator().StartProgram(kDesktopOpener, {GetPathName()}))
            AfxMessageBox(LoadString(IDS_NO_BROWSER));
        return;
    }
    // No shell: the path goes to the browser as one argument of its own, whatever it contains.
    const CProgramLine line = MakeProgramLine(QString::fromStdString(strBrowser), GetPathName());
    if (line.program.isEmpty() || !Operator().StartProgram(line.program, line.arguments))
        AfxMessageBox(LoadString(IDS_CANNOT_EXECUTE_BROWSER));
}
