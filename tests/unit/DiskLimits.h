#pragma once
// Conditions of the disk that tests bring about: a file or folder nobody may write to (root included),
// and files that may not grow beyond a few bytes, as on a full disk.
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <csignal>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

// A file or folder that nobody may write to, root included: read-only and, where the file system
// allows, immutable.
class ReadOnlyPath {
public:
    explicit ReadOnlyPath(const QString& path) : m_path(path), m_permissions(QFile::permissions(path)) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        if (IsWritable())
            SetImmutable(true);
    }
    ~ReadOnlyPath() {
        SetImmutable(false);
        QFile::setPermissions(m_path, m_permissions);
    }
    // Whether it can be written all the same (the test then has nothing to show).
    bool IsWritable() const {
        if (!QFileInfo(m_path).isDir())
            return QFile(m_path).open(QIODevice::Append);
        QFile probe(m_path + "/probe");
        const bool bWritable = probe.open(QIODevice::WriteOnly);
        probe.remove();
        return bWritable;
    }

private:
    void SetImmutable(bool bOn) const {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY);
        if (fd < 0)
            return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = bOn ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }
    QString m_path;
    QFile::Permissions m_permissions;
};

// Within its scope the process's real user is not root: what is asked for the real user (access(), as
// whether a file may be written) is answered by the file's permission bits, which root would pass over,
// while everything else (reading, writing) goes on as before. A process not run by root has that already.
class RealUserNotRoot {
public:
    RealUserNotRoot() : m_bChanged(::getuid() == 0 && ::setresuid(kNobody, uid_t(-1), uid_t(-1)) == 0) {}
    ~RealUserNotRoot() {
        if (m_bChanged)
            ::setresuid(0, uid_t(-1), uid_t(-1));
    }
    RealUserNotRoot(const RealUserNotRoot&) = delete;
    RealUserNotRoot& operator=(const RealUserNotRoot&) = delete;
    bool IsNotRoot() const { return ::getuid() != 0; }

private:
    static constexpr uid_t kNobody = 65534;
    bool m_bChanged;
};

// Files of this process may grow to a few bytes only, as on a disk that is nearly full: a write
// beyond the limit is cut short, and the next one fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t nBytes) : m_oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = nBytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};
