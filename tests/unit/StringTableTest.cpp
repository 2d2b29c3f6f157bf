// The string table: one text per number across the files of strings/ (they are read as one table, so a
// number in two files would lose one text without a word), and a text for every string name code uses,
// each name with its own number.
#include "platform/Resources.h"
#include "resources/ids/Strings.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(StringTableTest, EveryNumberInOneFile) {
    QMap<QString, QString> fileOf;
    for (const QString& file : QDir(":/strings").entryList({"*.json"}, QDir::Files)) {
        const QJsonObject table = LoadJsonResource("strings/" + file).object();
        ASSERT_FALSE(table.isEmpty()) << file.toStdString();
        for (const QString& number : table.keys()) {
            EXPECT_FALSE(fileOf.contains(number))
                << number.toStdString() << " in " << fileOf.value(number).toStdString() << " and "
                << file.toStdString();
            fileOf.insert(number, file);
        }
    }
}

// The names are in ids/Strings.h and, for a family's own messages, in its ids/<Family>.h.
TEST(StringTableTest, EveryNamedNumberHasItsText) {
    static const QRegularExpression name(R"(constexpr UINT ((?:IDS|IDP|AFX_IDS)_\w+) = (\d+);)");
    QMap<UINT, QString> nameOf;
    for (const QString& file : QDir(":/ids").entryList({"*.h"}, QDir::Files)) {
        QFile header(":/ids/" + file);
        ASSERT_TRUE(header.open(QIODevice::ReadOnly));
        for (const QRegularExpressionMatch& match : name.globalMatch(QString::fromUtf8(header.readAll()))) {
            const UINT nID = match.captured(2).toUInt();
            SCOPED_TRACE((file + ": " + match.captured(1)).toStdString());
            EXPECT_FALSE(nameOf.contains(nID)) << "also " << nameOf.value(nID).toStdString();
            EXPECT_FALSE(LoadString(nID).empty());
            nameOf.insert(nID, match.captured(1));
        }
    }
    EXPECT_TRUE(nameOf.contains(IDS_MAX_TEXT_LENGTH));
}
