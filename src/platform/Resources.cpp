#include "platform/Resources.h"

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

CString LoadString(UINT nID) {
    return LoadJsonResource("strings.json").object().value(QString::number(nID)).toString().toStdString();
}
