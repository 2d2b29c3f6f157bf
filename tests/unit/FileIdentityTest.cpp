// A saved file stays the same file (hard links, a link to it, its owner), and only regular files are
// read or written: a pipe or a device is refused at once, with a message naming it.
#include "DiskLimits.h"
#include "DocumentFixture.h"
#include "ShellFixture.h"

#include "platform/RecoveryStore.h"
#include "resources/resource.h"

#include <QtTest/QTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {
struct stat StatOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// Recovery files of this session: a save leaves none behind.
QStringList SessionFiles() {
    return QDir(recovery::sessionFolder()).entryList({"*.recovery", "*.part"}, QDir::Files);
}
} // namespace

TEST_F(DocumentTest, SavingKeepsHardLinksAndALink) {
    const QString path = Write("page.htm", "old\n");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(Path("also.htm")).constData()),
              0);
    ASSERT_EQ(::symlink("page.htm", QFile::encodeName(Path("link.htm")).constData()), 0);
    const ino_t inode = StatOf(path).st_ino;

    Open(Path("link.htm"));
    view->SetSel(0, 0);
    QTest::keyClicks(view.get(), "new ");
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_EQ(Read(Path("also.htm")), "new old\n") << "the other name sees the new text";
    EXPECT_EQ(StatOf(path).st_ino, inode) << "the same file";
    EXPECT_EQ(StatOf(path).st_nlink, 2u);
    EXPECT_TRUE(QFileInfo(Path("link.htm")).isSymLink()) << "the link stays a link";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"also.htm", "link.htm", "page.htm"}));
    EXPECT_TRUE(SessionFiles().isEmpty()) << SessionFiles().join(" ").toStdString();

    // A longer text that the disk has no room for leaves the file, and its links, as they were.
    DocumentWithView page;
    ASSERT_TRUE(page.Open(path));
    page.view.ReplaceSel(CString(8000, 'x'), true);
    op.messages.clear();
    {
        FileSizeLimit full(4096);
        EXPECT_FALSE(page.doc.DoFileSave());
    }
    EXPECT_EQ(Read(Path("also.htm")), "new old\n");
    EXPECT_EQ(StatOf(path).st_ino, inode);
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_TRUE(op.messages[0].contains("too large")) << op.messages[0].toStdString();
    EXPECT_TRUE(page.doc.IsModified());
    EXPECT_TRUE(SessionFiles().isEmpty()) << "the safety copy goes once the file is whole again";
}

TEST_F(DocumentTest, AStateDiskWithNoRoomRefusesASaveIntoTheFileSayingWhy) {
    const QString path = Write("page.htm", "old\n");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(Path("also.htm")).constData()),
              0);
    Open(path);
    view->ReplaceSel("new ", true);
    // This session's folder is made afresh, in a recovery folder that exists, when the safety copy is
    // written, and no file there may grow.
    recovery::endSession();
    const QStringList folders = QDir(recovery::root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    op.messages.clear();
    {
        FileSizeLimit full(0);
        EXPECT_FALSE(doc.DoFileSave());
    }
    EXPECT_EQ(Read(Path("also.htm")), "old\n");
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_TRUE(op.messages[0].contains("No safety copy") && op.messages[0].contains("cannot be written: ") &&
                op.messages[0].contains(std::strerror(EFBIG)) && !op.messages[0].contains("cannot be made"))
        << op.messages[0].toStdString();
    EXPECT_EQ(QDir(recovery::root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), folders)
        << "no empty session folder is left behind";
}

TEST_F(DocumentTest, SavingKeepsAnotherUsersFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    struct Case {
        const char* name;
        bool bHardLink;
    };
    const Case cases[] = {{"a single name", false}, {"with a second name", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Write(QString("theirs-%1.htm").arg(c.bHardLink), "theirs\n");
        if (c.bHardLink)
            ::link(QFile::encodeName(path).constData(), QFile::encodeName(path + ".second").constData());
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 12345, 23456), 0);
        ::chmod(QFile::encodeName(path).constData(), 0640);
        DocumentWithView page;
        ASSERT_TRUE(page.Open(path));
        page.view.SetSel(0, 0);
        page.view.ReplaceSel("root's edit, ", true);
        ASSERT_TRUE(page.doc.DoFileSave());
        const struct stat st = StatOf(path);
        EXPECT_EQ(st.st_uid, 12345u);
        EXPECT_EQ(st.st_gid, 23456u);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(Read(path), "root's edit, theirs\n");
    }
}

TEST_F(DocumentTest, PipesAndDevicesAreRefusedAtOnce) {
    const QString pipe = Path("pipe.htm");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {pipe, QString("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        op.messages.clear();
        DocumentWithView page;
        EXPECT_FALSE(page.doc.OnOpenDocument(path)) << "neither waits for a writer nor reads without end";
        ASSERT_EQ(op.messages.size(), 1);
        EXPECT_TRUE(op.messages[0].contains(path) && op.messages[0].contains("not a regular file"))
            << op.messages[0].toStdString();
    }
    // Nor is a document saved into one.
    Open(Write("page.htm", "text"));
    op.messages.clear();
    op.saveAsPath = pipe;
    doc.OnCmdMsg(ID_FILE_SAVE_AS);
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_TRUE(op.messages[0].contains("not a regular file")) << op.messages[0].toStdString();
    EXPECT_EQ(doc.GetPathName(), Path("page.htm"));
}

TEST_F(ShellTest, APipeInTheRecentFileListIsRefusedAndLeavesIt) {
    const QString pipe = dir.filePath("pipe.htm");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    WriteProfileString("Recent File List", "File1", pipe.toStdString());
    Start();
    ASSERT_TRUE(Commands().RunCommand(ID_FILE_MRU_FILE1));
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_TRUE(op.messages[0].contains(pipe)) << op.messages[0].toStdString();
    EXPECT_TRUE(Frame().GetChildren().empty());
    EXPECT_EQ(GetProfileString("Recent File List", "File1"), "");
}
