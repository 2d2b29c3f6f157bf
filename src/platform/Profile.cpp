#include "platform/Profile.h"

#include <QSettings>
#include <QStandardPaths>

namespace {
QString g_path;

QString defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/velmark.ini";
}

// A fresh QSettings for each access, so that a value written by another running instance is seen.
QString keyOf(const CString& section, const CString& key) {
    return QString::fromStdString(section) + '/' + QString::fromStdString(key);
}
} // namespace

namespace profile {
void setPath(const QString& path) { g_path = path; }
QString path() { return g_path.isEmpty() ? defaultPath() : g_path; }
bool isReadable() {
    QSettings settings(path(), QSettings::IniFormat);
    return settings.status() == QSettings::NoError;
}
} // namespace profile

int GetProfileInt(const CString& section, const CString& key, int nDefault) {
    QSettings settings(profile::path(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return nDefault;
    bool ok = false;
    const int value = settings.value(keyOf(section, key)).toString().trimmed().toInt(&ok);
    return ok ? value : nDefault;
}

CString GetProfileString(const CString& section, const CString& key, const CString& strDefault) {
    QSettings settings(profile::path(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return strDefault;
    const QVariant value = settings.value(keyOf(section, key));
    return value.isValid() ? value.toString().toStdString() : strDefault;
}

bool WriteProfileString(const CString& section, const CString& key, const CString& strValue) {
    QSettings settings(profile::path(), QSettings::IniFormat);
    settings.setValue(keyOf(section, key), QString::fromStdString(strValue));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool WriteProfileInt(const CString& section, const CString& key, int nValue) {
    return WriteProfileString(section, key, std::to_string(nValue));
}
