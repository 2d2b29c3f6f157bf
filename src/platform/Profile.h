#pragma once
// The application profile: an INI file read and written only through these four functions.
// Every reader passes its own default, and reads at the moment it needs the value.
#include "platform/CString.h"
#include "resources/ProfileKeys.h"

#include <QMap>
#include <QString>

int GetProfileInt(const CString& section, const CString& key, int nDefault);
CString GetProfileString(const CString& section, const CString& key, const CString& strDefault = {});
bool WriteProfileInt(const CString& section, const CString& key, int nValue);
bool WriteProfileString(const CString& section, const CString& key, const CString& strValue);
// A row of resources/ProfileKeys.h, read with its own default or written.
inline int GetProfileInt(const ProfileIntKey& key) {
    return GetProfileInt(key.pszSection, key.pszKey, key.nDefault);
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

namespace profile {
// The file behind the profile functions; the default is velmark.ini in the user's config folder.
void setPath(const QString& path);
QString path();
// False when the file exists but could not be read or parsed (its values then read as defaults).
bool isReadable();
// Every section with its keys and values as text (empty for a damaged profile).
QMap<QString, QMap<QString, QString>> allEntries();
} // namespace profile
