#include "platform/RecentFileList.h"

#include "platform/Profile.h"

namespace {
const CString kSection = profile::kRecentFileSection;
CString KeyOf(int i) {
    return "File" + std::to_string(i + 1);
}
} // namespace

QStringList CRecentFileList::GetList() const {
    QStringList list;
    for (int i = 0; i < m_nSize; ++i) {
        const QString path = QString::fromStdString(GetProfileString(kSection, KeyOf(i)));
        if (!path.isEmpty() && !list.contains(path))
            list.append(path);
    }
    return list;
}

void CRecentFileList::Write(const QStringList& list) const {
    for (int i = 0; i < m_nSize; ++i)
        WriteProfileString(kSection, KeyOf(i), i < list.size() ? list[i].toStdString() : CString());
}

void CRecentFileList::Add(const QString& path) {
    CProfileUpdate update;
    // Another instance keeps the profile locked: its list is not written over.
    if (!update.IsHeld())
        return;
    QStringList list = GetList();
    list.removeAll(path);
    list.prepend(path);
    while (list.size() > m_nSize)
        list.removeLast();
    Write(list);
}

void CRecentFileList::Remove(int nIndex) {
    CProfileUpdate update;
    if (!update.IsHeld())
        return;
    QStringList list = GetList();
    if (nIndex < 0 || nIndex >= list.size())
        return;
    list.removeAt(nIndex);
    Write(list);
}

QString CRecentFileList::MenuLabel(int nIndex, const QString& path) {
    return QString("&%1 ").arg(nIndex + 1) + QString(path).replace("&", "&&");
}
