// Browser Test: the browser gets the document's path as one argument of its own, no shell between.
#include "DocumentFixture.h"
#include "resources/resource.h"

#include <QThread>
#include <QtTest/QTest>

namespace {

// A browser that writes the arguments it was started with, NUL-separated, to args.out beside it.
QString WriteRecordingBrowser(const QString& path) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The script writes to args.out.part and renames it at the end, so args.out appears only when
    // it is complete. RecordedArguments waits for the file to exist and could otherwise read half
    // a record.
    file.write("#!/bin/sh\n"
               "out=\"$(dirname \"$0\")/args.out\"\n"
               "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$out.part\"\n"
               "mv \"$out.part\" \"$out\"\n");
    file.close();
    // Without the execute permission the script could not be started as a program.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// The recorded arguments once the browser has run (it runs detached).
QStringList RecordedArguments(const QString& folder) {
    QFile file(folder + "/args.out");
    // Waits at most 500 times 20 ms, about ten seconds, for the detached script.
    for (int i = 0; i < 500 && !file.exists(); ++i)
        QThread::msleep(20);
    if (!file.open(QIODevice::ReadOnly))
        return {"<browser did not run>"};
    // A NUL follows every argument, so the split leaves an empty piece at the end: two arguments
    // give three pieces. Dropping the last one also turns an empty record into an empty list.
    QStringList args = QString::fromUtf8(file.readAll()).split(QChar(0));
    args.removeLast();
    return args;
}
} // namespace

TEST_F(DocumentTest, BrowserGetsThePathWholeWhateverItContains) {
    // The blank in the folder name makes the unquoted first case meaningful: cut at the blank, the
    // setting would name no program.
    QDir(dir.path()).mkdir("my browser");
    const QString browser = WriteRecordingBrowser(Path("my browser/run"));
    // A shell would split this name at the blank and the semicolon and would expand $(x), so it
    // arrives whole only if no shell reads it.
    const QString page = Write("a b;$(x)'.htm", "<P>");
    struct Case {
        const char* name;
        QString setting;
        QStringList arguments;
    };
    const Case cases[] = {
        {"the whole text names the program, blanks and all", browser, {page}},
        {"program and arguments, quoted", "\"" + browser + "\" --new-window", {"--new-window", page}},
        {"single quotes group as double quotes do",
         "'" + browser + "' --new-window 'a \"b\"'",
         {"--new-window", "a \"b\"", page}},
    };
    Open(page);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, RecordedArguments would find the previous case's file at once and return
        // its arguments.
        QFile::remove(Path("my browser/args.out"));
        WriteProfileString("Misc", "Browser", c.setting.toStdString());
        doc.OnCmdMsg(ID_BROWSER_TEST);
        EXPECT_TRUE(op.messages.isEmpty()) << op.messages.join("|").toStdString();
        // The program is expected without the quotes that grouped it in the setting.
        EXPECT_EQ(op.startedProgram, browser);
        EXPECT_EQ(RecordedArguments(Path("my browser")), c.arguments);
    }
}

TEST_F(DocumentTest, BrowserTestMessages) {
    struct Case {
        const char* name;
        bool bSaved;
        CString browser;
        QString message;
        bool bStarts;
        int startAnswer = -1; // the operator's, for a program that must not really run
    };
    // An empty setting and one of blanks differ: the first falls back to the desktop's opener,
    // while the second starts nothing and reports that the browser cannot be executed.
    const Case cases[] = {
        {"new document, even with no browser", false, "", "Please save your document before viewing.", false},
        {"new document with a browser", false, "/bin/true", "Please save your document before viewing.",
         false},
        // Without a browser the desktop's opener is asked; the message comes only when it fails too.
        {"no browser, no desktop opener", true, "", "You must specify a browser name using the preferences.",
         true, 0},
        {"missing program", true, "/no/such/browser", "Cannot execute browser.", true},
        {"not a program", true, "\"/etc/hostname\"", "Cannot execute browser.", true},
        {"only blanks", true, "   ", "Cannot execute browser.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh document for each case keeps the saved state of one from reaching the next.
        DocumentWithView page;
        if (c.bSaved)
            ASSERT_TRUE(page.doc.OnOpenDocument(Write("page.html", "x")));
        else
            page.doc.OnNewDocument();
        WriteProfileString("Misc", "Browser", c.browser);
        // The operator is shared by all cases, so its records are emptied before each command. The
        // count of file requests is not reset and has to stay 0 throughout.
        op.messages.clear();
        op.types.clear();
        op.startedProgram.clear();
        op.startAnswer = c.startAnswer;
        page.doc.OnCmdMsg(ID_BROWSER_TEST);
        // Comparing the whole list also catches a second message.
        EXPECT_EQ(op.messages, QStringList{c.message});
        EXPECT_EQ(op.types, std::vector<UINT>{MB_OK});
        EXPECT_EQ(!op.startedProgram.isEmpty(), c.bStarts);
        EXPECT_EQ(op.fileRequests, 0) << "no Save As dialog";
    }
}

// With no browser set, the desktop opens the saved document: xdg-open gets its path as one argument.
TEST_F(DocumentTest, NoBrowserSetOpensTheDocumentThroughTheDesktop) {
    const QString page = Write("my page.html", "<P>\n");
    Open(page);
    // The typed character goes in at the start and leaves the document modified, so the file's
    // content shows whether the command saved it.
    QTest::keyClicks(view.get(), "x");
    // The answer 1 reports a successful start without running xdg-open; 0 stands for a failed one.
    op.startAnswer = 1;
    doc.OnCmdMsg(ID_BROWSER_TEST);
    EXPECT_EQ(op.startedProgram, "xdg-open");
    EXPECT_EQ(op.startedArguments, QStringList{page});
    EXPECT_TRUE(op.messages.isEmpty()) << op.messages.join("|").toStdString();
    EXPECT_EQ(Read(page), "x<P>\n") << "saved first, as for a browser";
}

TEST_F(DocumentTest, ModifiedDocumentIsSavedBeforeTheBrowserStarts) {
    const QString browser = WriteRecordingBrowser(Path("browser"));
    const QString page = Write("page.html", "<P>\r\n");
    Open(page);
    // Position 3 is just after "<P>", so "Hi" lands before the line end, and the CR LF has to
    // survive the save.
    view->SetSel(3, 3);
    QTest::keyClicks(view.get(), "Hi");
    ASSERT_TRUE(doc.IsModified());
    WriteProfileString("Misc", "Browser", browser.toStdString());
    doc.OnCmdMsg(ID_BROWSER_TEST);
    EXPECT_EQ(RecordedArguments(dir.path()), QStringList{page});
    EXPECT_EQ(Read(page), "<P>Hi\r\n");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(view->GetModify()) << "the save sets the edit control's modify flag";
    // SaveModified goes by the document's own state, which is unmodified here, and not by the edit
    // control's flag, which is still set.
    EXPECT_TRUE(doc.SaveModified());
    EXPECT_TRUE(op.messages.isEmpty()) << "closing does not ask to save";
}
