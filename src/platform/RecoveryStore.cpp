#include "platform/RecoveryStore.h"

#include "platform/FileIO.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr const char* kMagic = "velmark recovery 1 ";
constexpr const char* kSuffix = ".recovery";
constexpr const char* kSetAside = "set-aside";
// What a file that cannot be moved aside is renamed to where it is: no name the scan takes.
constexpr const char* kUnused = ".unused";

QString g_root;
QString g_session;
std::unique_ptr<QLockFile> g_sessionLock;
int g_nNames = 0;

QString ErrnoText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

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

// The copies under way that this program names: a recovery file's name (letters and a number, see
// newName) with ".part", or with ".recovery.GENERATION.part" for a document's copy (RecoveryCopy).
void RemoveOwnParts(const QString& folder) {
    static const QRegularExpression own("^[a-z]+[0-9]+(\\.recovery\\.[0-9]+)?\\.part$");
    QDir dir(folder);
    for (const QString& part : dir.entryList({"*.part"}, QDir::Files | QDir::System | QDir::Hidden))
        if (own.match(part).hasMatch())
            dir.remove(part);
}

// Why nothing can be written into the folder: the system's reason for a small file that cannot be
// written there, empty when it can. The probe has the name of a copy under way, which the next start
// removes should this one end before it does.
QString WhyUnwritable(const QString& folder) {
    const QByteArray probe = QFile::encodeName(folder + "/probe0.part");
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return ErrnoText();
    const QByteArray bytes(4096, '\n');
    QString why;
    if (!WriteAll(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())) || ::fsync(fd) != 0)
        why = ErrnoText();
    ::close(fd);
    ::unlink(probe.constData());
    return why;
}

// A path as this program writes it in a header: absolute and normalised, so that it names the same file
// from any folder, and without a NUL, which would cut it short on its way to the system.
bool IsCleanAbsolute(const QString& path) {
    return !path.contains(QChar(0)) && QDir::isAbsolutePath(path) && QDir::cleanPath(path) == path;
}

// Opens a regular file for reading, without following a link or waiting for a writer (a pipe); false
// with reason when it is none or cannot be opened.
bool OpenRegular(const QString& path, QFile& file, qint64& size, QString& reason) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        reason = errno == ELOOP ? LoadQString(IDS_LINK_NOT_FILE) : ErrnoText();
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = S_ISDIR(st.st_mode) ? LoadQString(IDS_FOLDER_NOT_FILE) : LoadQString(IDS_NOT_REGULAR_FILE);
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        ::close(fd);
        return false;
    }
    size = st.st_size;
    return true;
}

// Reads nSize bytes from nOffset of a regular file; false with reason when they are not there.
bool ReadRegular(const QString& path, qint64 nOffset, qint64 nSize, QByteArray& bytes, QString& reason) {
    QFile file;
    qint64 nFileSize = 0;
    if (!OpenRegular(path, file, nFileSize, reason))
        return false;
    if (nFileSize != nOffset + nSize || !file.seek(nOffset)) {
        reason = LoadQString(IDS_RECOVERY_CHANGED);
        return false;
    }
    bytes = file.read(nSize);
    if (bytes.size() != nSize) {
        reason = file.errorString();
        return false;
    }
    return true;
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

// The header of a recovery file, where its bytes begin and how many follow; false with reason when it is
// no recovery file.
bool ReadHeader(const QString& file, RecoveryHeader& header, qint64& nOffset, qint64& nSize,
                QString& reason) {
    QFile handle;
    qint64 nFileSize = 0;
    if (!OpenRegular(file, handle, nFileSize, reason))
        return false;
    const QByteArray line = handle.readLine(1 << 20);
    const QJsonObject json = QJsonDocument::fromJson(line.mid(qsizetype(std::strlen(kMagic)))).object();
    header.kind = json.value("kind").toString();
    if (!line.startsWith(kMagic) || !line.endsWith('\n') ||
        (header.kind != "changes" && header.kind != "saving" && header.kind != "before")) {
        reason = LoadQString(IDS_RECOVERY_NOT_A_COPY);
        return false;
    }
    header.path = json.value("path").toString();
    header.title = json.value("title").toString();
    header.nDocType = static_cast<UINT>(json.value("docType").toInt());
    header.time = QDateTime::fromString(json.value("time").toString(), Qt::ISODateWithMs);
    header.temp = json.value("temp").toString();
    header.size = json.value("size").toString().toLongLong();
    header.file = StampFromJson(json.value("file").toObject());
    nOffset = line.size();
    nSize = nFileSize - nOffset;
    return true;
}

// Why the paths and the size a header gives cannot be taken; empty when they can. The bytes of a "saving"
// note are its temporary file's, which must be one that a save of its file makes.
QString HeaderFault(const RecoveryHeader& header, qint64 nSize) {
    for (const QString& path : {header.path, header.temp})
        if (!path.isEmpty() && !IsCleanAbsolute(path))
            return LoadQString(IDS_RECOVERY_BAD_PATH).arg(path);
    if (header.kind != "saving")
        return nSize > kMaxDocumentSize ? LoadQString(IDS_FILE_TOO_LARGE) : QString();
    if (!IsSaveTempOf(header.temp, header.path) || header.path.isEmpty())
        return LoadQString(IDS_RECOVERY_NOT_OURS).arg(header.temp);
    return header.size < 0 || header.size > kMaxDocumentSize ? LoadQString(IDS_FILE_TOO_LARGE) : QString();
}

// What lies at a path, not following a link: 0 when nothing does.
mode_t TypeAt(const QString& path, qint64& size) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    size = st.st_size;
    return st.st_mode & S_IFMT;
}

// Why what lies at a path, of a type other than a regular file's, cannot be read.
QString NotRegularReason(mode_t type) {
    return LoadQString(type == S_IFLNK   ? IDS_LINK_NOT_FILE
                       : type == S_IFDIR ? IDS_FOLDER_NOT_FILE
                                         : IDS_NOT_REGULAR_FILE);
}

// name in folder, or name.1, name.2 ... when something (a link too) has it.
QString FreeName(const QString& folder, const QString& name) {
    qint64 nSize = 0;
    QString target = folder + "/" + name;
    for (int n = 1; TypeAt(target, nSize) != 0; ++n)
        target = folder + "/" + name + QString(".%1").arg(n);
    return target;
}

bool RenameTo(const QString& from, const QString& to) {
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// The set-aside folder, made when missing; empty with why when it cannot be had. Only a folder of its
// own is taken: through a symbolic link the files would go wherever it points.
QString SetAsideFolder(QString& why) {
    const QString folder = recovery::setAsideFolder();
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
        why = ErrnoText();
        return {};
    }
    qint64 nSize = 0;
    if (TypeAt(folder, nSize) != S_IFDIR) {
        why = LoadQString(IDS_SET_ASIDE_NOT_FOLDER);
        return {};
    }
    return folder;
}

// Moves a file of a session's folder into the set-aside folder, or when it cannot go there, renames it
// where it is to a name the scan passes over; either way it is not offered again.
RecoverySetAside SetAsidePath(const QString& file, const QString& reason) {
    using Outcome = RecoverySetAside::Outcome;
    const QFileInfo info(file);
    QString why;
    const QString folder = SetAsideFolder(why);
    if (!folder.isEmpty()) {
        const QString target = FreeName(folder, info.dir().dirName() + "-" + info.fileName());
        if (RenameTo(file, target))
            return {target, reason, Outcome::Moved, {}};
        why = ErrnoText();
    }
    // The suffix takes the place of the scan's, so that the new name is never longer than one the
    // folder already holds.
    QString name = info.fileName();
    if (name.endsWith(kSuffix))
        name.chop(qsizetype(std::strlen(kSuffix)));
    const QString renamed = FreeName(info.path(), name + kUnused);
    if (RenameTo(file, renamed))
        return {renamed, reason, Outcome::RenamedInPlace, why};
    return {file, reason, Outcome::Kept, why + "; " + ErrnoText()};
}
// A save's note and safety copy as recovery files of this session.
class CRecoverySaveSafety final : public CSaveSafety {
public:
    QString NoteSaving(const QString& target, const QString& temp, qint64 nSize) override {
        RecoveryHeader note = HeaderFor("saving", target);
        note.temp = temp;
        note.size = nSize;
        const QString name = recovery::newName("save");
        QString reason;
        return recovery::write(name, note, {}, reason) ? name : QString();
    }
    QString KeepCopy(const QString& target, const QByteArray& bytes, QString& reason) override {
        const QString name = recovery::newName("before");
        const std::string_view piece(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return recovery::write(name, HeaderFor("before", target), {piece}, reason) ? name : QString();
    }
    bool ReadCopy(const QString& name, QByteArray& bytes) override {
        QFile copy(recovery::pathOf(name));
        if (!copy.open(QIODevice::ReadOnly))
            return false;
        copy.readLine(1 << 20); // the header
        bytes = copy.readAll();
        return true;
    }
    QString Where(const QString& name) const override { return recovery::pathOf(name); }
    void Remove(const QString& name) override { recovery::remove(name); }

private:
    static RecoveryHeader HeaderFor(const char* kind, const QString& target) {
        RecoveryHeader header;
        header.kind = kind;
        header.path = target;
        header.title = QFileInfo(target).fileName();
        header.time = QDateTime::currentDateTime();
        return header;
    }
};
} // namespace

namespace recovery {
void setRoot(const QString& folder) {
    g_root = folder;
}

QString root() {
    return g_root.isEmpty() ? DefaultRoot() : g_root;
}

QString setAsideFolder() {
    return root() + "/" + kSetAside;
}

QString sessionFolder(QString* pReason) {
    if (!g_session.isEmpty() && QDir(g_session).exists())
        return g_session;
    QString reason;
    QString& why = pReason ? *pReason : reason;
    const QString base = root();
    if (!QDir().mkpath(base)) {
        why = LoadQString(IDS_FOLDER_NOT_MADE).arg(base);
        return {};
    }
    const QString folder = base + QString("/%1-%2")
                                      .arg(QCoreApplication::applicationPid())
                                      .arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0) {
        why = LoadQString(IDS_FOLDER_NOT_MADE).arg(folder) + ": " + ErrnoText();
        return {};
    }
    auto lock = std::make_unique<QLockFile>(folder + "/lock");
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        // A folder that exists but takes no file (a full disk) says so, and does not stay behind empty.
        const QString cause = WhyUnwritable(folder);
        why = LoadQString(IDS_FOLDER_NOT_WRITABLE).arg(folder) + (cause.isEmpty() ? QString() : ": " + cause);
        QDir().rmdir(folder);
        return {};
    }
    g_sessionLock = std::move(lock);
    g_session = folder;
    return g_session;
}

void endSession() {
    if (g_session.isEmpty())
        return;
    RemoveOwnParts(g_session);
    QDir folder(g_session);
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

bool write(const QString& name, const RecoveryHeader& header, const std::vector<std::string_view>& pieces,
           QString& reason) {
    const QString folder = sessionFolder(&reason);
    if (folder.isEmpty())
        return false;
    const QString target = folder + "/" + name + kSuffix;
    const QString part = folder + "/" + name + ".part";
    const int fd =
        ::open(QFile::encodeName(part).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = ErrnoText();
        return false;
    }
    const QByteArray line = headerLine(header);
    bool bOk = WriteAll(fd, line.constData(), static_cast<std::size_t>(line.size()));
    for (const std::string_view piece : pieces)
        bOk = bOk && WriteAll(fd, piece.data(), piece.size());
    bOk = bOk && ::fsync(fd) == 0;
    if (!bOk)
        reason = ErrnoText();
    ::close(fd);
    if (bOk && ::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        reason = ErrnoText();
        bOk = false;
    }
    if (!bOk) {
        QFile::remove(part);
        return false;
    }
    SyncFolder(folder);
    return true;
}

void remove(const QString& name) {
    if (!g_session.isEmpty())
        QFile::remove(g_session + "/" + name + kSuffix);
}

CSaveSafety& saveSafety() {
    static CRecoverySaveSafety safety;
    return safety;
}
} // namespace recovery

bool CRecoveryEntry::Read(QByteArray& bytes, QString& reason) const {
    // Only a temporary file that was written to its end holds the whole new text.
    if (m_header.kind == "saving")
        return ReadRegular(m_header.temp, 0, m_header.size, bytes, reason);
    return ReadRegular(m_file, m_nOffset, m_nSize, bytes, reason);
}

void CRecoveryEntry::Discard() const {
    qint64 nSize = 0;
    if (m_header.kind == "saving" && TypeAt(m_header.temp, nSize) == S_IFREG)
        QFile::remove(m_header.temp);
    QFile::remove(m_file);
}

RecoverySetAside CRecoveryEntry::SetAside(const QString& reason) const {
    return SetAsidePath(m_file, reason);
}

CLeftovers::CLeftovers() {
    const QDir rootFolder(recovery::root());
    // A symbolic link is no session's folder: nothing in it is taken or removed.
    for (const QString& name : rootFolder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QString folder = rootFolder.filePath(name);
        if (folder == g_session || name == kSetAside)
            continue;
        // A lock that is no regular file (a pipe, a device, a link to one) would be opened and read, and
        // waited on for ever: the folder is passed over and the lock set aside.
        qint64 nSize = 0;
        const mode_t lockType = TypeAt(folder + "/lock", nSize);
        if (lockType != 0 && lockType != S_IFREG) {
            m_setAside.push_back(SetAsidePath(folder + "/lock", NotRegularReason(lockType)));
            continue;
        }
        // A folder whose lock is held belongs to an instance that is running.
        auto lock = std::make_unique<QLockFile>(folder + "/lock");
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            continue;
        Take(folder);
        m_folders.emplace_back(folder, std::move(lock));
    }
}

void CLeftovers::Take(const QString& folder) {
    // A copy that was still being written when its session ended is incomplete.
    RemoveOwnParts(folder);
    const QDir dir(folder);
    for (const QString& file :
         dir.entryList({QString("*") + kSuffix}, QDir::Files | QDir::System | QDir::Hidden,
                       QDir::Time | QDir::Reversed)) {
        CRecoveryEntry entry;
        entry.m_file = dir.filePath(file);
        QString reason;
        const bool bHeader = ReadHeader(entry.m_file, entry.m_header, entry.m_nOffset, entry.m_nSize, reason);
        if (bHeader)
            reason = HeaderFault(entry.m_header, entry.m_nSize);
        if (!bHeader || !reason.isEmpty()) {
            m_setAside.push_back(entry.SetAside(reason));
            continue;
        }
        if (entry.m_header.kind == "saving") {
            // A kill before the temporary file was whole leaves nothing to offer: the file itself is whole.
            qint64 nSize = 0;
            const mode_t type = TypeAt(entry.m_header.temp, nSize);
            if (type == 0 || (type == S_IFREG && nSize != entry.m_header.size)) {
                entry.Discard();
                continue;
            }
            if (type != S_IFREG) {
                m_setAside.push_back(entry.SetAside(NotRegularReason(type)));
                continue;
            }
        }
        m_entries.push_back(entry);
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
