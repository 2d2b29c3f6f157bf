#pragma once
// The application profile: an INI file read and written only through these four functions.
// Every reader passes its own default, and reads at the moment it needs the value.
#include "platform/CString.h"

#include <QMap>
#include <QString>

int GetProfileInt(const CString& section, const CString& key, int nDefault);
CString GetProfileString(const CString& section, const CString& key, const CString& strDefault = {});
bool WriteProfileInt(const CString& section, const CString& key, int nValue);
bool WriteProfileString(const CString& section, const CString& key, const CString& strValue);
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
