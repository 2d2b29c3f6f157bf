// Two running instances adding URLs to one profile at the same moment: every URL ends up in the history
// once, none is lost to the other instance's write.
#include "ProgramRun.h"
#include "ScopedProfile.h"

#include "platform/Profile.h"

#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {
// Two instances add 25 each, 50 in all, which stays below the 100 slots the test reads back, so a
// missing URL can't be put down to a full history.
constexpr int kUrlsEach = 25;

// A script that inserts nUrls links, each to a URL of its own, into its own page.
QByteArray LinkScript(const QString& name, int nUrls = kUrlsEach) {
    // The opening step has no comma before it and each later step begins with one, so the joined
    // list is valid JSON for any nUrls, including 0.
    QByteArray steps = "{\"open\": \"" + name.toUtf8() + ".htm\"}";
    for (int i = 0; i < nUrls; ++i)
        steps +=
            QString(
                R"(, {"command": 32910, "dialogs": [{"dialog": 156, "do": [["set", 1036, "http://%1/%2"], ["ok"]]}]})")
                .arg(name)
                .arg(i)
                .toUtf8();
    // The quit step comes last and answers the message with "no", so the script ends without
    // waiting for a person.
    steps += R"(, {"quit": true, "dialogs": [{"dialog": "message", "answer": "no"}]})";
    return "{\"steps\": [" + steps + "]}";
}
} // namespace

TEST(HistoryProcessesTest, TwoInstancesAddingUrlsLoseNone) {
    // Declared before the runs, so it is destroyed after them and the folder outlasts the
    // ProgramRun objects that use it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString profilePath = dir.filePath("velmark.ini");
    QFile profileFile(profilePath);
    ASSERT_TRUE(profileFile.open(QIODevice::WriteOnly));
    profileFile.write("[Editing]\nURLNumber=100\nRelativePath=0\n");
    // Closing flushes the buffered text, so the instances find the complete settings when they
    // start.
    profileFile.close();
    const QStringList names{"one", "two"};
    std::vector<std::unique_ptr<ProgramRun>> runs;
    for (const QString& name : names) {
        QFile page(dir.filePath(name + ".htm"));
        // Opening for writing is enough to create the empty page that the script opens; the file
        // closes at the end of each pass.
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        runs.push_back(std::make_unique<ProgramRun>(dir.path(), dir.filePath("state")));
    }
    // Both instances are started before either is waited for. Starting and finishing them in one
    // loop would run them one after the other, and their writes would never meet.
    for (size_t i = 0; i < runs.size(); ++i)
        runs[i]->Start(names[static_cast<qsizetype>(i)], LinkScript(names[static_cast<qsizetype>(i)]),
                       profilePath);
    for (auto& run : runs) {
        const ProgramResult result = run->Finish();
        EXPECT_EQ(result.nExit, 0) << result.err.toStdString();
    }

    ScopedProfile reader;
    profile::setPath(profilePath);
    QSet<QString> urls;
    // Used slots and distinct URLs are counted apart: a URL stored twice makes nSlots larger than
    // the set, while a lost one lowers both below 50.
    int nSlots = 0;
    for (int i = 0; i < 100; ++i) {
        const QString url = QString::fromStdString(GetProfileString("URLs", std::to_string(i)));
        if (url.isEmpty())
            continue;
        ++nSlots;
        urls.insert(url);
    }
    EXPECT_EQ(nSlots, 2 * kUrlsEach) << "each URL in one slot";
    EXPECT_EQ(urls.size(), 2 * kUrlsEach) << "no URL lost";
}

TEST(HistoryProcessesTest, FortyInstancesAddingToAFullHistoryLoseNone) {
    // Each addition to a full history moved every slot; with 40 instances the wait for the lock ran out
    // and an instance wrote over another's addition.
    constexpr int kInstances = 40;
    // 40 instances with 2 URLs each add 80, fewer than the 100 slots, so even a full history has
    // room for all the new ones once old entries give way.
    constexpr int kEach = 2;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString profilePath = dir.filePath("velmark.ini");
    QByteArray text = "[Editing]\nURLNumber=100\nRelativePath=0\n[URLs]\n";
    for (int i = 0; i < 100; ++i)
        text += QByteArray::number(i) + "=http://old/" + QByteArray::number(i) + "\n";
    QFile profileFile(profilePath);
    ASSERT_TRUE(profileFile.open(QIODevice::WriteOnly));
    profileFile.write(text);
    profileFile.close();
    std::vector<std::unique_ptr<ProgramRun>> runs;
    for (int i = 0; i < kInstances; ++i) {
        const QString name = QString("i%1").arg(i);
        QFile page(dir.filePath(name + ".htm"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        runs.push_back(std::make_unique<ProgramRun>(dir.path(), dir.filePath("state")));
        // Each instance starts as soon as it is set up, and the waiting is left to the loop below,
        // so that many of them can overlap.
        runs.back()->Start(name, LinkScript(name, kEach), profilePath);
    }
    for (auto& run : runs) {
        const ProgramResult result = run->Finish();
        EXPECT_EQ(result.nExit, 0) << result.err.toStdString();
    }

    ScopedProfile reader;
    profile::setPath(profilePath);
    QSet<QString> urls;
    for (int i = 0; i < 100; ++i)
        urls.insert(QString::fromStdString(GetProfileString("URLs", std::to_string(i))));
    for (int i = 0; i < kInstances; ++i)
        for (int j = 0; j < kEach; ++j)
            EXPECT_TRUE(urls.contains(QString("http://i%1/%2").arg(i).arg(j))) << i << "/" << j;
    // The 80 new URLs leave room for 20 old ones. A URL held in two slots would shrink the set
    // below 100.
    EXPECT_EQ(urls.size(), 100) << "every slot holds a URL of its own";
}
