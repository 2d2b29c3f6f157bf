#include "platform/Profile.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>

namespace {
QString g_path;

QString defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/velmark/velmark.ini";
}

QString keyOf(const CString& section, const CString& key) {
    return QString::fromStdString(section) + '/' + QString::fromStdString(key);
}

// A fresh QSettings for each access, so that a value written by another running instance is seen.
// A file that exists but cannot be read or parsed is left alone: QSettings would otherwise rewrite it
// with only the part it understood.
bool usable(const QSettings& settings) {
    return settings.status() == QSettings::NoError;
}

// QSettings reads what it can of a broken file and says nothing; a file that is not plainly an INI file
// (control bytes, text that is not UTF-8, a line that is neither a section, a key nor a comment) counts
// as damaged.
bool LooksLikeIni(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 && c != '\n' && c != '\r' && c != '\t')
            return false;
    for (const QString& raw : text.split('\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#') || line.contains('='))
            continue;
        if (line.startsWith('[') && line.endsWith(']'))
            continue;
        return false;
    }
    return true;
}
} // namespace

namespace profile {
void setPath(const QString& path) {
    g_path = path;
}
QString path() {
    return g_path.isEmpty() ? defaultPath() : g_path;
}
bool isReadable() {
    const QFileInfo info(path());
    if (!info.exists())
        return true;
    QFile file(path());
    if (!info.isFile() || !file.open(QIODevice::ReadOnly) || !LooksLikeIni(file.readAll()))
        return false;
    QSettings settings(path(), QSettings::IniFormat);
    settings.childGroups(); // forces the read
    return usable(settings);
}

QMap<QString, QMap<QString, QString>> allEntries() {
    QMap<QString, QMap<QString, QString>> entries;
    if (!isReadable())
        return entries;
    QSettings settings(path(), QSettings::IniFormat);
    for (const QString& group : settings.childGroups()) {
        settings.beginGroup(group);
        for (const QString& key : settings.childKeys())
            entries[group][key] = settings.value(key).toString();
        settings.endGroup();
    }
    return entries;
}
} // namespace profile

int GetProfileInt(const CString& section, const CString& key, int nDefault) {
    bool ok = false;
    const int value = QString::fromStdString(GetProfileString(section, key)).trimmed().toInt(&ok);
    return ok ? value : nDefault;
}

CString GetProfileString(const CString& section, const CString& key, const CString& strDefault) {
    if (!profile::isReadable())
        return strDefault;
    QSettings settings(profile::path(), QSettings::IniFormat);
    const QVariant value = settings.value(keyOf(section, key));
    if (!value.isValid())
        return strDefault;
    // An unquoted value with commas in it reads back as a list; the program's values are plain texts.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(", ").toStdString();
    return value.toString().toStdString();
}

bool WriteProfileString(const CString& section, const CString& key, const CString& strValue) {
    if (!profile::isReadable())
        return false;
    QSettings settings(profile::path(), QSettings::IniFormat);
    settings.setValue(keyOf(section, key), QString::fromStdString(strValue));
    settings.sync();
    return usable(settings);
}

bool WriteProfileInt(const CString& section, const CString& key, int nValue) {
    return WriteProfileString(section, key, std::to_string(nValue));
}
