#pragma once
// Access to the resource data compiled in from src/resources: JSON tables and the string table.
#include "platform/CString.h"

#include <QJsonDocument>
#include <QString>

// The parsed JSON resource at the given path below the resource folder ("fixedtags.json"); loaded once.
const QJsonDocument& LoadJsonResource(const QString& name);
// The string table entry nID ("" when there is none), as the UTF-8 bytes of the text.
// The table is the union of the files in strings/.
CString LoadString(UINT nID);
// The same entry as a QString, for the widgets.
QString LoadQString(UINT nID);
