// The application's start, the routing of commands and the accelerators on the real main window.
#include "ShellFixture.h"

#include "app/CommandLine.h"
#include "editor/VelmarkView.h"
#include "platform/Dialog.h"
#include "platform/Document.h"
#include "platform/MDIChildWnd.h"
#include "platform/MenuData.h"
#include "platform/StatusBar.h"
#include "resources/ids/Common.h"
#include "resources/ids/Framework.h"
#include "resources/ids/Links.h"
#include "resources/resource.h"

#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMimeData>
#include <QToolBar>
#include <QUrl>
#include <QtTest/QTest>

namespace {
CVelmarkView* ActiveView(CMainFrame& frame) {
    CMDIChildWnd* child = frame.MDIGetActive();
    return child ? static_cast<CVelmarkView*>(child->GetView()) : nullptr;
}

QStringList TopLabels(const std::vector<MenuNode>& nodes) {
    QStringList labels;
    for (const MenuNode& node : nodes)
        labels.append(node.label);
    return labels;
}
} // namespace

TEST_F(ShellTest, NoDocumentShowsMenu128AndRoutesOnlyAppAndFrameCommands) {
    Start();
    EXPECT_TRUE(Frame().GetChildren().empty());
    EXPECT_EQ(Commands().GetMenu(), 128u);
    EXPECT_EQ(TopLabels(Commands().WalkMenuBar()), QStringList({"&File", "&View", "&Help"}));
    EXPECT_EQ(Frame().windowTitle(), "Velmark");

    // A view command has nobody to handle it: disabled, and choosing it does nothing.
    EXPECT_FALSE(Commands().QueryCommand(ID_BOLD).m_bEnabled);
    EXPECT_FALSE(Commands().RunCommand(ID_BOLD));
    // The frame's toggles are checked; the application's New makes a document of the chosen type.
    EXPECT_TRUE(Commands().QueryCommand(59392).m_bChecked);
    op.documentType = 1;
    EXPECT_TRUE(Commands().RunCommand(ID_FILE_NEW));
    EXPECT_EQ(op.listItems, QStringList({"HTML Document (.html)", "HTML Document (.htm)"}));
    ASSERT_EQ(Frame().GetChildren().size(), 1u);
    EXPECT_EQ(Commands().GetMenu(), 130u);
    EXPECT_EQ(Frame().windowTitle(), "Velmark - HTML1[*]");

    // Now the view takes the tag command.
    CVelmarkView* view = ActiveView(Frame());
    ASSERT_NE(view, nullptr);
    view->SetTextBytes("word");
    view->SetSel(0, 4);
    EXPECT_TRUE(Commands().QueryCommand(ID_BOLD).m_bEnabled);
    EXPECT_TRUE(Commands().RunCommand(ID_BOLD));
    EXPECT_EQ(view->GetTextBytes().toStdString(), "<B>word</B>");
    EXPECT_TRUE(Frame().isWindowModified());

    // Cancelling the type question makes nothing.
    op.documentType = -1;
    Commands().RunCommand(ID_FILE_NEW);
    EXPECT_EQ(Frame().GetChildren().size(), 1u);
}

// A new document's standard tags come with LF line ends unless the profile asks for CR LF; without the
// standard-tags question File New gives an empty document, not modified, whose Enter follows the choice.
TEST_F(ShellTest, NewDocumentsTakeTheLineEndAndStandardTagsChoices) {
    Start();
    std::vector<UINT> dialogs;
    op.onDialog = [&](CDialog& d) {
        dialogs.push_back(d.GetTemplateID());
        d.ClickButton(IDOK);
    };
    ASSERT_TRUE(Commands().RunCommand(ID_FILE_NEW));
    EXPECT_FALSE(dialogs.empty());
    QByteArray text = ActiveView(Frame())->GetTextBytes();
    EXPECT_TRUE(text.contains("<BODY>\n")) << text.toStdString();
    EXPECT_FALSE(text.contains('\r')) << text.toStdString();

    WriteProfileInt("Settings", "StandardTags", 0);
    WriteProfileString("Settings", "LineEnd", "CRLF");
    dialogs.clear();
    ASSERT_TRUE(Commands().RunCommand(ID_FILE_NEW));
    EXPECT_TRUE(dialogs.empty());
    CVelmarkView* view = ActiveView(Frame());
    EXPECT_TRUE(view->GetTextBytes().isEmpty());
    EXPECT_FALSE(view->GetDocument()->IsModified());
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(view->GetTextBytes(), "\r\n\r\n");
}

TEST_F(ShellTest, ViewComesBeforeDocumentFrameAndApp) {
    Start();
    Commands().RunCommand(ID_FILE_NEW);
    CMDIChildWnd* child = Frame().MDIGetActive();
    ASSERT_NE(child, nullptr);
    std::vector<CString> order;
    constexpr UINT nTest = 40000;
    const std::vector<std::pair<CCmdTarget*, CString>> targets = {{app.get(), "app"},
                                                                  {&Frame(), "frame"},
                                                                  {child, "child"},
                                                                  {child->GetDocument(), "doc"},
                                                                  {child->GetView(), "view"}};
    for (const auto& [target, name] : targets) {
        target->OnCommand(nTest, [&order, n = name] { order.push_back(n); });
        Commands().RunCommand(nTest);
    }
    EXPECT_EQ(order, (std::vector<CString>{"app", "frame", "child", "doc", "view"}));
    // An update handler that disables the command stops it.
    child->GetView()->OnUpdateCommand(nTest, [](CCmdUI& cmdUI) { cmdUI.Enable(false); });
    EXPECT_FALSE(Commands().RunCommand(nTest));
    EXPECT_EQ(order.size(), 5u);
}

// Every key of the accelerator table reaches its command while the editor has the focus, and the edit
// control's own binding of the key does nothing.
TEST_F(ShellTest, AcceleratorsReachTheirCommandsFromTheEditor) {
    Start();
    Commands().RunCommand(ID_FILE_NEW);
    CVelmarkView* view = ActiveView(Frame());
    ASSERT_NE(view, nullptr);
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    view->setFocus();

    std::vector<UINT> ran;
    for (const AcceleratorData& accel : LoadAcceleratorTable(128)) {
        view->OnCommand(accel.nCommand, [&ran, n = accel.nCommand] { ran.push_back(n); });
        view->OnUpdateCommand(accel.nCommand, [](CCmdUI& cmdUI) { cmdUI.Enable(); });
    }
    for (const AcceleratorData& accel : LoadAcceleratorTable(128)) {
        SCOPED_TRACE(accel.key.toStdString());
        view->SetTextBytes("line one\r\nline two");
        view->SetSel(2, 4);
        ran.clear();
        const QKeyCombination key = QKeySequence::fromString(accel.key, QKeySequence::PortableText)[0];
        QTest::keyClick(view, key.key(), key.keyboardModifiers());
        EXPECT_EQ(ran, std::vector<UINT>{accel.nCommand});
        EXPECT_EQ(view->GetTextBytes().toStdString(), "line one\r\nline two");
        int s = 0, e = 0;
        view->GetSel(s, e);
        EXPECT_EQ(std::make_pair(s, e), std::make_pair(2, 4)) << "Ctrl+A must not select everything";
    }
}

TEST_F(ShellTest, CommandLineOpensEachFileAndRunsOnAfterAFailure) {
    const QString spaced = WriteFile("my page.html", "<P>spaced</P>");
    const QString plain = WriteFile("plain.htm", "plain");
    // The shell split the unquoted path with its blank into two arguments.
    const QStringList split = spaced.split(' ');
    const CommandLine line =
        ParseCommandLine(QStringList{"--profile", "p.ini"} + split + QStringList{plain, "\"" + plain + "\""});
    EXPECT_EQ(line.profile, "p.ini");
    EXPECT_EQ(line.files, QStringList({spaced, plain, plain}));

    // A missing folder is an error; the run goes on with the next file.
    Start(QStringList{spaced, dir.filePath("gone/missing.html"), plain});
    const auto children = Frame().GetChildren();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->GetDocument()->GetPathName(), spaced);
    EXPECT_EQ(children[1]->GetTemplate().GetResourceID(), 130u) << ".htm opens as the .htm type";
    EXPECT_EQ(static_cast<CVelmarkView*>(children[0]->GetView())->GetTextBytes(), "<P>spaced</P>");
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_TRUE(op.messages[0].contains("missing.html")) << op.messages[0].toStdString();
    EXPECT_EQ(Commands().GetMenu(), 130u);
    // The recent-file list has both, newest first, in the File menu.
    const std::vector<MenuNode> menu = Commands().WalkMenuBar();
    QStringList labels;
    for (const MenuNode& node : menu.front().items)
        labels.append(node.label);
    EXPECT_TRUE(labels.contains("&1 " + plain));
    EXPECT_TRUE(labels.contains("&2 " + spaced));
}

// A file named on the command line that does not exist yet opens as a new empty document with its path;
// nothing is written until it is saved.
TEST_F(ShellTest, AMissingFileOnTheCommandLineIsANewDocument) {
    const QString path = dir.filePath("new page.htm");
    std::vector<UINT> dialogs;
    op.onDialog = [&](CDialog& d) { dialogs.push_back(d.GetTemplateID()); };
    Start(QStringList{path});
    ASSERT_EQ(Frame().GetChildren().size(), 1u);
    CMDIChildWnd* child = Frame().GetChildren().front();
    CDocument* pDoc = child->GetDocument();
    EXPECT_EQ(pDoc->GetPathName(), path);
    EXPECT_EQ(pDoc->GetTitle(), "new page.htm");
    EXPECT_EQ(child->GetTemplate().GetResourceID(), 130u);
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_TRUE(op.messages.isEmpty()) << op.messages.join("|").toStdString();
    EXPECT_TRUE(dialogs.empty()) << "no standard tags are asked for";
    EXPECT_FALSE(QFileInfo::exists(path));

    QTest::keyClicks(child->GetView(), "<P>");
    ASSERT_TRUE(pDoc->DoFileSave());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "<P>");
    EXPECT_TRUE(dialogs.empty()) << "the save asks nothing";
}

TEST_F(ShellTest, DroppedFilesOpen) {
    const QString path = WriteFile("dropped.html", "dropped");
    Start();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    Frame().OpenDroppedFiles(&mime);
    ASSERT_EQ(Frame().GetChildren().size(), 1u);
    EXPECT_EQ(Frame().GetChildren()[0]->GetDocument()->GetPathName(), path);
}

// A file that is open already comes to the front instead of opening in a second window, which would
// save over the first one's changes.
TEST_F(ShellTest, OpeningAnOpenFileActivatesItsWindow) {
    const QString path = WriteFile("page.html", "page");
    Start({path});
    Commands().RunCommand(ID_FILE_NEW);
    ASSERT_EQ(Frame().GetChildren().size(), 2u);
    ActiveView(Frame())->SetTextBytes("changed");
    for (const QString& again : {path, dir.filePath("./page.html")}) {
        Frame().ActivateChild(Frame().GetChildren()[1]);
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(again)});
        Frame().OpenDroppedFiles(&mime);
        ASSERT_EQ(Frame().GetChildren().size(), 2u);
        EXPECT_EQ(Frame().MDIGetActive(), Frame().GetChildren()[0]);
    }
}

TEST_F(ShellTest, AboutBox) {
    Start();
    QStringList texts;
    op.onDialog = [&texts](CDialog& dialog) {
        texts.append(dialog.GetDialogWindow()->windowTitle());
        texts.append(QString::fromStdString(dialog.GetDlgItem(2101)->GetWindowText()));
        auto* icon = qobject_cast<QLabel*>(dialog.GetDlgItem(2100)->GetWidget());
        texts.append(icon && !icon->pixmap().isNull() ? "icon" : "no icon");
        for (QLabel* label : dialog.GetDialogWindow()->findChildren<QLabel*>())
            if (label->text().startsWith("A text-based"))
                texts.append(label->text());
    };
    EXPECT_TRUE(Commands().RunCommand(57664));
    EXPECT_EQ(texts, QStringList({"About Velmark", QString("Velmark Version ") + VELMARK_VERSION, "icon",
                                  "A text-based HTML editor, supporting HTML2.0, HTML3.0 and "
                                  "Netscape/Microsoft Extensions"}));
}

// What the main window saves when it closes, the next start comes back in: its placement and the bars.
TEST_F(ShellTest, PlacementAndBarsComeBackAtTheNextStart) {
    struct Case {
        const char* name;
        bool bMaximized;
        UINT nHiddenBar;
    };
    for (const Case& c : {Case{"normal", false, 59392}, Case{"maximised", true, 59393}}) {
        SCOPED_TRACE(c.name);
        Start();
        Frame().setGeometry(40, 30, 600, 400);
        if (c.bMaximized)
            Frame().showMaximized();
        EXPECT_TRUE(Commands().RunCommand(c.nHiddenBar));
        EXPECT_TRUE(Commands().RunCommand(57665)); // Exit
        EXPECT_EQ(GetProfileString("Window size", "Rect"), "0040 0030 0640 0430");
        EXPECT_EQ(GetProfileInt("Window size", "maximized", -1), c.bMaximized ? 1 : 0);
        app.reset();

        Start();
        EXPECT_EQ(Frame().isMaximized(), c.bMaximized);
        EXPECT_EQ(Frame().normalGeometry(), QRect(40, 30, 600, 400));
        EXPECT_FALSE(Commands().QueryCommand(c.nHiddenBar).m_bChecked);
        for (UINT nOther : {59392u, 59393u})
            if (nOther != c.nHiddenBar) {
                EXPECT_TRUE(Commands().QueryCommand(nOther).m_bChecked);
            }
        // Put the bar back for the next case.
        Commands().RunCommand(c.nHiddenBar);
        Commands().RunCommand(57665);
        app.reset();
        QFile::remove(profilePath);
    }
}

TEST_F(ShellTest, WindowListAndHelpCommands) {
    Start();
    Commands().RunCommand(ID_FILE_NEW);
    Commands().RunCommand(ID_FILE_NEW);
    const std::vector<MenuNode> menu = Commands().WalkMenuBar();
    const MenuNode& window = menu[10];
    ASSERT_EQ(window.label, "&Window");
    ASSERT_EQ(window.items.size(), 6u);
    EXPECT_EQ(window.items[4].label, "&1 HTML1");
    EXPECT_FALSE(window.items[4].bChecked);
    EXPECT_TRUE(window.items[5].bChecked) << "the active window is checked";
    EXPECT_TRUE(Commands().RunCommand(window.items[4].nID));
    EXPECT_EQ(Frame().MDIGetActive(), Frame().GetChildren()[0]);

    Commands().RunCommand(57666);
    Commands().RunCommand(57667);
    Commands().RunCommand(57669);
    EXPECT_EQ(op.helpContexts, (std::vector<UINT>{0, 0x30000, 0x20000 + 129}));
    // Context help: the next command chosen shows its help instead of running.
    Commands().RunCommand(57668);
    EXPECT_EQ(Frame().GetStatusBar()->IdleMessage(), "Select an object on which to get Help");
    Commands().RunCommand(ID_FILE_NEW);
    EXPECT_EQ(Frame().GetChildren().size(), 2u);
    EXPECT_EQ(op.helpContexts.back(), 0x10000u + ID_FILE_NEW);
    EXPECT_EQ(Frame().GetStatusBar()->IdleMessage(), "For Help, press F1");
}

TEST_F(ShellTest, StatusBarAndToolbar) {
    Start();
    CStatusBar* bar = Frame().GetStatusBar();
    EXPECT_EQ(bar->IdleMessage(), "For Help, press F1");
    // Offscreen the platform does not tell the lock keys: the indicators stay empty.
    EXPECT_EQ(bar->IndicatorText(LockKey::Caps), "");
    EXPECT_EQ(bar->IndicatorText(LockKey::Scroll), "");
    QList<QAction*> buttons;
    for (QAction* action : Frame().GetToolBar()->actions())
        if (!action->isSeparator())
            buttons.append(action);
    ASSERT_EQ(buttons.size(), 13);
    EXPECT_EQ(buttons[0]->toolTip(), "New");
    EXPECT_EQ(buttons[0]->statusTip(), "Create a new document");
    EXPECT_FALSE(buttons[2]->isEnabled()) << "Save wants a document";
    EXPECT_FALSE(buttons[0]->icon().isNull());

    // An X11 key event tells the lock state from before it: after Caps Lock is pressed the lock is the
    // other way round; its release changes nothing.
    auto note = [](QEvent::Type type, int key, quint32 native) {
        NoteKeyEvent(QKeyEvent(type, key, Qt::NoModifier, 0, 0, native));
    };
    note(QEvent::KeyPress, Qt::Key_A, 0x02 | 0x10);
    EXPECT_EQ(LockKeyState(LockKey::Caps), true);
    EXPECT_EQ(LockKeyState(LockKey::Num), true);
    EXPECT_EQ(LockKeyState(LockKey::Scroll), std::nullopt) << "never known";
    note(QEvent::KeyPress, Qt::Key_CapsLock, 0x02 | 0x10);
    note(QEvent::KeyRelease, Qt::Key_CapsLock, 0x02 | 0x10);
    EXPECT_EQ(LockKeyState(LockKey::Caps), false);
    note(QEvent::KeyPress, Qt::Key_CapsLock, 0x10);
    EXPECT_EQ(LockKeyState(LockKey::Caps), true);
    note(QEvent::KeyPress, Qt::Key_NumLock, 0x02 | 0x10);
    EXPECT_EQ(LockKeyState(LockKey::Num), false);
    bar->UpdateIndicators();
    EXPECT_EQ(bar->IndicatorText(LockKey::Caps), "CAP");
    EXPECT_EQ(bar->IndicatorText(LockKey::Num), "");
    note(QEvent::KeyPress, Qt::Key_A, 0);

    // Hiding the status bar checks and unchecks its menu entry.
    EXPECT_TRUE(Commands().RunCommand(59393));
    EXPECT_TRUE(bar->isHidden());
    EXPECT_FALSE(Commands().QueryCommand(59393).m_bChecked);
}

TEST_F(ShellTest, SaveAsPutsTheNewNameAtTheTopOfTheRecentFiles) {
    const QString path = WriteFile("page.html", "page");
    Start({path});
    op.fileToOpen = dir.filePath("copy.html");
    Commands().RunCommand(57604);
    const QStringList recent = app->GetRecentFileList()->GetList();
    ASSERT_GE(recent.size(), 2);
    EXPECT_EQ(recent[0], QFileInfo(op.fileToOpen).absoluteFilePath());
    EXPECT_EQ(recent[1], QFileInfo(path).absoluteFilePath());
}

// File Open, Browse and Save As open where the user works: the active document's folder, and for a
// document never saved the folder of the last file opened or saved; never the folder the program was
// started from. File Open offers every HTML file first.
TEST_F(ShellTest, FilePickersOpenInTheDocumentsFolder) {
    ASSERT_TRUE(QDir(dir.path()).mkpath("site/pages"));
    const QString page = WriteFile("site/pages/page.html", "page");
    const QString pages = QFileInfo(page).absolutePath();
    Start();
    op.fileToOpen = page;
    ASSERT_TRUE(Commands().RunCommand(ID_FILE_OPEN));
    EXPECT_TRUE(
        op.lastFilter.startsWith("HTML files (*.html *.htm);;HTML Files (*.html);;HTML Files (*.htm);;"))
        << op.lastFilter.toStdString();
    op.fileToOpen.clear();
    ASSERT_TRUE(Commands().RunCommand(ID_FILE_OPEN));
    EXPECT_EQ(op.lastInitialPath, pages);

    op.onDialog = [](CDialog& dialog) {
        if (dialog.GetTemplateID() == IDD_HYPERTEXT_LINK::ID)
            dialog.ClickButton(IDC_BROWSE);
    };
    op.lastInitialPath.clear();
    ASSERT_TRUE(Commands().RunCommand(ID_HYPERTEXT_LINK));
    EXPECT_EQ(op.lastInitialPath, pages);

    // A new document, never saved: the folder of the file last opened, its own name in it.
    op.onDialog = nullptr;
    ASSERT_TRUE(Commands().RunCommand(ID_FILE_NEW));
    ASSERT_NE(ActiveView(Frame())->GetDocument()->GetPathName(), page);
    ASSERT_TRUE(Commands().RunCommand(ID_FILE_SAVE_AS));
    EXPECT_EQ(QFileInfo(op.lastInitialPath).absolutePath(), pages) << op.lastInitialPath.toStdString();
    EXPECT_TRUE(QFileInfo(op.lastInitialPath).fileName().startsWith("HTML"));
}

TEST(CommandLineOptions, HelpVersionAndUnknownOptionsAreAnsweredBeforeAnyWindow) {
    using Action = OptionCheck::Action;
    struct Row {
        QStringList arguments;
        Action action;
        QString contains;
    };
    const Row rows[] = {
        {{"--help"}, Action::Help, "--script FILE"},
        {{"a.html", "-h"}, Action::Help, "Usage: velmark"},
        {{"--version"}, Action::Version, QString("velmark ") + VELMARK_VERSION},
        {{"--frobnicate"}, Action::Error, "--frobnicate"},
        {{"-x", "a.html"}, Action::Error, "unknown option -x"},
        {{"--profile"}, Action::Error, "needs a value"},
        // The value of an option is not itself an option, and after "--" everything is a file.
        {{"--profile", "--help"}, Action::Run, ""},
        {{"--", "--help", "-x"}, Action::Run, ""},
        {{"--profile=p.ini", "-platform", "offscreen", "-reverse", "-", "a.html"}, Action::Run, ""},
    };
    for (const Row& row : rows) {
        const OptionCheck check = CheckOptions(row.arguments);
        EXPECT_EQ(check.action, row.action) << row.arguments.join(' ').toStdString();
        EXPECT_TRUE(check.text.contains(row.contains)) << check.text.toStdString();
    }
    // A file named like an option opens when it follows "--".
    EXPECT_EQ(ParseCommandLine({"--", "--help"}).files, QStringList{"--help"});
}
