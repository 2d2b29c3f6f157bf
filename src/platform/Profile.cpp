#include "platform/Profile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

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
// QSettings keeps one copy of the file per process and reads the file again only when its size or
// time stamp has changed. Another instance may rewrite it with the same size within the resolution of
// the time stamp (a digit changed): the time stamp is then moved on by a millisecond, so that the new
// text is read, and so that a write here does not put back the old text around its own value.
struct SeenFile {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    QByteArray hash;
};
SeenFile g_seen;

QByteArray HashOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

void NoticeChanges(const QString& file, const QByteArray& bytes) {
    const QFileInfo info(file);
    if (g_seen.path != file || g_seen.hash == HashOf(bytes) || g_seen.size != info.size() ||
        g_seen.modified != info.lastModified())
        return;
    QFile handle(file);
    if (handle.open(QIODevice::ReadWrite))
        handle.setFileTime(info.lastModified().addMSecs(1), QFileDevice::FileModificationTime);
}

void Remember(const QString& file, const QByteArray& bytes) {
    const QFileInfo info(file);
    g_seen = SeenFile{file, info.size(), info.lastModified(), HashOf(bytes)};
}

// The file's bytes when it can be used: missing (a first run) or plainly an INI file.
std::optional<QByteArray> ReadUsable(const QString& file) {
    const QFileInfo info(file);
    if (!info.exists())
        return QByteArray();
    QFile handle(file);
    if (!info.isFile() || !handle.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = handle.readAll();
    if (!LooksLikeIni(bytes))
        return std::nullopt;
    return bytes;
}

QByteArray ReadAll(const QString& file) {
    QFile handle(file);
    return handle.open(QIODevice::ReadOnly) ? handle.readAll() : QByteArray();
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
    const std::optional<QByteArray> bytes = ReadUsable(path());
    if (!bytes)
        return false;
    NoticeChanges(path(), *bytes);
    QSettings settings(path(), QSettings::IniFormat);
    settings.childGroups(); // forces the read
    Remember(path(), *bytes);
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
    bool bOk = false;
    {
        QSettings settings(profile::path(), QSettings::IniFormat);
        settings.setValue(keyOf(section, key), QString::fromStdString(strValue));
        settings.sync();
        bOk = usable(settings);
    }
    Remember(profile::path(), ReadAll(profile::path()));
    return bOk;
}

bool DeleteProfileKey(const CString& section, const CString& key) {
    if (!profile::isReadable())
        return false;
    bool bOk = false;
    {
        QSettings settings(profile::path(), QSettings::IniFormat);
        settings.remove(keyOf(section, key));
        settings.sync();
        bOk = usable(settings);
    }
    Remember(profile::path(), ReadAll(profile::path()));
    return bOk;
}

bool WriteProfileInt(const CString& section, const CString& key, int nValue) {
    return WriteProfileString(section, key, std::to_string(nValue));
}
