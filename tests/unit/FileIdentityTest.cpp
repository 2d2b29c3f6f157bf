// A saved file stays the same file (hard links, a link to it, its owner, its name's bytes, its extended
// attributes and access list), and only regular files are read or written: a pipe or a device is refused at
// once, with a message naming it.
#include "DiskLimits.h"
#include "DocumentFixture.h"
#include "ShellFixture.h"

#include "platform/NativePath.h"
#include "platform/RecoveryStore.h"
#include "resources/resource.h"

#include <QtTest/QTest>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {
// Follows symbolic links, so a link's path gives the inode of the file it leads to. A failed call
// is not reported: the result stays all zeros, which the checks on inode, owner or link count then
// show as a mismatch.
struct stat StatOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// Recovery files of this session: a save leaves none behind.
QStringList SessionFiles() {
    // Both patterns are listed so that a half-written file is noticed as well as a finished one. A
    // session folder that does not exist also gives an empty list.
    return QDir(recovery::sessionFolder()).entryList({"*.recovery", "*.part"}, QDir::Files);
}
} // namespace

// First a save that works, then one that runs out of room, on a file with two hard links and a
// symbolic link. Writing a new file and renaming it over page.htm would leave also.htm with the
// old text, so the save has to go into the existing file.
TEST_F(DocumentTest, SavingKeepsHardLinksAndALink) {
    const QString path = Write("page.htm", "old\n");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(Path("also.htm")).constData()),
              0);
    // The target is relative and is resolved from the link's own folder, not from the test's
    // working directory.
    ASSERT_EQ(::symlink("page.htm", QFile::encodeName(Path("link.htm")).constData()), 0);
    // Taken before the save, as the number to compare with afterwards.
    const ino_t inode = StatOf(path).st_ino;

    // Opened through the symbolic link, so the save must follow it to page.htm rather than replace
    // the link.
    Open(Path("link.htm"));
    view->SetSel(0, 0);
    QTest::keyClicks(view.get(), "new ");
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_EQ(Read(Path("also.htm")), "new old\n") << "the other name sees the new text";
    EXPECT_EQ(StatOf(path).st_ino, inode) << "the same file";
    EXPECT_EQ(StatOf(path).st_nlink, 2u);
    EXPECT_TRUE(QFileInfo(Path("link.htm")).isSymLink()) << "the link stays a link";
    // Hidden files are listed too, so a temporary file left beside the document would show up
    // whatever its name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"also.htm", "link.htm", "page.htm"}));
    EXPECT_TRUE(SessionFiles().isEmpty()) << SessionFiles().join(" ").toStdString();

    // A longer text that the disk has no room for leaves the file, and its links, as they were.
    DocumentWithView page;
    // A second document on the same file, opened by its real name after the first save, so it
    // starts from "new old\n".
    ASSERT_TRUE(page.Open(path));
    page.view.ReplaceSel(CString(8000, 'x'), true);
    op.messages.clear();
    {
        // The 8 bytes already in the file fit under 4096 and the 8000 typed ones do not, so
        // writing the new text is what fails. The inner block lifts the limit before the checks.
        FileSizeLimit full(4096);
        EXPECT_FALSE(page.doc.DoFileSave());
    }
    // Read by the second name: the failed save must have put the old text back into the shared
    // file, not left it cut off at the limit.
    EXPECT_EQ(Read(Path("also.htm")), "new old\n");
    EXPECT_EQ(StatOf(path).st_ino, inode);
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_TRUE(op.messages[0].contains("too large")) << op.messages[0].toStdString();
    // Still marked as changed, so the text that did not reach the disk is not taken for saved.
    EXPECT_TRUE(page.doc.IsModified());
    EXPECT_TRUE(SessionFiles().isEmpty()) << "the safety copy goes once the file is whole again";
}

// Here the safety copy itself cannot be written, and the save must stop before it touches the
// file.
TEST_F(DocumentTest, AStateDiskWithNoRoomRefusesASaveIntoTheFileSayingWhy) {
    const QString path = Write("page.htm", "old\n");
    // The second name makes the save write into the existing file, which is the kind of save that
    // needs a safety copy.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(Path("also.htm")).constData()),
              0);
    Open(path);
    view->ReplaceSel("new ", true);
    // This session's folder is made afresh, in a recovery folder that exists, when the safety copy is
    // written, and no file there may grow.
    recovery::endSession();
    // Listed after the session has ended and before the save, so a folder that the save makes and
    // leaves would be an extra name in the last check.
    const QStringList folders = QDir(recovery::root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    op.messages.clear();
    {
        // With a limit of 0 a folder and an empty file can still be made, but not one byte
        // written. This separates "cannot be written" from "cannot be made" in the message checked
        // below.
        FileSizeLimit full(0);
        EXPECT_FALSE(doc.DoFileSave());
    }
    EXPECT_EQ(Read(Path("also.htm")), "old\n");
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(op.messages.size(), 1);
    // The system's own text for EFBIG must be part of the message, so the user learns the cause
    // and not only that the save failed.
    EXPECT_TRUE(op.messages[0].contains("No safety copy") && op.messages[0].contains("cannot be written: ") &&
                op.messages[0].contains(std::strerror(EFBIG)) && !op.messages[0].contains("cannot be made"))
        << op.messages[0].toStdString();
    EXPECT_EQ(QDir(recovery::root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), folders)
        << "no empty session folder is left behind";
}

// Root edits a file owned by someone else. A file that root newly creates would belong to root, so
// owner, group and mode must come through the save whichever way it is written.
TEST_F(DocumentTest, SavingKeepsAnotherUsersFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    struct Case {
        const char* name;
        bool bHardLink;
    };
    // The two rows cover a file with one link and a file with two, since a second name changes how
    // a file can be saved.
    const Case cases[] = {{"a single name", false}, {"with a second name", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag becomes part of the name, theirs-0.htm and theirs-1.htm, so the rounds do not
        // share a file.
        const QString path = Write(QString("theirs-%1.htm").arg(c.bHardLink), "theirs\n");
        if (c.bHardLink)
            ::link(QFile::encodeName(path).constData(), QFile::encodeName(path + ".second").constData());
        // The numbers need not belong to real accounts; the file system stores them as given.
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
        // The mask drops the file type bits and keeps the permissions with the set-id and sticky
        // bits, so 0640 can be compared directly.
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(Read(path), "root's edit, theirs\n");
    }
}

// Opening a pipe for reading normally waits until someone writes to it, and /dev/zero has no end.
// If the file's type were not checked first, this test would hang rather than fail.
TEST_F(DocumentTest, PipesAndDevicesAreRefusedAtOnce) {
    const QString pipe = Path("pipe.htm");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {pipe, QString("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        op.messages.clear();
        DocumentWithView page;
        EXPECT_FALSE(page.doc.OnOpenDocument(path)) << "neither waits for a writer nor reads without end";
        // Exactly one message: the refusal is reported once, and messages[0] below exists.
        ASSERT_EQ(op.messages.size(), 1);
        EXPECT_TRUE(op.messages[0].contains(path) && op.messages[0].contains("not a regular file"))
            << op.messages[0].toStdString();
    }
    // Nor is a document saved into one.
    Open(Write("page.htm", "text"));
    op.messages.clear();
    // The path the fixture gives as the answer when Save As asks for a name.
    op.saveAsPath = pipe;
    doc.OnCmdMsg(ID_FILE_SAVE_AS);
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_TRUE(op.messages[0].contains("not a regular file")) << op.messages[0].toStdString();
    // A refused Save As must not move the document to the new name, or the next plain save would
    // aim at the pipe.
    EXPECT_EQ(doc.GetPathName(), Path("page.htm"));
}

TEST_F(ShellTest, APipeInTheRecentFileListIsRefusedAndLeavesIt) {
    const QString pipe = dir.filePath("pipe.htm");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Written before Start, so the shell comes up with the pipe already in its list.
    WriteProfileString("Recent File List", "File1", pipe.toStdString());
    Start();
    // True means that the command was carried out, not that a file was opened; the checks below
    // show that no window came of it.
    ASSERT_TRUE(Commands().RunCommand(ID_FILE_MRU_FILE1));
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_TRUE(op.messages[0].contains(pipe)) << op.messages[0].toStdString();
    EXPECT_TRUE(Frame().GetChildren().empty());
    EXPECT_EQ(GetProfileString("Recent File List", "File1"), "");
}

namespace {
QByteArray Native(const QString& path) {
    return NativePath(path);
}

// The names in a folder as the file system holds them, hidden ones too.
QList<QByteArray> NamesIn(const QString& folder) {
    QList<QByteArray> names;
    if (DIR* d = ::opendir(Native(folder).constData())) {
        // Each name is copied into a QByteArray at once, since the next readdir may overwrite the
        // entry.
        while (const dirent* entry = ::readdir(d))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.append(entry->d_name);
        ::closedir(d);
    }
    // readdir promises no order, and callers compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

// Saves onto links whose final file does not exist. The text must arrive at the end of the chain
// with every link left in place, and a chain without an end must be refused.
TEST_F(DocumentTest, SaveAsOntoADanglingLinkWritesItsTarget) {
    struct Case {
        const char* name;
        const char* link;
        QList<QPair<const char*, const char*>> links; // name, what it points to
        const char* target;
    };
    const Case cases[] = {
        {"to a file not made yet", "link.htm", {{"link.htm", "sub/new.htm"}}, "sub/new.htm"},
        {"through a second link",
         "first.htm",
         {{"first.htm", "second.htm"}, {"second.htm", "sub/far.htm"}},
         "sub/far.htm"},
    };
    // Only the files are missing; the folder the links lead into has to exist for the save to
    // succeed.
    QDir(dir.path()).mkdir("sub");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [name, to] : c.links)
            ASSERT_EQ(::symlink(to, Native(Path(name)).constData()), 0);
        DocumentWithView page;
        ASSERT_TRUE(page.Open(Write("page.htm", "text\n")));
        op.saveAsPath = Path(c.link);
        page.doc.OnCmdMsg(ID_FILE_SAVE_AS);
        EXPECT_EQ(Read(Path(c.target)), "text\n");
        // symLinkTarget follows a single step and returns an absolute path, so in the second case
        // first.htm is compared with second.htm, not with sub/far.htm.
        for (const auto& [name, to] : c.links)
            EXPECT_EQ(QFileInfo(Path(name)).symLinkTarget(), QFileInfo(Path(to)).absoluteFilePath())
                << "still a link";
        EXPECT_FALSE(page.doc.IsModified());
    }
    // A loop of links names no file: the save is refused, and nothing changes.
    ASSERT_EQ(::symlink("loop.htm", Native(Path("loop.htm")).constData()), 0);
    DocumentWithView page;
    // Uses the page.htm that the rounds above wrote.
    ASSERT_TRUE(page.Open(Path("page.htm")));
    op.messages.clear();
    op.saveAsPath = Path("loop.htm");
    page.doc.OnCmdMsg(ID_FILE_SAVE_AS);
    ASSERT_EQ(op.messages.size(), 1);
    // Part of the system's text for a path with too many levels of links, which is how a link to
    // itself is reported.
    EXPECT_TRUE(op.messages[0].contains("symbolic links")) << op.messages[0].toStdString();
    EXPECT_TRUE(QFileInfo(Path("loop.htm")).isSymLink());
}

TEST_F(DocumentTest, AFileNameThatIsNotUtf8OpensAndSaves) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Different ways to be invalid: E9 and the last C3 lack the bytes that should follow, FF can
    // begin no character, C0 AF is a two-byte form of "/" that a lax decoder would turn into a
    // separator, and ED A0 80 encodes a surrogate. One literal is split in two because "\xAFb"
    // would read the b as another hex digit.
    const Case cases[] = {
        {"Latin-1", "caf\xE9.htm"},
        {"bytes that begin no character", "\xFF\xFE\x80.htm"},
        {"an overlong slash and a surrogate", "a\xC0\xAF"
                                              "b\xED\xA0\x80.htm"},
        {"cut short after valid UTF-8", "\xC3\xA9t\xC3.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put together as bytes, so the expected name never passes through the conversion under
        // test.
        const QByteArray nativePath = Native(dir.path()) + "/" + c.bytes;
        EXPECT_EQ(Native(PathFromNative(nativePath)), nativePath) << "the bytes come back as they were";
        const int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "old\n", 4), 4);
        ::close(fd);

        DocumentWithView page;
        ASSERT_TRUE(page.Open(PathFromNative(nativePath))) << op.messages.join("|").toStdString();
        page.view.SetSel(0, 0);
        page.view.ReplaceSel("new ", true);
        ASSERT_TRUE(page.doc.DoFileSave()) << op.messages.join("|").toStdString();
        // Holds only because each round removes its file at the end; a name left over from the
        // round before would fail the comparison.
        EXPECT_EQ(NamesIn(dir.path()), QList<QByteArray>({c.bytes})) << "saved under its own name, no other";
        EXPECT_EQ(Read(page.doc.GetPathName()), "<unreadable>") << "Qt's own calls cannot reach it";
        QFile saved;
        const int readFd = ::open(nativePath.constData(), O_RDONLY);
        // Qt cannot open this name, so it is given a descriptor that is already open.
        // AutoCloseHandle makes the QFile close it.
        ASSERT_TRUE(saved.open(readFd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        EXPECT_EQ(saved.readAll(), "new old\n");
        ::unlink(nativePath.constData());
    }
    EXPECT_EQ(PathFromNative("caf\xC3\xA9"), QString::fromUtf8("caf\xC3\xA9")) << "valid UTF-8 as it stands";
}

TEST_F(DocumentTest, LongNamesSave) {
    // The temporary name beside the file is longer than the file's own: a name near the limit could
    // open but never save.
    QString cjk;
    // 80 characters of three UTF-8 bytes each are 240 bytes, 244 with ".htm". The name is short
    // when counted in characters and near the limit of 255 when counted in bytes.
    for (int i = 0; i < 80; ++i)
        cjk += QChar(0x6587 + i);
    // The first name is 251 + 4 = 255 bytes, the longest that common Linux file systems allow.
    const QString names[] = {QString(251, 'n') + ".htm", cjk + ".htm"};
    for (const QString& name : names) {
        SCOPED_TRACE(name.size());
        DocumentWithView page;
        ASSERT_TRUE(page.Open(Write(name, "old\n")));
        page.view.SetSel(0, 0);
        page.view.ReplaceSel("new ", true);
        ASSERT_TRUE(page.doc.DoFileSave()) << op.messages.join("|").toStdString();
        EXPECT_EQ(Read(Path(name)), "new old\n");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name})
            << "no file left beside it";
        EXPECT_TRUE(SessionFiles().isEmpty());
        QFile::remove(Path(name));
    }
}

// A file with a single name is replaced by rename, so its attributes and access list have to be
// carried over to the new file.
TEST_F(DocumentTest, SavingKeepsExtendedAttributesAndTheAccessList) {
    const QString path = Write("page.htm", "old\n");
    const QByteArray file = Native(path);
    // Four bytes are stored, without a closing zero. File systems that lack such attributes skip
    // the test rather than fail it.
    if (::setxattr(file.constData(), "user.origin", "mine", 4, 0) != 0)
        GTEST_SKIP() << "no extended attributes here";
    // An access list that lets another user (12345) write: user::rw-, user:12345:rw-, group::r--,
    // mask::rw-, other::r--, in the kernel's form.
    struct Entry {
        std::uint16_t tag, perm;
        std::uint32_t id;
    };
    const std::uint32_t version = 2;
    // ~0u stands in the entries that name no particular user; permission 6 is read and write, 4 is
    // read only.
    const Entry entries[] = {
        {0x01, 6, ~0u}, {0x02, 6, 12345}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 4, ~0u}};
    QByteArray acl(reinterpret_cast<const char*>(&version), sizeof version);
    acl += QByteArray(reinterpret_cast<const char*>(entries), sizeof entries);
    if (::setxattr(file.constData(), "system.posix_acl_access", acl.constData(),
                   static_cast<std::size_t>(acl.size()), 0) != 0)
        GTEST_SKIP() << "no access lists here";
    // Read after the access list is set, because the list changes the mode: the group bits then
    // show the mask.
    const mode_t mode = StatOf(path).st_mode & 07777;
    const ino_t inode = StatOf(path).st_ino;

    Open(path);
    view->SetSel(0, 0);
    view->ReplaceSel("new ", true);
    ASSERT_TRUE(doc.DoFileSave());
    EXPECT_EQ(Read(path), "new old\n");
    // The inode must differ here, unlike in the hard link test. If the file had been written in
    // place, the checks below would pass without anything having been copied.
    EXPECT_NE(StatOf(path).st_ino, inode) << "saved by rename";
    // Filled with zeros, so the four bytes read back end as a string for the comparison.
    char value[64] = {};
    EXPECT_EQ(::getxattr(file.constData(), "user.origin", value, sizeof value), 4);
    EXPECT_STREQ(value, "mine");
    QByteArray kept(256, '\0');
    // getxattr returns -1 on failure; max turns that into an empty array, which then fails the
    // comparison with acl instead of asking for a negative size.
    kept.resize(
        std::max<ssize_t>(::getxattr(file.constData(), "system.posix_acl_access", kept.data(), 256), 0));
    EXPECT_EQ(kept, acl) << "the other user may still write";
    EXPECT_EQ(StatOf(path).st_mode & 07777, mode);
}
