#pragma once
// The application profile: an INI file read and written only through these functions. Every reader
// passes its own default, and reads at the moment it needs the value.
//
// The file is read once per change of it (another instance's writes are seen at the next read), not
// once per value. A value that cannot be saved (a read-only file, a full disk) still holds for the rest
// of the session, and the reporter is told once.
#include "platform/CString.h"
#include "resources/ProfileKeys.h"

#include <QLockFile>
#include <QMap>
#include <QString>

#include <functional>

int GetProfileInt(const CString& section, const CString& key, int nDefault);
CString GetProfileString(const CString& section, const CString& key, const CString& strDefault = {});
bool WriteProfileInt(const CString& section, const CString& key, int nValue);
bool WriteProfileString(const CString& section, const CString& key, const CString& strValue);
// A row of resources/ProfileKeys.h, read with its own default and held to its range, or written as
// given. The second form reads the row's key in another section (a font kept under a name of its own).
int GetProfileInt(const CString& section, const ProfileIntKey& key);
inline int GetProfileInt(const ProfileIntKey& key) {
    return GetProfileInt(key.pszSection, key);
}
inline CString GetProfileString(const ProfileStringKey& key) {
    return GetProfileString(key.pszSection, key.pszKey, key.pszDefault);
}
inline bool WriteProfileInt(const ProfileIntKey& key, int nValue) {
    return WriteProfileInt(key.pszSection, key.pszKey, nValue);
}
inline bool WriteProfileString(const ProfileStringKey& key, const CString& strValue) {
    return WriteProfileString(key.pszSection, key.pszKey, strValue);
}
// Removes a key, so that readers get their default again.
bool DeleteProfileKey(const CString& section, const CString& key);
// Removes a section with every key in it.
bool DeleteProfileSection(const CString& section);

// Held around a read-modify-write of several values (the URL history, the recent-file list), so that two
// instances doing it at once do not lose each other's changes; every single write takes one too. The
// outermost update in this process holds a lock across instances (QLockFile beside the profile): the
// file is looked at once as it is taken, reads then come from what was read, and the changes are written
// in one rewrite of the file as it ends (or at Commit). It waits five seconds at most for another
// instance; when that one keeps the lock, IsHeld is false: the read-modify-write must not go ahead, and
// a write is held for the session unsaved (the user is told once). A lock that cannot be made at all (a
// read-only folder) guards nothing: the update goes ahead.
class CProfileUpdate {
public:
    CProfileUpdate();
    ~CProfileUpdate();
    CProfileUpdate(const CProfileUpdate&) = delete;
    CProfileUpdate& operator=(const CProfileUpdate&) = delete;

    bool IsHeld() const;
    // Writes the changes made so far, when this is the outermost update; false when they could not be
    // saved.
    bool Commit();

private:
    QLockFile m_lock;
    bool m_bOuter;
};

namespace profile {
// The file behind the profile functions; the default is velmark.ini in the user's config folder.
void setPath(const QString& path);
QString path();
// False when the file exists but could not be read or parsed (its values then read as defaults, and
// nothing is written to it).
bool isReadable();
// False when the file (or, while it does not exist, its folder) cannot be written.
bool isWritable();
// Every section with its keys and values as text (empty for a damaged profile).
QMap<QString, QMap<QString, QString>> allEntries();
// The keys and values of one section.
QMap<QString, QString> entriesOf(const QString& section);

// Told, once per profile file, that a setting could not be saved: the file and the reason (a sentence
// fragment such as "Permission denied"). Also told at once when checkWritable finds the file read-only.
void setUnsavedReporter(std::function<void(const QString& path, const QString& reason)> reporter);
void checkWritable();
} // namespace profile
