#pragma once
// Recovery files: what a session leaves behind when it ends without closing its documents (a crash, a
// kill, a power cut), so that no work is lost. Each running instance keeps its files in a folder of its
// own under the user's state folder ($XDG_STATE_HOME/velmark/recovery, else
// ~/.local/state/velmark/recovery), locked while it runs; the folders of instances that are gone are
// offered at the next start.
//
// A recovery file is one header line (JSON) followed by the bytes it keeps. Its kind says what they are:
//  - "changes": the unsaved text of a document,
//  - "saving": a save under way that writes a temporary file beside the target and renames it over the
//    target; the bytes are that temporary file, named by the header,
//  - "before": a save under way that writes into the file itself; the bytes are the file as it was.
//
// The folder is outside input all the same: only what this program makes there is removed (its own
// session folders, never one that is a symbolic link, and in them only its own names), a path is taken
// from a header only when it is absolute and normalised, and only regular files within the size Open
// accepts are read, without waiting on a pipe, and a session folder's lock only when it is a regular file.
// A file that fails these is set aside once, in a folder of its own under the root (never through a
// link), or else renamed where it is, and reported; it is never offered again.
#include "platform/CString.h"
#include "platform/FileStamp.h"

#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <memory>
#include <string_view>
#include <vector>

class CSaveSafety;

struct RecoveryHeader {
    QString kind;  // "changes", "saving" or "before"
    QString path;  // the document's file; empty for a document never saved
    QString title; // the document's name
    UINT nDocType = 0;
    QDateTime time;  // when the bytes were taken
    QString temp;    // "saving": the temporary file beside the target
    qint64 size = 0; // "saving": the size of the complete temporary file
    FileStamp file;  // "changes": the document's file as it was when last read or written
};

namespace recovery {
// The folder that holds every session's folder. A scripted run on a throwaway profile sets one of its own.
void setRoot(const QString& folder);
QString root();
// Where files that cannot be offered are set aside, under the root; no session's folder.
QString setAsideFolder();
// This session's folder, made and locked at first use; empty, with the reason in pReason, when it
// cannot be made or written.
QString sessionFolder(QString* pReason = nullptr);
// The session ends: its folder goes when it holds no recovery file any more.
void endSession();

// A name for a new recovery file of this session.
QString newName(const char* prefix);
QString pathOf(const QString& name);
// Writes a recovery file at once (to disk before it returns). False with reason when it could not.
bool write(const QString& name, const RecoveryHeader& header, const std::vector<std::string_view>& pieces,
           QString& reason);
// Removes a recovery file of this session (nothing when there is none).
void remove(const QString& name);

// The header line of a recovery file.
QByteArray headerLine(const RecoveryHeader& header);

// What a save keeps in this session's folder while it runs (WriteFileSafely): a "saving" note, a
// "before" safety copy.
CSaveSafety& saveSafety();
} // namespace recovery

// A file that a session left and that cannot be offered, where it is now, and why.
struct RecoverySetAside {
    enum class Outcome {
        Moved,          // into the set-aside folder
        RenamedInPlace, // in its folder, to a name that is not offered again
        Kept,           // neither could be done: it is found again at the next start
    };
    QString file;
    QString reason;
    Outcome outcome = Outcome::Moved;
    QString whyNotMoved; // the system's reason, when it is not in the set-aside folder
};

// A recovery file left by a session that is gone, offered at start.
class CRecoveryEntry {
public:
    const RecoveryHeader& Header() const { return m_header; }
    // The bytes it keeps; false with reason when they cannot be read (any more).
    bool Read(QByteArray& bytes, QString& reason) const;
    // Removes the file (and the temporary file of a "saving" entry, when it is one a save makes).
    void Discard() const;
    // Moves the file out of its session's folder into the set-aside folder, where it is not offered again;
    // when it cannot go there (the folder is a link, or the move fails), renames it where it is to a
    // name that is not offered either.
    RecoverySetAside SetAside(const QString& reason) const;

private:
    friend class CLeftovers;
    RecoveryHeader m_header;
    QString m_file;
    qint64 m_nOffset = 0;
    qint64 m_nSize = 0; // of the bytes after the header
};

// The recovery files of the sessions that are gone. Their folders stay locked while this object lives,
// so that two instances starting together do not both offer them; an emptied folder is removed. A save
// whose temporary file was cut short holds nothing to offer (the file itself is whole) and goes at once;
// a file that is no recovery file, or names what this program does not make, is set aside.
class CLeftovers {
public:
    CLeftovers();
    ~CLeftovers();
    CLeftovers(const CLeftovers&) = delete;
    CLeftovers& operator=(const CLeftovers&) = delete;

    const std::vector<CRecoveryEntry>& Entries() const { return m_entries; }
    const std::vector<RecoverySetAside>& SetAside() const { return m_setAside; }

private:
    void Take(const QString& folder);

    std::vector<CRecoveryEntry> m_entries;
    std::vector<RecoverySetAside> m_setAside;
    std::vector<std::pair<QString, std::unique_ptr<QLockFile>>> m_folders;
};
