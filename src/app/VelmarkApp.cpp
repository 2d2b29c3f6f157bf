/*
 * Starts the application and takes it down again. InitInstance depends on its order: the profile
 * is chosen before any setting is read, the document templates are registered before files are
 * opened, and the main window is stored before views are made. The destructor removes the window
 * first and ends the recovery session last.
 */
#include "app/VelmarkApp.h"

#include "app/AboutDlg.h"
#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/Preferences.h"
#include "app/PreviewPane.h"
#include "app/RecoveryOffer.h"
#include "app/VelmarkDoc.h"
#include "builders/Builders.h"
#include "editor/VelmarkView.h"
#include "platform/KeyBindings.h"
#include "platform/Operator.h"
#include "platform/Print.h"
#include "platform/Profile.h"
#include "platform/RecoveryStore.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"
#include "resources/resource.h"

#include <QApplication>

namespace {
constexpr int kMaxRecentFiles = 8;

// Dialogs on light grey with black text.
void SetDialogBkColor() {
    // Appended to the present style sheet, since setStyleSheet replaces the whole text.
    qApp->setStyleSheet(qApp->styleSheet() +
                        "QDialog { background-color: rgb(192, 192, 192); }"
                        "QDialog QLabel, QDialog QCheckBox, QDialog QRadioButton, QDialog QGroupBox"
                        " { color: black; }");
}
} // namespace

CVelmarkApp::CVelmarkApp() {
    OnCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
    OnCommand(ID_FILE_PRINT_SETUP, [] { OnFilePrintSetup(); });
    OnCommand(ID_PREFERENCES, [this] {
        OnPreferences();
        // What the preview may load and run may have changed.
        if (GetMainFrame())
            GetMainFrame()->Preview().OnSettingsChanged();
    });
}

CVelmarkApp::~CVelmarkApp() {
    // Cleared first, so that a profile write failing during shutdown brings up no message box.
    profile::setUnsavedReporter(nullptr);
    delete m_pMainWnd;
    m_pMainWnd = nullptr;
    // Every document is closed by now, and its recovery copy with it.
    recovery::endSession();
}

CMainFrame* CVelmarkApp::GetMainFrame() const {
    // The cast is unchecked: InitInstance must store nothing but a CMainFrame here. Before that
    // the result is null, which callers have to test.
    return static_cast<CMainFrame*>(m_pMainWnd);
}

CVelmarkView* CVelmarkApp::NewView() {
    auto* view = new CVelmarkView;
    ReleaseAcceleratorKeys(*view, IDR_MAINFRAME);
    AttachBuilders(*view);
    // Drops are hooked to the viewport, the child widget that covers the text area of a Qt scroll
    // area.
    if (m_pMainWnd)
        m_pMainWnd->AcceptFileDrops(view->viewport());
    return view;
}

bool CVelmarkApp::InitInstance(const QStringList& arguments, int nCmdShow) {
    const CommandLine line = ParseCommandLine(arguments);
    if (!line.profile.isEmpty())
        profile::setPath(line.profile);

    SetDialogBkColor();
    // Settings that cannot be saved are said once: a read-only file at start, else the first write that
    // fails.
    profile::setUnsavedReporter([](const QString& path, const QString& reason) {
        AfxMessageBox(LoadQString(IDP_PROFILE_UNSAVED).arg(path, reason).toStdString(),
                      MB_OK | MB_ICONEXCLAMATION);
    });
    // The reporter is already installed, so a failed write check can reach the user. A damaged
    // profile skips that check and brings one message instead of two.
    if (!profile::isReadable())
        AfxMessageBox(LoadQString(IDP_PROFILE_DAMAGED).arg(profile::path()).toStdString(),
                      MB_OK | MB_ICONEXCLAMATION);
    else
        profile::checkWritable();
    LoadStdProfileSettings(kMaxRecentFiles);

    for (UINT nID : {IDR_HTMLTYPE, IDR_HTMTYPE}) {
        CMultiDocTemplate::Classes classes;
        classes.newDocument = [] { return std::make_unique<CVelmarkDoc>(); };
        classes.newView = [this] { return NewView(); };
        // The downcast holds because newView of the same template makes nothing but CVelmarkView.
        classes.initialUpdate = [](CEditView& view) { static_cast<CVelmarkView&>(view).OnInitialUpdate(); };
        AddDocTemplate(std::make_unique<CMultiDocTemplate>(nID, std::move(classes)));
    }

    auto* frame = new CMainFrame;
    // On failure m_pMainWnd has not been set, so the destructor does not delete the frame a second
    // time.
    if (!frame->LoadFrame(IDR_MAINFRAME)) {
        delete frame;
        return false;
    }
    // Stored before the files are opened, because NewView needs it to accept file drops on their
    // views.
    m_pMainWnd = frame;

    for (const QString& file : line.files)
        OpenCommandLineFile(file);

    frame->ActivateFrame(nCmdShow);
    // Comes after the frame is shown and the named files are open.
    OfferRecovery(*this);
    return true;
}

void CVelmarkApp::OnAppAbout() {
    CAboutDlg dialog;
    dialog.DoModal();
}
