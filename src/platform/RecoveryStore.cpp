#include "platform/RecoveryStore.h"

#include "platform/FileIO.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr const char* kMagic = "velmark recovery 1 ";
constexpr const char* kSuffix = ".recovery";

QString g_root;
QString g_session;
std::unique_ptr<QLockFile> g_sessionLock;
int g_nNames = 0;

QString DefaultRoot() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + "/.local/state";
    return state + "/velmark/recovery";
}

void SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QJsonObject StampToJson(const FileStamp& stamp) {
    return {{"exists", stamp.bExists},
            {"size", QString::number(stamp.size)},
            {"modified", QString::number(stamp.modified)},
            {"changed", QString::number(stamp.changed)},
            {"device", QString::number(stamp.device)},
            {"inode", QString::number(stamp.inode)},
            {"hash", stamp.bHashed ? QJsonValue(QString::number(stamp.hash)) : QJsonValue()}};
}

FileStamp StampFromJson(const QJsonObject& json) {
    FileStamp stamp;
    stamp.bExists = json.value("exists").toBool();
    stamp.bRegular = stamp.bExists;
    stamp.size = json.value("size").toString().toLongLong();
    stamp.modified = json.value("modified").toString().toLongLong();
    stamp.changed = json.value("changed").toString().toLongLong();
    stamp.device = json.value("device").toString().toULongLong();
    stamp.inode = json.value("inode").toString().toULongLong();
    stamp.bHashed = json.value("hash").isString();
    stamp.hash = json.value("hash").toString().toULongLong();
    return stamp;
}

// The header of a recovery file and where its bytes begin; false when it is no recovery file.
bool ReadHeader(const QString& file, RecoveryHeader& header, qint64& nOffset) {
    QFile handle(file);
    if (!handle.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = handle.readLine(1 << 20);
    if (!line.startsWith(kMagic) || !line.endsWith('\n'))
        return false;
    const QJsonObject json = QJsonDocument::fromJson(line.mid(qsizetype(std::strlen(kMagic)))).object();
    header.kind = json.value("kind").toString();
    header.path = json.value("path").toString();
    header.title = json.value("title").toString();
    header.nDocType = static_cast<UINT>(json.value("docType").toInt());
    header.time = QDateTime::fromString(json.value("time").toString(), Qt::ISODateWithMs);
    header.temp = json.value("temp").toString();
    header.size = json.value("size").toString().toLongLong();
    header.file = StampFromJson(json.value("file").toObject());
    nOffset = line.size();
    return !header.kind.isEmpty();
}
} // namespace

namespace recovery {
void setRoot(const QString& folder) {
    g_root = folder;
}

QString root() {
    return g_root.isEmpty() ? DefaultRoot() : g_root;
}

QString sessionFolder() {
    if (!g_session.isEmpty() && QDir(g_session).exists())
        return g_session;
    const QString folder = root() + QString("/%1-%2")
                                        .arg(QCoreApplication::applicationPid())
                                        .arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
    if (!QDir().mkpath(folder))
        return {};
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto lock = std::make_unique<QLockFile>(folder + "/lock");
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return {};
    g_sessionLock = std::move(lock);
    g_session = folder;
    return g_session;
}

void endSession() {
    if (g_session.isEmpty())
        return;
    QDir folder(g_session);
    for (const QString& part : folder.entryList({"*.part"}, QDir::Files))
        folder.remove(part);
    const bool bEmpty = folder.entryList({QString("*") + kSuffix}, QDir::Files).isEmpty();
    g_sessionLock.reset();
    if (bEmpty) {
        folder.remove("lock");
        QDir().rmdir(g_session);
    }
    g_session.clear();
}

QString newName(const char* prefix) {
    return QString("%1%2").arg(prefix).arg(++g_nNames);
}

QString pathOf(const QString& name) {
    const QString folder = sessionFolder();
    return folder.isEmpty() ? QString() : folder + "/" + name + kSuffix;
}

QByteArray headerLine(const RecoveryHeader& header) {
    const QJsonObject json{{"kind", header.kind},
                           {"path", header.path},
                           {"title", header.title},
                           {"docType", static_cast<int>(header.nDocType)},
                           {"time", header.time.toString(Qt::ISODateWithMs)},
                           {"temp", header.temp},
                           {"size", QString::number(header.size)},
                           {"file", StampToJson(header.file)}};
    return kMagic + QJsonDocument(json).toJson(QJsonDocument::Compact) + "\n";
}

bool write(const QString& name, const RecoveryHeader& header, std::initializer_list<std::string_view> pieces,
           QString& reason) {
    const QString target = pathOf(name);
    if (target.isEmpty()) {
        reason = LoadQString(IDS_FOLDER_NOT_MADE).arg(root());
        return false;
    }
    const QString part = target.left(target.size() - qsizetype(std::strlen(kSuffix))) + ".part";
    const int fd =
        ::open(QFile::encodeName(part).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const QByteArray line = headerLine(header);
    bool bOk = WriteAll(fd, line.constData(), static_cast<std::size_t>(line.size()));
    for (const std::string_view piece : pieces)
        bOk = bOk && WriteAll(fd, piece.data(), piece.size());
    bOk = bOk && ::fsync(fd) == 0;
    if (!bOk)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    if (bOk && ::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        bOk = false;
    }
    if (!bOk) {
        QFile::remove(part);
        return false;
    }
    SyncFolder(sessionFolder());
    return true;
}

void remove(const QString& name) {
    if (!g_session.isEmpty())
        QFile::remove(g_session + "/" + name + kSuffix);
}
} // namespace recovery

bool CRecoveryEntry::Read(QByteArray& bytes) const {
    if (m_header.kind == "saving") {
        // Only a temporary file that was written to its end holds the whole new text.
        QFile temp(m_header.temp);
        if (temp.size() != m_header.size || !temp.open(QIODevice::ReadOnly))
            return false;
        bytes = temp.readAll();
        return bytes.size() == m_header.size;
    }
    QFile file(m_file);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(m_nOffset))
        return false;
    bytes = file.readAll();
    return true;
}

void CRecoveryEntry::Discard() const {
    if (m_header.kind == "saving" && !m_header.temp.isEmpty())
        QFile::remove(m_header.temp);
    QFile::remove(m_file);
}

CLeftovers::CLeftovers() {
    const QDir rootFolder(recovery::root());
    for (const QString& name : rootFolder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = rootFolder.filePath(name);
        if (folder == g_session)
            continue;
        // A folder whose lock is held belongs to an instance that is running.
        auto lock = std::make_unique<QLockFile>(folder + "/lock");
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue;
        QDir dir(folder);
        // A copy that was still being written when its session ended is incomplete.
        for (const QString& part : dir.entryList({"*.part"}, QDir::Files))
            dir.remove(part);
        for (const QString& file :
             dir.entryList({QString("*") + kSuffix}, QDir::Files, QDir::Time | QDir::Reversed)) {
            CRecoveryEntry entry;
            entry.m_file = dir.filePath(file);
            if (ReadHeader(entry.m_file, entry.m_header, entry.m_nOffset))
                m_entries.push_back(entry);
            else
                dir.remove(file);
        }
        m_folders.emplace_back(folder, std::move(lock));
    }
}

CLeftovers::~CLeftovers() {
    for (auto& [folder, lock] : m_folders) {
        const bool bEmpty = QDir(folder).entryList({QString("*") + kSuffix}, QDir::Files).isEmpty();
        lock->unlock();
        if (bEmpty)
            QDir().rmdir(folder);
    }
}
