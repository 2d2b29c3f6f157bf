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
constexpr int kUrlsEach = 25;

// A script that inserts kUrlsEach links, each to a URL of its own, into its own page.
QByteArray LinkScript(const QString& name) {
    QByteArray steps = "{\"open\": \"" + name.toUtf8() + ".htm\"}";
    for (int i = 0; i < kUrlsEach; ++i)
        steps +=
            QString(
                R"(, {"command": 32910, "dialogs": [{"dialog": 156, "do": [["set", 1036, "http://%1/%2"], ["ok"]]}]})")
                .arg(name)
                .arg(i)
                .toUtf8();
    steps += R"(, {"quit": true, "dialogs": [{"dialog": "message", "answer": "no"}]})";
    return "{\"steps\": [" + steps + "]}";
}
} // namespace

TEST(HistoryProcessesTest, TwoInstancesAddingUrlsLoseNone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString profilePath = dir.filePath("velmark.ini");
    QFile profileFile(profilePath);
    ASSERT_TRUE(profileFile.open(QIODevice::WriteOnly));
    profileFile.write("[Editing]\nURLNumber=100\nRelativePath=0\n");
    profileFile.close();
    const QStringList names{"one", "two"};
    std::vector<std::unique_ptr<ProgramRun>> runs;
    for (const QString& name : names) {
        QFile page(dir.filePath(name + ".htm"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        runs.push_back(std::make_unique<ProgramRun>(dir.path(), dir.filePath("state")));
    }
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
