#pragma once
// The recent-file list: up to a fixed number of full paths, newest first, kept in the profile
// (section "Recent File List", keys "File1", "File2", ...). Read from the profile at each use, so that
// two running instances share it.
#include "platform/CString.h"

#include <QString>
#include <QStringList>

class CRecentFileList {
public:
    CRecentFileList(UINT nStart, int nSize) : m_nStart(nStart), m_nSize(nSize) {}

    QStringList GetList() const;
    void Add(const QString& path);
    void Remove(int nIndex);
    int GetSize() const { return m_nSize; }
    // The command of the first entry; entry i has m_nStart + i.
    UINT GetStartID() const { return m_nStart; }
    // The menu label of entry i: "&1 " and the path, with any "&" of the path doubled.
    static QString MenuLabel(int nIndex, const QString& path);

private:
    void Write(const QStringList& list) const;
    UINT m_nStart;
    int m_nSize;
};
