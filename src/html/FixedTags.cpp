/*
 * Turns fixedtags.json into a table on the first call, in the file's order; a missing closing text
 * becomes empty, which the element catalogue takes as no end tag written.
 */
#include "html/FixedTags.h"

#include "platform/Resources.h"

#include <QJsonArray>
#include <QJsonObject>

const std::vector<FixedTag>& FixedTags() {
    static const std::vector<FixedTag> table = [] {
        std::vector<FixedTag> rows;
        for (const QJsonValue& row : LoadJsonResource("fixedtags.json").array()) {
            const QJsonObject o = row.toObject();
            rows.push_back({static_cast<UINT>(o["command"].toInt()), o["open"].toString().toStdString(),
                            o["close"].toString().toStdString()});
        }
        return rows;
    }();
    return table;
}
