#include "platform/FileIO.h"

#include "platform/NativePath.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {
constexpr std::size_t kChunk = 4 << 20;

QString ErrnoText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray Native(const QString& path) {
    return NativePath(path);
}

// The folder part of a path, as text ("." for a bare name).
QString FolderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QString(".") : slash == 0 ? QString("/") : path.left(slash);
}

// Makes a rename durable: without this a crash soon after the save can bring back the directory entry of
// the old file.
void SyncDirectory(const QString& filePath) {
    const int fd = ::open(Native(FolderOf(filePath)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// fsync, where the file system can sync at all (one that cannot says EINVAL).
bool Sync(int fd) {
    return ::fsync(fd) == 0 || errno == EINVAL;
}

// Calls write(data, size) until every byte is written: a short write goes on with the rest, an
// interrupted one is tried again. False with errno set when a write failed (ENOSPC for one that wrote
// nothing).
template <typename Write> bool WriteFully(const char* data, std::size_t size, Write write) {
    while (size > 0) {
        const ssize_t n = write(data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAt(int fd, const char* data, std::size_t size, off_t offset) {
    return WriteFully(data, size, [fd, &offset](const char* p, std::size_t n) {
        const ssize_t written = ::pwrite(fd, p, n, offset);
        if (written > 0)
            offset += written;
        return written;
    });
}

// Writes the pieces from the start of fd, hashing them; false with errno set when a write failed.
bool WritePieces(int fd, const std::vector<std::string_view>& pieces, CContentHash& hash) {
    off_t offset = 0;
    for (const std::string_view piece : pieces) {
        if (!WriteAt(fd, piece.data(), piece.size(), offset))
            return false;
        hash.Add(piece.data(), piece.size());
        offset += static_cast<off_t>(piece.size());
    }
    return true;
}

bool InGroup(gid_t gid) {
    if (gid == ::getegid())
        return true;
    const int n = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(n, 0)));
    const int got = ::getgroups(n, groups.data());
    return std::find(groups.begin(), groups.begin() + std::max(got, 0), gid) !=
           groups.begin() + std::max(got, 0);
}

// True when a new file renamed over this one would not be the same file: it has other hard links, or
// belongs to an owner or group that this process cannot give a file it makes.
bool OnlyInPlaceKeepsIt(const FileStamp& file) {
    if (file.nLinks > 1)
        return true;
    if (::geteuid() == 0)
        return false;
    return file.uid != ::geteuid() || !InGroup(file.gid);
}

// What marks a save's temporary file as this program's, between the target's name and a random number.
constexpr const char* kTempMark = ".velmark-";

// Where the bytes for path go: a symbolic link is followed to the file it names, even one that does not
// exist yet (a link left dangling gets its file), so that the link stays a link. False with reason set
// for a loop of links.
bool FollowLinks(const QString& path, QString& target, QString& reason) {
    constexpr int kMaxLinks = 40; // as many as the kernel follows in one path
    target = path;
    for (int i = 0; i < kMaxLinks; ++i) {
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(Native(target).constData(), buffer, sizeof buffer);
        if (n < 0) {
            // Not a link, or nothing there yet. The file a link led to is named by its folder's real
            // path, so that the note of the save holds an absolute path without "..".
            if (i > 0 && ::realpath(Native(FolderOf(target)).constData(), buffer))
                target = PathFromNative(buffer) + '/' + target.mid(target.lastIndexOf('/') + 1);
            return true;
        }
        const QString link = PathFromNative(QByteArray(buffer, n));
        target = link.startsWith('/') ? link : FolderOf(target) + '/' + link;
    }
    errno = ELOOP;
    reason = ErrnoText();
    return false;
}

// A name for the temporary file beside target: hidden, and within the file system's limit on the
// length of a name, the file's own name being cut short (at a character's boundary) where it is long.
QString TemporaryNameFor(const QString& target) {
    const QString folder = QFileInfo(target).absolutePath();
    const QByteArray name = Native(target.mid(target.lastIndexOf('/') + 1));
    const QByteArray suffix =
        kTempMark + QString("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0')).toLatin1();
    long nMax = ::pathconf(Native(folder).constData(), _PC_NAME_MAX);
    if (nMax <= 0)
        nMax = NAME_MAX;
    qsizetype nKeep = std::min<qsizetype>(name.size(), nMax - 1 - suffix.size());
    while (nKeep > 0 && nKeep < name.size() && (static_cast<unsigned char>(name[nKeep]) & 0xC0) == 0x80)
        --nKeep;
    return folder + "/." + PathFromNative(name.left(std::max<qsizetype>(nKeep, 0)) + suffix);
}

// The names of a file's extended attributes (or of the file open as fd, when path is empty); false
// when they cannot be listed.
bool AttributeNames(const QByteArray& path, int fd, std::vector<QByteArray>& names) {
    names.clear();
    const auto list = [&](char* buffer, std::size_t size) {
        return path.isEmpty() ? ::flistxattr(fd, buffer, size) : ::listxattr(path.constData(), buffer, size);
    };
    const ssize_t nSize = list(nullptr, 0);
    if (nSize < 0)
        return errno == ENOTSUP;
    std::vector<char> buffer(static_cast<std::size_t>(nSize) + 1);
    const ssize_t nGot = list(buffer.data(), buffer.size());
    if (nGot < 0)
        return false;
    for (const char* p = buffer.data(); p < buffer.data() + nGot; p += std::strlen(p) + 1)
        names.emplace_back(p);
    return true;
}

// The value of one extended attribute; false when it cannot be read.
bool AttributeValue(const QByteArray& path, int fd, const QByteArray& name, QByteArray& value) {
    const auto get = [&](void* buffer, std::size_t size) {
        return path.isEmpty() ? ::fgetxattr(fd, name.constData(), buffer, size)
                              : ::getxattr(path.constData(), name.constData(), buffer, size);
    };
    const ssize_t nSize = get(nullptr, 0);
    if (nSize < 0)
        return false;
    value.resize(nSize);
    const ssize_t nGot = get(value.data(), static_cast<std::size_t>(value.size()));
    value.resize(std::max<ssize_t>(nGot, 0));
    return nGot >= 0;
}

// Gives the new file (fd) the old file's extended attributes, its access control list among them (the
// attribute system.posix_acl_access), and takes away those the folder gave it that the old file lacks
// (an inherited access control list). False when one of the old file's attributes could not be given.
bool CopyAttributes(const QString& from, int fd) {
    const QByteArray source = Native(from);
    std::vector<QByteArray> names;
    std::vector<QByteArray> given;
    if (!AttributeNames(source, -1, names) || !AttributeNames({}, fd, given))
        return false;
    for (const QByteArray& name : given)
        if (std::find(names.begin(), names.end(), name) == names.end())
            ::fremovexattr(fd, name.constData());
    for (const QByteArray& name : names) {
        QByteArray value;
        QByteArray already;
        if (!AttributeValue(source, -1, name, value))
            return false;
        // A security label the system gives every new file may be one this process cannot set.
        if (AttributeValue({}, fd, name, already) && already == value)
            continue;
        if (::fsetxattr(fd, name.constData(), value.constData(), static_cast<std::size_t>(value.size()), 0) !=
            0)
            return false;
    }
    return true;
}

// Gives the new file what the old one was beyond its bytes: owner and group where the process may give
// them (a failure leaves this process's own, which OnlyInPlaceKeepsIt has found to be the file's), then
// the permissions (a change of owner may clear set-id bits), then the extended attributes, whose access
// control list sets the group bits last. False when an attribute could not be given.
bool CopyIdentity(const QString& target, const FileStamp& before, int fd) {
    if (before.uid != ::geteuid() || before.gid != ::getegid()) [[maybe_unused]]
        const int nOwner = ::fchown(fd, before.uid, before.gid);
    [[maybe_unused]] const int nMode = ::fchmod(fd, static_cast<mode_t>(before.mode));
    return CopyAttributes(target, fd);
}

// What became of a save by rename: done, failed (reason set), or to be made in place instead, since the
// folder takes no new file or the new file could not be given the old one's attributes.
enum class RenameResult { Done, Failed, InPlace };

// The bytes into a temporary file beside the target, then renamed over it.
RenameResult WriteByRename(const QString& target, const std::vector<std::string_view>& pieces,
                           const FileStamp& before, qint64 nTotal, CSaveSafety& safety, QString& reason,
                           quint64& hash) {
    const QString temp = TemporaryNameFor(target);
    // Noted before the temporary file exists: a kill from here to the rename leaves the note, and the
    // next start finds the file through it.
    const QString noteName = safety.NoteSaving(target, temp, nTotal);
    const auto fail = [&](const QString& why, RenameResult result = RenameResult::Failed) {
        reason = why;
        ::unlink(Native(temp).constData());
        if (!noteName.isEmpty())
            safety.Remove(noteName);
        return result;
    };

    const int fd = ::open(Native(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        // A file the user may write in a folder they may not: its own bytes are replaced instead.
        const bool bFolderShut = errno == EACCES || errno == EPERM || errno == EROFS;
        return fail(ErrnoText(),
                    before.bExists && bFolderShut ? RenameResult::InPlace : RenameResult::Failed);
    }
    if (before.bExists && !CopyIdentity(target, before, fd)) {
        ::close(fd);
        return fail(ErrnoText(), RenameResult::InPlace);
    }
    CContentHash content;
    // Unbuffered, and every write and the sync checked: a full disk is reported here, before the rename,
    // instead of leaving a short file in place of the old one.
    const bool bWritten = WritePieces(fd, pieces, content) && Sync(fd);
    const QString writeError = bWritten ? QString() : ErrnoText();
    if (::close(fd) != 0 && bWritten)
        return fail(ErrnoText());
    if (!bWritten)
        return fail(writeError);
    if (::rename(Native(temp).constData(), Native(target).constData()) != 0)
        return fail(ErrnoText());
    SyncDirectory(target);
    if (!noteName.isEmpty())
        safety.Remove(noteName);
    hash = content.Result();
    return RenameResult::Done;
}

// Keeps a safety copy of the file's bytes; its name, empty with reason set when none could be kept.
QString MakeSafetyCopy(const QString& target, CSaveSafety& safety, QString& reason) {
    QFile old;
    const int fd = ::open(Native(target).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !old.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        reason = ErrnoText();
        if (fd >= 0)
            ::close(fd);
        return {};
    }
    const QByteArray bytes = old.readAll();
    if (bytes.size() != old.size()) {
        reason = old.errorString();
        return {};
    }
    return safety.KeepCopy(target, bytes, reason);
}

// Puts the old bytes back from the safety copy; false when that failed too.
bool RestoreFromSafetyCopy(int fd, CSaveSafety& safety, const QString& name) {
    QByteArray bytes;
    return safety.ReadCopy(name, bytes) &&
           WriteAt(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()), 0) &&
           ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && Sync(fd);
}

// The bytes into the file itself, after a safety copy of it.
bool WriteInPlace(const QString& target, const std::vector<std::string_view>& pieces, const FileStamp& before,
                  qint64 nTotal, CSaveSafety& safety, QString& reason, quint64& hash) {
    QString why;
    const QString name = MakeSafetyCopy(target, safety, why);
    if (name.isEmpty()) {
        reason = LoadQString(IDS_NO_SAFETY_COPY).arg(why);
        return false;
    }
    const int fd = ::open(Native(target).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = ErrnoText();
        safety.Remove(name);
        return false;
    }
    // The room the longer text needs is taken first, so that a full disk is found before a byte changes.
    if (nTotal > before.size) {
        const int error = ::posix_fallocate(fd, before.size, nTotal - before.size);
        if (error == ENOSPC || error == EFBIG || error == EDQUOT) {
            reason = QString::fromLocal8Bit(std::strerror(error));
            ::close(fd);
            safety.Remove(name);
            return false;
        }
    }
    CContentHash content;
    if (WritePieces(fd, pieces, content) && ::ftruncate(fd, static_cast<off_t>(nTotal)) == 0 && Sync(fd)) {
        const bool bClosed = ::close(fd) == 0;
        if (bClosed) {
            safety.Remove(name);
            hash = content.Result();
            return true;
        }
        reason = ErrnoText();
        return false;
    }
    reason = ErrnoText();
    if (RestoreFromSafetyCopy(fd, safety, name)) {
        safety.Remove(name);
    } else {
        reason += ". " + LoadQString(IDS_SAFETY_COPY_KEPT).arg(safety.Where(name));
    }
    ::close(fd);
    return false;
}
} // namespace

bool ReadWholeFile(const QString& path, QByteArray& bytes, QString& reason) {
    return ReadFileChunks(
        path, [&bytes](qint64 size) { bytes.reserve(size); },
        [&bytes](const char* data, std::size_t size) { bytes.append(data, static_cast<qsizetype>(size)); },
        reason);
}

bool IsSaveTempOf(const QString& temp, const QString& target) {
    const QFileInfo tempInfo(temp);
    const QFileInfo targetInfo(target);
    const QString name = tempInfo.fileName();
    const qsizetype nMark = name.lastIndexOf(kTempMark);
    static const QRegularExpression number("^[0-9a-f]+$");
    // The part before the mark is the target's name, or the start of it.
    return tempInfo.path() == targetInfo.path() && name.startsWith('.') && nMark >= 1 &&
           targetInfo.fileName().startsWith(name.mid(1, nMark - 1)) &&
           number.match(name.mid(nMark + qsizetype(std::strlen(kTempMark)))).hasMatch();
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    return WriteFully(data, size, [fd](const char* p, std::size_t n) { return ::write(fd, p, n); });
}

CFileReader::CFileReader() = default;

CFileReader::~CFileReader() {
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CFileReader::Open(const QString& path, QString& reason) {
    // Without blocking: opening a pipe for reading would otherwise wait for a writer.
    m_fd = ::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        reason = ErrnoText();
        return false;
    }
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) {
        reason = ErrnoText();
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        reason = LoadQString(IDS_FOLDER_NOT_FILE);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = LoadQString(IDS_NOT_REGULAR_FILE);
        return false;
    }
    m_nSize = st.st_size;
    if (m_nSize > kMaxDocumentSize) {
        reason = LoadQString(IDS_FILE_TOO_LARGE);
        return false;
    }
    m_stamp = StampOf(path);
    return true;
}

bool CFileReader::ReadPiece(std::size_t nMax,
                            const std::function<void(const char* data, std::size_t size)>& sink,
                            QString& reason) {
    if (m_bEnd)
        return true;
    if (m_nBuffer < nMax) {
        m_pBuffer.reset(new char[nMax]);
        m_nBuffer = nMax;
    }
    ssize_t n = 0;
    do
        n = ::read(m_fd, m_pBuffer.get(), nMax);
    while (n < 0 && errno == EINTR);
    if (n < 0) {
        reason = ErrnoText();
        return false;
    }
    if (n == 0) {
        m_bEnd = true;
        if (m_nRead < m_nSize) {
            reason = LoadQString(IDS_FILE_SHORTENED);
            return false;
        }
        return true;
    }
    m_nRead += n;
    if (m_nRead > kMaxDocumentSize) {
        reason = LoadQString(IDS_FILE_TOO_LARGE);
        return false;
    }
    m_content.Add(m_pBuffer.get(), static_cast<std::size_t>(n));
    sink(m_pBuffer.get(), static_cast<std::size_t>(n));
    return true;
}

FileStamp CFileReader::Stamp() {
    FileStamp stamp = m_stamp;
    stamp.hash = m_content.Result();
    stamp.bHashed = true;
    return stamp;
}

bool ReadFileChunks(const QString& path, const std::function<void(qint64 size)>& sizeHint,
                    const std::function<void(const char* data, std::size_t size)>& sink, QString& reason,
                    FileStamp* pStamp) {
    CFileReader reader;
    if (!reader.Open(path, reason))
        return false;
    sizeHint(reader.Size());
    while (!reader.AtEnd())
        if (!reader.ReadPiece(kChunk, sink, reason))
            return false;
    if (pStamp)
        *pStamp = reader.Stamp();
    return true;
}

bool WriteFileSafely(const QString& path, const std::vector<std::string_view>& pieces, CSaveSafety& safety,
                     QString& reason, FileStamp* pStamp) {
    QString target;
    if (!FollowLinks(path, target, reason))
        return false;
    const FileStamp before = StampOf(target);
    if (before.bExists && !before.bRegular) {
        struct stat st {};
        const bool bFolder = ::stat(Native(target).constData(), &st) == 0 && S_ISDIR(st.st_mode);
        reason = LoadQString(bFolder ? IDS_FOLDER_NOT_FILE : IDS_NOT_REGULAR_FILE);
        return false;
    }
    qint64 nTotal = 0;
    for (const std::string_view piece : pieces)
        nTotal += static_cast<qint64>(piece.size());
    quint64 hash = 0;
    bool bOk = false;
    if (before.bExists && OnlyInPlaceKeepsIt(before)) {
        bOk = WriteInPlace(target, pieces, before, nTotal, safety, reason, hash);
    } else {
        const RenameResult result = WriteByRename(target, pieces, before, nTotal, safety, reason, hash);
        bOk = result == RenameResult::Done ||
              (result == RenameResult::InPlace &&
               WriteInPlace(target, pieces, before, nTotal, safety, reason, hash));
    }
    if (bOk && pStamp) {
        *pStamp = StampOf(target);
        pStamp->hash = hash;
        pStamp->bHashed = true;
    }
    return bOk;
}

bool FirstFolderExists(std::string_view path) {
    // "//host/..." names another site, with the page's own scheme: no local path, whatever the host.
    const std::size_t end = path.find('/', 1);
    if (path.empty() || path.front() != '/' || end == 1 || end == std::string_view::npos)
        return false;
    const QByteArray folder(path.data(), static_cast<qsizetype>(end));
    return QFileInfo(QString::fromUtf8(folder)).isDir();
}
