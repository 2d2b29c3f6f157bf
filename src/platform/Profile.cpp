#include "platform/Profile.h"

#include "platform/FileStamp.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <optional>
#include <utility>

namespace {
QString g_path;

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

QString defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/velmark/velmark.ini";
}

QString keyOf(const CString& section, const CString& key) {
    return QString::fromStdString(section) + '/' + QString::fromStdString(key);
}

// QSettings reads what it can of a broken file and says nothing; a file that is not plainly an INI file
// (control bytes, text that is not UTF-8, a line that is neither a section, a key nor a comment) counts
// as damaged. A byte order mark in front is no damage.
bool LooksLikeIni(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes.startsWith(kUtf8Bom) ? bytes.mid(kUtf8Bom.size()) : bytes);
    if (decoder.hasError())
        return false;
    for (const QChar c : text)
        if (c.unicode() < 0x20 && c != '\n' && c != '\r' && c != '\t')
            return false;
    // Line by line, without a list of every line: the file may be large.
    for (QStringView rest(text); !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\n');
        const QStringView line = (end < 0 ? rest : rest.left(end)).trimmed();
        rest = end < 0 ? QStringView() : rest.mid(end + 1);
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#') || line.contains('='))
            continue;
        if (line.startsWith('[') && line.endsWith(']'))
            continue;
        return false;
    }
    return true;
}

// The file as last read: its values by "section/key".
struct Cache {
    QString path;
    FileStamp stamp;
    qint64 readAt = 0;
    quint64 hash = 0;
    bool bUsable = true;
    bool bBom = false;
    bool bParsed = false; // values hold the text of hash (a write here leaves them to be read again)
    QHash<QString, QString> values;
};
Cache g_cache;
bool g_bValid = false;

// Values this session wrote but could not save (no value: removed); they hold until the program ends.
QHash<QString, std::optional<QString>> g_unsaved;
QString g_unsavedPath;

std::function<void(const QString&, const QString&)> g_reporter;
QString g_reportedPath;
// The nesting of CProfileUpdate in this process (the outermost holds the lock across instances), and
// why a change made within it was not saved: the report waits until the lock is released, so that
// other instances are not kept waiting while the user reads it.
int g_nUpdates = 0;
QString g_deferredReason;

void ReportUnsaved(const QString& reason) {
    const QString file = profile::path();
    if (g_reportedPath == file)
        return;
    if (g_nUpdates > 0) {
        if (g_deferredReason.isEmpty())
            g_deferredReason = reason;
        return;
    }
    g_reportedPath = file;
    if (g_reporter)
        g_reporter(file, reason);
}

quint64 HashOf(const QByteArray& bytes) {
    CContentHash content;
    content.Add(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return content.Result();
}

// How long after a change the file's stamps may not yet show a further one: a clock tick on a file system
// that keeps time stamps finer than a millisecond, else kStampSettle, for the coarsest (whole seconds).
qint64 SettleOf(const FileStamp& stamp) {
    constexpr qint64 kNanosecondsPerMillisecond = 1'000'000;
    constexpr qint64 kFineSettle = 20 * kNanosecondsPerMillisecond;
    const bool bFine =
        stamp.modified % kNanosecondsPerMillisecond != 0 || stamp.changed % kNanosecondsPerMillisecond != 0;
    return bFine ? kFineSettle : kStampSettle;
}

// A change this process made and has not yet written: a value, a removed key (no value), or a whole
// section removed (bSection; removedKeys the keys it held).
struct Change {
    QString key;
    std::optional<QString> value;
    bool bSection = false;
    QStringList removedKeys;
};
std::vector<Change> g_pending;
// While the outermost update holds the lock nobody else writes the file: what was read as it was taken
// holds, with this process's own changes.
bool g_bHeld = false;
// The outermost update could not have the lock: nothing is written until it ends.
bool g_bRefused = false;

// QSettings keeps one copy of the file per process and reads it again only when its size or time stamp
// changed, the time stamp to the millisecond. Another instance may rewrite it with the same size within
// that millisecond (a digit changed): the time stamp is then moved on by a millisecond, so that QSettings
// reads the new text, and a write here does not put back the old text around its own value.
void MakeQSettingsSeeIt(const QString& file, const FileStamp& before, const FileStamp& now) {
    constexpr qint64 kNanosecondsPerMillisecond = 1'000'000;
    if (before.size != now.size ||
        before.modified / kNanosecondsPerMillisecond != now.modified / kNanosecondsPerMillisecond)
        return;
    QFile handle(file);
    if (handle.open(QIODevice::ReadWrite))
        handle.setFileTime(QFileInfo(file).lastModified().addMSecs(1), QFileDevice::FileModificationTime);
}

void Parse(const QString& file, const QByteArray& bytes) {
    g_cache.values.clear();
    g_cache.bBom = bytes.startsWith(kUtf8Bom);
    QSettings settings(file, QSettings::IniFormat);
    for (const QString& key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        // An unquoted value with commas in it reads back as a list; the program's values are plain texts.
        g_cache.values.insert(key, value.typeId() == QMetaType::QStringList ? value.toStringList().join(", ")
                                                                            : value.toString());
    }
}

// The profile as it is now: read again only when the file changed since it was last read.
const Cache& Current() {
    const QString file = profile::path();
    if (g_unsavedPath != file) {
        g_unsaved.clear();
        g_unsavedPath = file;
    }
    const bool bSameFile = g_bValid && g_cache.path == file;
    if (g_bHeld && bSameFile && g_cache.bParsed)
        return g_cache;
    FileStamp stamp = StampOf(file);
    if (bSameFile && g_cache.bParsed && g_cache.stamp.SameStat(stamp) &&
        stamp.changed < g_cache.readAt - SettleOf(stamp))
        return g_cache;
    const qint64 readAt = NowNanoseconds();
    QByteArray bytes;
    bool bUsable = true;
    if (stamp.bExists) {
        QFile handle(file);
        // Only a regular file is read: a pipe or a device could block or never end.
        if (!stamp.bRegular || !handle.open(QIODevice::ReadOnly))
            bUsable = false;
        else
            bytes = handle.readAll();
    }
    const quint64 hash = HashOf(bytes);
    if (bSameFile && g_cache.bParsed && hash == g_cache.hash && bUsable == g_cache.bUsable) {
        g_cache.stamp = stamp;
        g_cache.readAt = readAt;
        return g_cache;
    }
    bUsable = bUsable && LooksLikeIni(bytes);
    if (bUsable && bSameFile && stamp.bExists && hash != g_cache.hash) {
        MakeQSettingsSeeIt(file, g_cache.stamp, stamp);
        stamp = StampOf(file);
    }
    g_cache.path = file;
    g_cache.stamp = stamp;
    g_cache.readAt = readAt;
    g_cache.hash = hash;
    g_cache.bUsable = bUsable;
    g_cache.bParsed = true;
    g_bValid = true;
    if (bUsable)
        Parse(file, bytes);
    else
        g_cache.values.clear();
    return g_cache;
}

// Why the file cannot be written, as well as it can be told.
QString WriteFailureReason(const QString& file) {
    QFile handle(file);
    if (QFileInfo::exists(file) && !handle.open(QIODevice::Append))
        return handle.errorString();
    const QFileInfo folder(QFileInfo(file).absolutePath());
    if (!QFileInfo::exists(file) && folder.exists() && !folder.isWritable())
        return LoadQString(IDS_FOLDER_NOT_WRITABLE).arg(QDir::toNativeSeparators(folder.filePath()));
    return LoadQString(IDS_FILE_NOT_WRITTEN);
}

// QSettings writes the file without the byte order mark it may have begun with: it goes back in front.
bool KeepBom(const QString& file) {
    QFile handle(file);
    if (!handle.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = handle.readAll();
    handle.close();
    if (bytes.startsWith(kUtf8Bom))
        return true;
    QSaveFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(kUtf8Bom + bytes) == bytes.size() + kUtf8Bom.size() &&
           out.commit();
}

// The change into the cache, which then holds the file as it will be once written.
void Apply(Change& change) {
    if (!change.bSection) {
        if (change.value)
            g_cache.values.insert(change.key, *change.value);
        else
            g_cache.values.remove(change.key);
        return;
    }
    const QString prefix = change.key + '/';
    for (auto it = g_cache.values.begin(); it != g_cache.values.end();) {
        if (it.key().startsWith(prefix)) {
            change.removedKeys.append(it.key());
            it = g_cache.values.erase(it);
        } else {
            ++it;
        }
    }
}

// Changes that could not be written hold for the rest of the session.
void HoldUnsaved(const std::vector<Change>& changes, const QString& reason) {
    for (const Change& change : changes) {
        for (const QString& key : change.removedKeys)
            g_unsaved.insert(key, std::nullopt);
        if (!change.bSection)
            g_unsaved.insert(change.key, change.value);
    }
    ReportUnsaved(reason);
}

// Queues a change (a value, a key removed, a section removed) for the end of the outermost update;
// false when it cannot be saved.
bool Write(Change change) {
    CProfileUpdate update;
    if (g_bRefused) {
        HoldUnsaved({change}, LoadQString(IDS_PROFILE_LOCKED));
        return false;
    }
    // A damaged file is left as it is: start-up said that changes are not saved.
    const Cache& cache = Current();
    if (!cache.bUsable)
        return false;
    // A value the file holds already costs no rewrite of it.
    const auto known = cache.values.constFind(change.key);
    const bool bSame = !change.bSection && !g_unsaved.contains(change.key) &&
                       (change.value ? known != cache.values.constEnd() && *known == *change.value
                                     : known == cache.values.constEnd());
    if (bSame)
        return true;
    Apply(change);
    g_pending.push_back(std::move(change));
    return update.Commit();
}

// Writes the queued changes at once: one rewrite of the file however many values changed.
bool WritePending() {
    if (g_pending.empty())
        return true;
    const std::vector<Change> changes = std::move(g_pending);
    g_pending.clear();
    const QString file = profile::path();
    bool bOk = false;
    {
        QSettings settings(file, QSettings::IniFormat);
        for (const Change& change : changes) {
            if (change.value)
                settings.setValue(change.key, *change.value);
            else
                settings.remove(change.key);
        }
        settings.sync();
        bOk = settings.status() == QSettings::NoError;
    }
    if (bOk && g_cache.bBom)
        bOk = KeepBom(file);
    // The file as QSettings left it, so that a same-size rewrite by another instance is told from it.
    QFile written(file);
    g_cache.stamp = StampOf(file);
    g_cache.hash = HashOf(written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray());
    g_cache.readAt = NowNanoseconds();
    // Under the lock the cache holds what was written; without it another instance may have written too.
    g_cache.bParsed = bOk && g_bHeld;
    if (!bOk) {
        HoldUnsaved(changes, WriteFailureReason(file));
        return false;
    }
    for (const Change& change : changes) {
        if (change.bSection)
            g_unsaved.removeIf([&](const auto& entry) { return entry.key().startsWith(change.key + '/'); });
        g_unsaved.remove(change.key);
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
    return Current().bUsable;
}

bool isWritable() {
    const QFileInfo file(path());
    if (file.exists())
        return file.isWritable();
    // The folder is made at the first write if it is missing.
    QFileInfo folder(file.absolutePath());
    while (!folder.exists() && folder.absoluteFilePath() != folder.absolutePath())
        folder = QFileInfo(folder.absolutePath());
    return folder.isWritable();
}

QMap<QString, QMap<QString, QString>> allEntries() {
    QMap<QString, QMap<QString, QString>> entries;
    const Cache& cache = Current();
    if (!cache.bUsable)
        return entries;
    QHash<QString, QString> values = cache.values;
    for (auto it = g_unsaved.begin(); it != g_unsaved.end(); ++it) {
        if (it.value())
            values.insert(it.key(), *it.value());
        else
            values.remove(it.key());
    }
    for (auto it = values.begin(); it != values.end(); ++it) {
        const qsizetype slash = it.key().indexOf('/');
        if (slash >= 0)
            entries[it.key().left(slash)][it.key().mid(slash + 1)] = it.value();
        else
            entries["General"][it.key()] = it.value();
    }
    return entries;
}

QMap<QString, QString> entriesOf(const QString& section) {
    QMap<QString, QString> entries;
    const Cache& cache = Current();
    if (!cache.bUsable)
        return entries;
    const QString prefix = section + '/';
    for (auto it = cache.values.begin(); it != cache.values.end(); ++it)
        if (it.key().startsWith(prefix))
            entries.insert(it.key().mid(prefix.size()), it.value());
    for (auto it = g_unsaved.begin(); it != g_unsaved.end(); ++it) {
        if (!it.key().startsWith(prefix))
            continue;
        if (it.value())
            entries.insert(it.key().mid(prefix.size()), *it.value());
        else
            entries.remove(it.key().mid(prefix.size()));
    }
    return entries;
}

void setUnsavedReporter(std::function<void(const QString&, const QString&)> reporter) {
    g_reporter = std::move(reporter);
}

void checkWritable() {
    if (isReadable() && !isWritable())
        ReportUnsaved(WriteFailureReason(path()));
}
} // namespace profile

namespace {
// Tries for the lock every few milliseconds: QLockFile's own wait doubles its pauses, so that among many
// instances waiting at once one could try but a few times and run out of time while the lock is free
// again and again.
bool TakeLock(QLockFile& lock) {
    constexpr int kWaitMilliseconds = 5000;
    QElapsedTimer waited;
    waited.start();
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || waited.elapsed() >= kWaitMilliseconds)
            return false;
        QThread::msleep(2 + QRandomGenerator::global()->bounded(8));
    }
    return true;
}
} // namespace

CProfileUpdate::CProfileUpdate() : m_lock(profile::path() + ".update-lock"), m_bOuter(g_nUpdates++ == 0) {
    if (!m_bOuter)
        return;
    // The lock goes beside the profile, whose folder a first run may not have made yet.
    QDir().mkpath(QFileInfo(profile::path()).absolutePath());
    // A lock left by an instance that is gone is taken over; one held by a live instance is waited for.
    m_lock.setStaleLockTime(0);
    if (TakeLock(m_lock)) {
        Current();
        g_bHeld = true;
    } else {
        // A lock that cannot be made at all (a read-only folder) guards nothing, and the file cannot be
        // written there either; one that another instance keeps is not to be gone around.
        g_bRefused = m_lock.error() == QLockFile::LockFailedError;
    }
}

CProfileUpdate::~CProfileUpdate() {
    if (m_bOuter)
        Commit();
    --g_nUpdates;
    if (!m_bOuter)
        return;
    if (g_bHeld)
        m_lock.unlock();
    g_bHeld = false;
    g_bRefused = false;
    // Said only now that other instances can go on.
    if (!g_deferredReason.isEmpty())
        ReportUnsaved(std::exchange(g_deferredReason, QString()));
}

bool CProfileUpdate::IsHeld() const {
    return !g_bRefused;
}

bool CProfileUpdate::Commit() {
    return !m_bOuter || WritePending();
}

int GetProfileInt(const CString& section, const CString& key, int nDefault) {
    bool ok = false;
    const int value = QString::fromStdString(GetProfileString(section, key)).trimmed().toInt(&ok);
    return ok ? value : nDefault;
}

int GetProfileInt(const CString& section, const ProfileIntKey& key) {
    return std::clamp(GetProfileInt(section, key.pszKey, key.nDefault), key.nMin, key.nMax);
}

CString GetProfileString(const CString& section, const CString& key, const CString& strDefault) {
    const Cache& cache = Current();
    if (!cache.bUsable)
        return strDefault;
    const QString name = keyOf(section, key);
    if (const auto unsaved = g_unsaved.constFind(name); unsaved != g_unsaved.constEnd())
        return unsaved.value() ? unsaved.value()->toStdString() : strDefault;
    const auto value = cache.values.constFind(name);
    return value == cache.values.constEnd() ? strDefault : value->toStdString();
}

bool WriteProfileString(const CString& section, const CString& key, const CString& strValue) {
    return Write(Change{keyOf(section, key), QString::fromStdString(strValue), false, {}});
}

bool DeleteProfileKey(const CString& section, const CString& key) {
    return Write(Change{keyOf(section, key), std::nullopt, false, {}});
}

bool DeleteProfileSection(const CString& section) {
    return Write(Change{QString::fromStdString(section), std::nullopt, true, {}});
}

bool WriteProfileInt(const CString& section, const CString& key, int nValue) {
    return WriteProfileString(section, key, std::to_string(nValue));
}
