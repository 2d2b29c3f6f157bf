#include "platform/Resources.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonObject>

const QJsonDocument& LoadJsonResource(const QString& name) {
    static QHash<QString, QJsonDocument> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        QFile file(":/" + name);
        QJsonDocument doc;
        if (file.open(QIODevice::ReadOnly)) {
            QJsonParseError error{};
            doc = QJsonDocument::fromJson(file.readAll(), &error);
            // Resource data is part of the program: a broken file is a build fault, caught by the tests.
            if (error.error != QJsonParseError::NoError)
                qWarning("resource %s: %s", qPrintable(name), qPrintable(error.errorString()));
        }
        it = cache.insert(name, doc);
    }
    return *it;
}

QString LoadQString(UINT nID) {
    // The string table is split by subject into the files of strings/; together they are one table.
    static const QJsonObject table = [] {
        QJsonObject all;
        for (const QString& file : QDir(":/strings").entryList({"*.json"}, QDir::Files, QDir::Name)) {
            const QJsonObject part = LoadJsonResource("strings/" + file).object();
            for (auto it = part.begin(); it != part.end(); ++it)
                all.insert(it.key(), it.value());
        }
        return all;
    }();
    return table.value(QString::number(nID)).toString();
}

CString LoadString(UINT nID) {
    return LoadQString(nID).toStdString();
}
