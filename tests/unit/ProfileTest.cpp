// The profile file: defaults when it is missing or damaged, values shared between running instances.
#include "ScopedProfile.h"

#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QThread>

#include <sys/inotify.h>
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
