// The profile file: defaults when it is missing or damaged, values shared between running instances.
#include "ScopedProfile.h"

#include "dialogs/UrlHistory.h"
#include "platform/NativePath.h"
#include "platform/Profile.h"
#include "platform/RecentFileList.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

class ProfileTest : public ::testing::Test {
protected:
    void WriteRaw(const QByteArray& bytes) {
        QFile file(profile::path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadRaw() {
        QFile file(profile::path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    ScopedProfile tempProfile;
};

TEST_F(ProfileTest, ValuesRoundTripWithTheirDefaults) {
    EXPECT_TRUE(profile::isReadable()) << "a missing file is a first run, not damage";
    EXPECT_EQ(GetProfileInt("Settings", "TabStops", 20), 20);
    EXPECT_EQ(GetProfileString("Font", "FaceName", "System"), "System");
    EXPECT_TRUE(WriteProfileInt("Settings", "TabStops", 32));
    EXPECT_TRUE(WriteProfileString("Misc", "Browser", "/usr/bin/web browser, new"));
    EXPECT_TRUE(WriteProfileString("Window size", "Rect", "-004 0011 0622 0411"));
    EXPECT_EQ(GetProfileInt("Settings", "TabStops", 20), 32);
    EXPECT_EQ(GetProfileString("Misc", "Browser"), "/usr/bin/web browser, new");
    EXPECT_EQ(GetProfileString("Window size", "Rect"), "-004 0011 0622 0411");
    EXPECT_EQ(GetProfileInt("Misc", "Browser", 7), 7) << "a text is no number";
}

TEST_F(ProfileTest, AnotherInstancesWriteIsSeen) {
    WriteProfileInt("Settings", "WordWrap", 0);
    // A second instance changes one digit at once: the file keeps its size and, often, its time stamp.
    const QByteArray ours = ReadRaw();
    WriteRaw(QByteArray(ours).replace("WordWrap=0", "WordWrap=1"));
    EXPECT_EQ(GetProfileInt("Settings", "WordWrap", 0), 1);
    // It rewrites the file behind this one's back.
    WriteRaw("[Settings]\nWordWrap=1\nTabStops=44\n");
    EXPECT_EQ(GetProfileInt("Settings", "WordWrap", 0), 1);
    EXPECT_EQ(GetProfileInt("Settings", "TabStops", 20), 44);
}

TEST_F(ProfileTest, DamagedFileGivesDefaultsAndIsLeftAlone) {
    const QByteArray damaged("[Settings]\nTabStops=30\n[Window size\nRect=0022 0011 0622 0411\n\x01\x02\xff");
    WriteRaw(damaged);
    EXPECT_FALSE(profile::isReadable());
    EXPECT_EQ(GetProfileInt("Settings", "TabStops", 20), 20);
    EXPECT_EQ(GetProfileString("Window size", "Rect"), "");
    EXPECT_FALSE(WriteProfileInt("Settings", "TabStops", 10));
    EXPECT_EQ(ReadRaw(), damaged) << "the user's file is not rewritten with the part that could be read";
}

TEST_F(ProfileTest, UnreadablePathGivesDefaults) {
    profile::setPath(tempProfile.Folder()); // a folder, not a file
    EXPECT_FALSE(profile::isReadable());
    EXPECT_EQ(GetProfileInt("Settings", "TabStops", 20), 20);
    EXPECT_FALSE(WriteProfileInt("Settings", "TabStops", 10));
}

TEST_F(ProfileTest, AByteOrderMarkIsAcceptedAndKept) {
    WriteRaw("\xEF\xBB\xBF[Misc]\r\nBrowser=firefox\r\n");
    EXPECT_TRUE(profile::isReadable());
    EXPECT_EQ(GetProfileString("Misc", "Browser"), "firefox");
    EXPECT_TRUE(WriteProfileInt("Settings", "TabStops", 32));
    EXPECT_TRUE(ReadRaw().startsWith("\xEF\xBB\xBF[")) << ReadRaw().left(20).toStdString();
    EXPECT_EQ(GetProfileString("Misc", "Browser"), "firefox");
    EXPECT_EQ(GetProfileInt("Settings", "TabStops", 20), 32);
}

// The opens of one file that inotify reports.
class OpenCounter {
public:
    explicit OpenCounter(const QString& path) : m_fd(::inotify_init1(IN_NONBLOCK)) {
        ::inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN);
    }
    ~OpenCounter() { ::close(m_fd); }
    int Take() {
        int n = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(m_fd, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + got;
                 p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
                ++n;
        return n;
    }

private:
    int m_fd;
};

TEST_F(ProfileTest, TheFileIsReadOncePerChange) {
    // A 10 MB line made every read slow while the file was read for each value.
    WriteRaw("[Misc]\nBrowser=firefox\nBig=" + QByteArray(10 << 20, 'x') + "\n[Settings]\nTabStops=32\n");
    // The file's time stamps may lag by a clock tick: a file changed just now is compared by its text
    // at each read for a moment, so the test lets that moment pass first.
    QThread::msleep(2100);
    OpenCounter opens(profile::path());
    EXPECT_EQ(GetProfileString("Misc", "Browser"), "firefox");
    EXPECT_GE(opens.Take(), 1) << "read once after the change";
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(GetProfileInt("Settings", "TabStops", 20), 32);
        EXPECT_EQ(GetProfileString("Misc", "Big").size(), 10u << 20);
    }
    EXPECT_EQ(opens.Take(), 0) << "not read again while it has not changed";
}

// What inotify reports of the file being written: a new one renamed into place, or a write to it.
class RewriteCounter {
public:
    explicit RewriteCounter(const QString& file)
        : m_fd(::inotify_init1(IN_NONBLOCK)), m_name(QFileInfo(file).fileName()) {
        ::inotify_add_watch(m_fd, QFile::encodeName(QFileInfo(file).absolutePath()).constData(),
                            IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~RewriteCounter() { ::close(m_fd); }
    int Take() {
        int n = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(m_fd, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + got;
                 p += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(p)->len)
                if (reinterpret_cast<inotify_event*>(p)->len > 0 &&
                    m_name == reinterpret_cast<inotify_event*>(p)->name)
                    ++n;
        return n;
    }

private:
    int m_fd;
    QString m_name;
};

TEST_F(ProfileTest, AnUpdateRewritesTheFileOnce) {
    // A full history of 100 took 100 rewrites of the file for one link; a value unchanged took one.
    WriteRaw("[Editing]\nURLNumber=100\n");
    for (int i = 0; i < 100; ++i)
        WriteProfileString("URLs", std::to_string(i), "u" + std::to_string(i));
    RewriteCounter rewrites(profile::path());
    WriteProfileString("Misc", "Browser", "lynx");
    const int nOneValue = rewrites.Take();
    ASSERT_GT(nOneValue, 0);
    AddUrlToHistory("new");
    EXPECT_EQ(rewrites.Take(), nOneValue);
    EXPECT_EQ(GetProfileString("URLs", "0"), "u1");
    EXPECT_EQ(GetProfileString("URLs", "99"), "new");
    EXPECT_TRUE(WriteProfileString("URLs", "99", "new"));
    EXPECT_EQ(rewrites.Take(), 0) << "the file holds that value already";
}

TEST_F(ProfileTest, ALockKeptByAnotherInstanceStopsTheUpdate) {
    WriteRaw("[Editing]\nURLNumber=10\n[URLs]\n0=theirs\n");
    QStringList reports;
    profile::setUnsavedReporter([&](const QString&, const QString& reason) { reports.append(reason); });
    {
        // Another instance holds the lock and does not let go within the wait.
        QLockFile theirs(profile::path() + ".update-lock");
        ASSERT_TRUE(theirs.tryLock(0));
        AddUrlToHistory("mine");
        EXPECT_EQ(GetProfileString("URLs", "1"), "mine") << "held for the session, not written";
        EXPECT_FALSE(WriteProfileString("Misc", "Browser", "lynx"));
        EXPECT_EQ(GetProfileString("Misc", "Browser"), "lynx") << "held for the session";
        EXPECT_EQ(ReadRaw(), "[Editing]\nURLNumber=10\n[URLs]\n0=theirs\n");
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].contains("locked")) << reports[0].toStdString();
    }
    AddUrlToHistory("yours");
    EXPECT_EQ(GetProfileString("URLs", "2"), "yours");
    EXPECT_TRUE(ReadRaw().contains("2=yours"));
    profile::setUnsavedReporter({});
}

// A rewrite that fails while this instance holds the lock is reported once the lock is free again, so
// that other instances do not wait on the message; the value holds for the session.
TEST_F(ProfileTest, AFailedWriteIsReportedAfterTheLockIsReleased) {
    WriteRaw("[Misc]\nBrowser=lynx\n");
    QStringList reports;
    bool bLockFree = false;
    profile::setUnsavedReporter([&](const QString&, const QString& reason) {
        reports.append(reason);
        QLockFile other(profile::path() + ".update-lock");
        bLockFree = other.tryLock(0);
    });
    const std::string value = "w3m";
    {
        CProfileUpdate update;
        WriteProfileString("Misc", "Browser", value);
        // No file can be opened, which stops the rewrite even for root.
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
        const int nFree = dup(0);
        close(nFree);
        rlimit none = before;
        none.rlim_cur = static_cast<rlim_t>(nFree);
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
        const bool bWritten = update.Commit();
        setrlimit(RLIMIT_NOFILE, &before);
        EXPECT_FALSE(bWritten);
        EXPECT_TRUE(reports.isEmpty()) << "not while the lock is held";
    }
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(bLockFree) << "reported while the lock was held";
    EXPECT_EQ(GetProfileString("Misc", "Browser"), value);
    profile::setUnsavedReporter({});
}

// A file name's bytes come back from the recent-file list as they were; a name in UTF-8 is written as
// it stands, as other instances read it.
TEST_F(ProfileTest, TheRecentFileListKeepsANamesBytes) {
    const QString plain = QString::fromUtf8("/tmp/nu/caf\xC3\xA9 100%.html");
    const QString bytes = PathFromNative("/tmp/nu/a\xff%b.html");
    CRecentFileList list(0, 4);
    list.Add(plain);
    list.Add(bytes);
    EXPECT_EQ(list.GetList(), QStringList({bytes, plain}));
    EXPECT_EQ(NativePath(list.GetList()[0]), QByteArray("/tmp/nu/a\xff%b.html"));
    EXPECT_EQ(GetProfileString(profile::kRecentFileSection, "File2"), plain.toStdString());
    EXPECT_EQ(GetProfileString(profile::kRecentFileSection, "File1"), "file:///tmp/nu/a%FF%25b.html");
}

TEST_F(ProfileTest, ALargeProfileIsReadOnceAndWrittenOncePerChange) {
    // 80 MB made every read and write of a value slow: the file was read again after each write.
    WriteRaw("[Misc]\nBig=" + QByteArray(8 << 20, 'x') + "\n[Settings]\nTabStops=32\n");
    EXPECT_EQ(GetProfileInt("Settings", "TabStops", 20), 32);
    QThread::msleep(50);
    OpenCounter opens(profile::path());
    EXPECT_TRUE(WriteProfileInt("Settings", "WordWrap", 1));
    opens.Take();
    QThread::msleep(50);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(GetProfileInt("Settings", "WordWrap", 0), 1);
        EXPECT_EQ(GetProfileInt("Settings", "TabStops", 20), 32);
    }
    EXPECT_EQ(opens.Take(), 0) << "its own write is not read back";
}
