// A document's file changed or deleted by another program: reported when its window is activated and
// before a save, with the choice of reloading it, keeping the document's text, or saving it elsewhere.
// Nothing overwrites a newer file without a word.
#include "DiskLimits.h"
#include "DocumentFixture.h"
#include "ShellFixture.h"

#include "platform/MDIChildWnd.h"
#include "resources/ids/Files.h"
#include "resources/resource.h"

#include <QtTest/QTest>

namespace {
using namespace IDD_FILE_CHANGED;

class OutsideChangeTest : public DocumentTest {
protected:
    // Opens page.htm holding "one\n" and types "mine " at its start.
    void OpenAndEdit() {
        page = Write("page.htm", "one\n");
        Open(page);
        view->SetSel(0, 0);
        QTest::keyClicks(view.get(), "mine ");
        op.messages.clear();
        op.dialogs.clear();
    }
    // Another program appends a line.
    void ChangeOutside(const QByteArray& bytes = "one\noutside\n") {
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString page;
};
} // namespace

TEST_F(OutsideChangeTest, ASaveAsksBeforeReplacingAChangedFile) {
    struct Case {
        const char* name;
        UINT button;
        std::deque<int> answers; // to the question whether reloading may lose the changes
        bool bSaved;
        QByteArray file;
        QByteArray text;
    };
    const Case cases[] = {
        {"keep mine: the save replaces the file", IDC_KEEP_MINE, {}, true, "mine one\n", "mine one\n"},
        {"reload, changes lost", IDC_RELOAD, {IDYES}, false, "one\noutside\n", "one\noutside\n"},
        {"reload refused: nothing happens", IDC_RELOAD, {IDNO}, false, "one\noutside\n", "mine one\n"},
        // Escape (no button) cancels the save: the other program's text stays.
        {"escape: no save", 0, {}, false, "one\noutside\n", "mine one\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAndEdit();
        ChangeOutside();
        op.dialogButtons.clear();
        if (c.button != 0)
            op.dialogButtons = {c.button};
        op.answers = c.answers;
        op.types.clear();
        EXPECT_EQ(doc.DoFileSave(), c.bSaved);
        EXPECT_EQ(op.dialogs, std::vector<UINT>{IDD_FILE_CHANGED::ID});
        EXPECT_EQ(op.messages.size(), c.answers.size());
        // The question whether reloading may lose the changes defaults to No.
        for (const UINT nType : op.types)
            EXPECT_EQ(nType, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
        EXPECT_EQ(Read(page), c.file);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(doc.IsModified(), c.text == "mine one\n" && !c.bSaved);
    }

    // Save As keeps both: the document goes to the new file, the changed one stays as it is.
    OpenAndEdit();
    ChangeOutside();
    op.dialogButtons = {IDC_SAVE_AS};
    op.saveAsPath = Path("mine.htm");
    EXPECT_TRUE(doc.DoFileSave());
    EXPECT_EQ(Read(Path("mine.htm")), "mine one\n");
    EXPECT_EQ(Read(page), "one\noutside\n");
    EXPECT_EQ(doc.GetPathName(), Path("mine.htm"));
}

// Enter never throws the user's edits away: with unsaved changes it presses Keep Mine, or Save As when
// the file cannot be written; only an unmodified document reloads on Enter.
TEST_F(OutsideChangeTest, EnterKeepsUnsavedChanges) {
    OpenAndEdit();
    ChangeOutside();
    doc.CheckFileOnDisk(false);
    ChangeOutside("one\nagain\n");
    {
        // A file the user may not write to: root may, and so it is asked for a user that is not root,
        // for whom the folder is open.
        QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ExeGroup | QFile::ExeOther);
        const ReadOnlyPath readOnly(page);
        const RealUserNotRoot notRoot;
        ASSERT_TRUE(notRoot.IsNotRoot());
        ASSERT_EQ(::access(QFile::encodeName(page).constData(), F_OK), 0);
        doc.CheckFileOnDisk(false);
    }
    doc.SetModifiedFlag(false);
    ChangeOutside("one\nthird\n");
    doc.CheckFileOnDisk(false);
    EXPECT_EQ(op.defaultButtons, (std::vector<UINT>{IDC_KEEP_MINE, IDC_SAVE_AS, IDC_RELOAD}));
}

TEST_F(OutsideChangeTest, ActivationReportsAChangeOnceAndOnlyARealOne) {
    OpenAndEdit();
    EXPECT_EQ(doc.CheckFileOnDisk(false), CDocument::DiskCheck::Proceed);
    // Touched, or written again with the same text: no change.
    {
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addSecs(-100), QFileDevice::FileModificationTime);
    }
    doc.CheckFileOnDisk(false);
    ChangeOutside("one\n");
    doc.CheckFileOnDisk(false);
    EXPECT_TRUE(op.dialogs.empty());

    // The same size and time stamp as before, other bytes: the text tells.
    const QDateTime stamp = QFileInfo(page).lastModified();
    ChangeOutside("two\n");
    {
        QFile file(page);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(stamp, QFileDevice::FileModificationTime);
    }
    doc.CheckFileOnDisk(false);
    EXPECT_EQ(op.dialogs.size(), 1u);
    // Kept: not asked again, and the next save replaces the file.
    doc.CheckFileOnDisk(false);
    EXPECT_TRUE(doc.DoFileSave());
    EXPECT_EQ(op.dialogs.size(), 1u);
    EXPECT_EQ(Read(page), "mine one\n");

    // An unmodified document reloads without the question about lost changes.
    ChangeOutside("three\n");
    op.dialogButtons = {IDC_RELOAD};
    doc.CheckFileOnDisk(false);
    EXPECT_EQ(Text(), "three\n");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(op.messages.isEmpty());
}

TEST_F(OutsideChangeTest, ADeletedFileIsReportedAndTheDocumentStaysModified) {
    OpenAndEdit();
    ASSERT_TRUE(doc.DoFileSave());
    ASSERT_FALSE(doc.IsModified());
    QFile::remove(page);
    doc.CheckFileOnDisk(false);
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_TRUE(op.messages[0].contains("page.htm") && op.messages[0].contains("deleted"))
        << op.messages[0].toStdString();
    EXPECT_TRUE(doc.IsModified()) << "closing asks to save it";
    doc.CheckFileOnDisk(false);
    EXPECT_EQ(op.messages.size(), 1) << "said once";
    EXPECT_TRUE(doc.DoFileSave());
    EXPECT_EQ(Read(page), "mine one\n");
    EXPECT_TRUE(op.dialogs.empty());
}

TEST_F(ShellTest, ActivatingAWindowLooksAtItsFile) {
    const QString a = WriteFile("a.htm", "A\n");
    const QString b = WriteFile("b.htm", "B\n");
    Start({a, b});
    std::vector<UINT> dialogs;
    op.onDialog = [&](CDialog& d) { dialogs.push_back(d.GetTemplateID()); };
    QFile file(a);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("more\n");
    file.close();
    Frame().ActivateChild(Frame().GetChildren().front());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs, std::vector<UINT>{IDD_FILE_CHANGED::ID});
}
