#include "platform/FileIO.h"

#include "platform/Resources.h"
#include "resources/ids/Strings.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

namespace {
constexpr std::size_t kChunk = 4 << 20;

// Makes the rename itself durable: without this a crash soon after the save can bring back the
// directory entry of the old file.
void SyncDirectory(const QString& filePath) {
    const QByteArray dir = QFile::encodeName(QFileInfo(filePath).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

bool ReadFileChunks(const QString& path, const std::function<void(qint64 size)>& sizeHint,
                    const std::function<void(const char* data, std::size_t size)>& sink, QString& reason) {
    const QFileInfo info(path);
    if (info.isDir()) {
        reason = LoadQString(IDS_FOLDER_NOT_FILE);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    const qint64 size = file.size();
    if (size > kMaxDocumentSize) {
        reason = LoadQString(IDS_FILE_TOO_LARGE);
        return false;
    }
    sizeHint(size);
    std::unique_ptr<char[]> buffer(new char[kChunk]);
    qint64 total = 0;
    for (;;) {
        const qint64 n = file.read(buffer.get(), static_cast<qint64>(kChunk));
        if (n < 0) {
            reason = file.errorString();
            return false;
        }
        if (n == 0)
            break;
        total += n;
        if (total > kMaxDocumentSize) {
            reason = LoadQString(IDS_FILE_TOO_LARGE);
            return false;
        }
        sink(buffer.get(), static_cast<std::size_t>(n));
    }
    return true;
}

bool WriteFileAtomic(const QString& path, std::initializer_list<std::string_view> pieces, QString& reason) {
    QSaveFile file(path);
    // Never fall back to writing the target in place: that is what could leave a torn file.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that every failed write is seen here. With a buffer, the last bytes go out only
    // when commit() closes the file, and QSaveFile does not notice when that fails (a full disk): it
    // would rename the short temporary file over the target and report success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        reason = file.errorString();
        return false;
    }
    for (const std::string_view piece : pieces) {
        std::size_t done = 0;
        while (done < piece.size()) {
            const qint64 n = file.write(piece.data() + done, static_cast<qint64>(piece.size() - done));
            if (n <= 0) {
                reason = file.errorString();
                file.cancelWriting();
                return false;
            }
            done += static_cast<std::size_t>(n);
        }
    }
    // commit() syncs the temporary file but ignores a failure, which is where a file system that
    // reserves space late reports that it is full; a file system that cannot sync says EINVAL.
    if (::fsync(file.handle()) != 0 && errno != EINVAL) {
        reason = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    SyncDirectory(path);
    return true;
}
