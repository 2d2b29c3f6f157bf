#pragma once
// What a file was when the program last read or wrote it, so that a change made by another program is
// seen: any write changes the file's size, its time stamps or its inode, and a hash of the content
// settles the cases where the stamps alone cannot tell.
#include <QString>

#include <cstddef>

struct FileStamp {
    bool bExists = false;
    bool bRegular = false;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    qint64 changed = 0;  // the inode's change time: moved on by every write, and settable by nobody
    quint64 device = 0;
    quint64 inode = 0;
    quint64 nLinks = 0;
    quint32 uid = 0;
    quint32 gid = 0;
    quint32 mode = 0; // permission bits
    quint64 hash = 0; // of the content, when bHashed
    bool bHashed = false;
    qint64 takenAt = 0; // when the program read or wrote it

    // The same file with the same stamps (the hash and the time it was taken aside).
    bool SameStat(const FileStamp& other) const;
};

// stat of a path (following links); bExists false when there is nothing there.
FileStamp StampOf(const QString& path);
// The current time in nanoseconds since the epoch, on the clock of the file time stamps.
qint64 NowNanoseconds();

// A time stamp comes from a clock that may lag by a tick: a file changed this shortly before it was read
// may change again with the same stamps, and only its content tells.
constexpr qint64 kStampSettle = 2'000'000'000;

// A hash of a file's content, fed in pieces of any size: the result depends on the bytes only.
class CContentHash {
public:
    void Add(const char* data, std::size_t size);
    quint64 Result();

private:
    static constexpr std::size_t kBlock = 1 << 16;
    void Block(const char* data);
    quint64 m_state = 0;
    quint64 m_total = 0;
    char m_partial[kBlock];
    std::size_t m_nPartial = 0;
};

// The hash of a regular file's content; false when it cannot be read.
bool HashFile(const QString& path, quint64& hash);
