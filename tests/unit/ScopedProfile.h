#pragma once
// A profile file of its own in a fresh folder for as long as the object lives, so that a test neither
// reads the user's settings nor leaves its own for the next; the previous path comes back afterwards.
#include "platform/Profile.h"

#include <QTemporaryDir>

class ScopedProfile {
public:
    ScopedProfile() : m_previous(profile::path()) { profile::setPath(m_dir.filePath("velmark.ini")); }
    ~ScopedProfile() { profile::setPath(m_previous); }
    ScopedProfile(const ScopedProfile&) = delete;
    ScopedProfile& operator=(const ScopedProfile&) = delete;

    bool IsValid() const { return m_dir.isValid(); }
    // The folder that holds the profile file.
    QString Folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
