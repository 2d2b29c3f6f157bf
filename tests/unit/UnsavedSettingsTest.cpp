// Settings that cannot be saved: a read-only profile is read all the same, and what cannot be saved is
// said once, while the changed values hold for the session.
#include "DiskLimits.h"
#include "ShellFixture.h"

TEST_F(ShellTest, AReadOnlyProfileIsReadAndTheUnsavedSettingsAreSaidOnce) {
    QFile file(profilePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Misc]\nBrowser=my browser\n");
    file.close();
    ReadOnlyPath readOnly(profilePath);
    if (readOnly.IsWritable())
        GTEST_SKIP() << "cannot make a file read-only here";
    Start();
    ASSERT_EQ(op.messages.size(), 1) << op.messages.join("|").toStdString();
    EXPECT_TRUE(op.messages[0].contains(profilePath) && op.messages[0].contains("cannot save"))
        << op.messages[0].toStdString();
    EXPECT_EQ(GetProfileString("Misc", "Browser"), "my browser");
    // A change holds for the session without a second word, and the file stays as it was.
    EXPECT_FALSE(WriteProfileString("Misc", "Browser", "other"));
    EXPECT_EQ(GetProfileString("Misc", "Browser"), "other");
    EXPECT_EQ(op.messages.size(), 1);
    QFile check(profilePath);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "[Misc]\nBrowser=my browser\n");
}

TEST_F(ShellTest, SettingsThatCannotBeSavedAreSaidOnce) {
    Start();
    ASSERT_TRUE(op.messages.isEmpty());
    {
        FileSizeLimit full(64); // as on a full disk
        EXPECT_FALSE(WriteProfileString("Misc", "Browser", std::string(200, 'b')));
        EXPECT_FALSE(WriteProfileInt("Settings", "TabStops", 32));
    }
    ASSERT_EQ(op.messages.size(), 1) << op.messages.join("|").toStdString();
    EXPECT_TRUE(op.messages[0].contains(profilePath)) << op.messages[0].toStdString();
    EXPECT_EQ(GetProfileInt("Settings", "TabStops", 20), 32) << "the setting holds for the session";
}
