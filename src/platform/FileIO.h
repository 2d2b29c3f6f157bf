#pragma once
// Reading and writing document files. A file is read once, in pieces, straight into its consumer; only a
// regular file is read, so that a pipe or a device can neither block the program nor feed it without
// end.
//
// Saving keeps the file's identity and never leaves a torn file. As a rule the bytes go to a temporary
// file beside the target, which is synced to disk, given the old file's permissions and owner, and
// renamed over the target; a note in the recovery folder names the temporary file meanwhile, so that a
// kill before the rename leaves it to be offered at the next start, not lying beside the file. Where a
// rename would lose what the file is (its other hard links, an owner or group this process cannot give a
// new file), the bytes go into the file itself, after a safety copy of it has been made in the recovery
// folder; the copy goes once the new bytes are synced, and brings the old text back if writing fails.
#include "platform/FileStamp.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// Whether path, beginning with "/", has a first folder (up to the next "/") that is a folder of this
// machine. On this platform "/" is also a web site's root: a path whose first folder is not here
// (/cgi-bin/join.pl) is taken for an address on the site rather than a local file, and so is one that
// begins with "//" (//cdn.example.com/lib.js: another site).
bool FirstFolderExists(std::string_view path);

// A document file read a piece at a time, so that its reader can do other things between the pieces
// (a large file is read in slices between the program's events). Opening checks what ReadFileChunks
// promises: a regular file, not too large, opened without waiting for a writer.
class CFileReader {
public:
    CFileReader();
    ~CFileReader();
    CFileReader(const CFileReader&) = delete;
    CFileReader& operator=(const CFileReader&) = delete;

    // False with reason set when the file cannot be read.
    bool Open(const QString& path, QString& reason);
    // The size the file had when it was opened.
    qint64 Size() const { return m_nSize; }
    qint64 BytesRead() const { return m_nRead; }
    bool AtEnd() const { return m_bEnd; }
    // Reads the next piece (at most nMax bytes) and hands it to sink; false with reason set when
    // reading failed, including a file that became shorter than it was when it was opened (its
    // text would come out cut short, as if whole).
    bool ReadPiece(std::size_t nMax, const std::function<void(const char* data, std::size_t size)>& sink,
                   QString& reason);
    // What the file was as it was read, its bytes hashed; once AtEnd.
    FileStamp Stamp();

private:
    int m_fd = -1;
    qint64 m_nSize = 0;
    qint64 m_nRead = 0;
    bool m_bEnd = false;
    FileStamp m_stamp;
    CContentHash m_content;
    std::unique_ptr<char[]> m_pBuffer;
    std::size_t m_nBuffer = 0;
};

// Calls sink for each piece of the file in order; sizeHint gets the expected size first (for
// reserving). False with reason set when the file cannot be read; reason is a sentence fragment
// such as "No such file or directory". pStamp, when given, gets what the file was as it was read.
bool ReadFileChunks(const QString& path, const std::function<void(qint64 size)>& sizeHint,
                    const std::function<void(const char* data, std::size_t size)>& sink, QString& reason,
                    FileStamp* pStamp = nullptr);

// The whole file as ReadFileChunks reads it, into bytes.
bool ReadWholeFile(const QString& path, QByteArray& bytes, QString& reason);

// Where a save keeps, while it runs, what a start after a kill needs to finish or undo it: the
// recovery folder (recovery::saveSafety). Each thing is kept under a name and removed once the save no
// longer needs it.
class CSaveSafety {
public:
    // A note that target's nSize bytes are being written to temp; its name, empty when none was kept.
    virtual QString NoteSaving(const QString& target, const QString& temp, qint64 nSize) = 0;
    // A copy of bytes, target's before they are overwritten; its name, empty with reason set when it
    // could not be kept.
    virtual QString KeepCopy(const QString& target, const QByteArray& bytes, QString& reason) = 0;
    // The bytes of the copy kept under name; false when they cannot be read.
    virtual bool ReadCopy(const QString& name, QByteArray& bytes) = 0;
    // Where the copy kept under name is, to tell the user.
    virtual QString Where(const QString& name) const = 0;
    virtual void Remove(const QString& name) = 0;

protected:
    ~CSaveSafety() = default;
};

// Replaces the content of the file at path with the given pieces of bytes, one after the other, what a
// kill halfway would need kept in safety. False with reason set when it failed; the old file is then as
// it was. pStamp, when given, gets what the file is after the write.
bool WriteFileSafely(const QString& path, const std::vector<std::string_view>& pieces, CSaveSafety& safety,
                     QString& reason, FileStamp* pStamp = nullptr);

// Whether temp is a name that a save of target gives its temporary file (beside it, hidden, marked as
// this program's): a temporary file that a note in the recovery folder names is removed only then.
bool IsSaveTempOf(const QString& temp, const QString& target);

// Writes all of the bytes to fd, going on after an interrupted write; false with errno set when a write
// failed.
bool WriteAll(int fd, const char* data, std::size_t size);

// Largest file a document takes: the edit control counts positions in an int.
constexpr qint64 kMaxDocumentSize = 0x7fffffff - 1;
