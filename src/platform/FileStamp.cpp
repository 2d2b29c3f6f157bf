/*
 * Records what stat says about a path and hashes file contents, so that two states of a file can
 * be compared. StampOf fills everything but the hash, which is computed separately by feeding
 * bytes to CContentHash, as HashFile does for a whole file. The hash chains over 64 KiB blocks,
 * each seeded with the result of the one before.
 */
#include "platform/FileStamp.h"

#include "platform/NativePath.h"

#include <QFile>
#include <QHashFunctions>

#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {
qint64 Nanoseconds(const timespec& t) {
    return qint64{t.tv_sec} * 1000000000 + t.tv_nsec;
}
} // namespace

bool FileStamp::SameStat(const FileStamp& other) const {
    return bExists == other.bExists && bRegular == other.bRegular && size == other.size &&
           modified == other.modified && changed == other.changed && device == other.device &&
           inode == other.inode;
}

FileStamp StampOf(const QString& path) {
    struct stat st {};
    FileStamp stamp;
    // The clock is read before stat, so takenAt is not later than the state it goes with, and is
    // set even when nothing exists at path.
    stamp.takenAt = NowNanoseconds();
    if (::stat(NativePath(path).constData(), &st) != 0)
        return stamp;
    stamp.bExists = true;
    stamp.bRegular = S_ISREG(st.st_mode);
    stamp.size = st.st_size;
    stamp.modified = Nanoseconds(st.st_mtim);
    stamp.changed = Nanoseconds(st.st_ctim);
    stamp.device = static_cast<quint64>(st.st_dev);
    stamp.inode = static_cast<quint64>(st.st_ino);
    stamp.nLinks = static_cast<quint64>(st.st_nlink);
    stamp.uid = st.st_uid;
    stamp.gid = st.st_gid;
    stamp.mode = st.st_mode & 07777;
    return stamp;
}

qint64 NowNanoseconds() {
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return Nanoseconds(t);
}

void CContentHash::Block(const char* data) {
    m_state = qHashBits(data, kBlock, static_cast<size_t>(m_state));
}

// Pieces are regrouped into full blocks, so their sizes do not affect the hash. Pieces of 40000
// and 30000 bytes: the second gives 25536 to complete the block of 65536, and 4464 wait in
// m_partial.
void CContentHash::Add(const char* data, std::size_t size) {
    m_total += size;
    if (m_nPartial > 0) {
        const std::size_t n = std::min(size, kBlock - m_nPartial);
        std::memcpy(m_partial + m_nPartial, data, n);
        m_nPartial += n;
        data += n;
        size -= n;
        if (m_nPartial < kBlock)
            return;
        Block(m_partial);
        m_nPartial = 0;
    }
    for (; size >= kBlock; data += kBlock, size -= kBlock)
        Block(data);
    std::memcpy(m_partial, data, size);
    m_nPartial = size;
}

quint64 CContentHash::Result() {
    const quint64 last = qHashBits(m_partial, m_nPartial, static_cast<size_t>(m_state));
    return qHashMulti(0, last, m_total);
}

bool HashFile(const QString& path, quint64& hash) {
    // O_NONBLOCK keeps the open of a pipe without a writer from waiting; fstat then turns it away.
    const int fd = ::open(NativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    CContentHash content;
    const std::unique_ptr<char[]> buffer(new char[1 << 20]);
    ssize_t n = 0;
    while ((n = ::read(fd, buffer.get(), 1 << 20)) > 0)
        content.Add(buffer.get(), static_cast<std::size_t>(n));
    ::close(fd);
    if (n < 0)
        return false;
    hash = content.Result();
    return true;
}
