#include "platform/RecentFileList.h"

#include "platform/NativePath.h"
#include "platform/Profile.h"

namespace {
const CString kSection = profile::kRecentFileSection;
// A name that is not all UTF-8 is kept as a file URL of its bytes, each one outside plain ASCII
// percent-encoded; any other name as it is, as other instances read it. A name in the list is
// absolute, so no plain name begins so.
constexpr QLatin1StringView kBytesPrefix("file://");

CString KeyOf(int i) {
    return "File" + std::to_string(i + 1);
}

CString ToProfile(const QString& path) {
    const QByteArray bytes = NativePath(path);
    if (bytes == path.toUtf8())
        return path.toStdString();
    return (kBytesPrefix + QString::fromLatin1(bytes.toPercentEncoding("/"))).toStdString();
}

QString FromProfile(const CString& value) {
    const QString text = QString::fromStdString(value);
    if (!text.startsWith(kBytesPrefix))
        return text;
    return PathFromNative(QByteArray::fromPercentEncoding(text.mid(kBytesPrefix.size()).toLatin1()));
}
} // namespace

QStringList CRecentFileList::GetList() const {
    QStringList list;
    for (int i = 0; i < m_nSize; ++i) {
        const QString path = FromProfile(GetProfileString(kSection, KeyOf(i)));
        if (!path.isEmpty() && !list.contains(path))
            list.append(path);
    }
    return list;
}

void CRecentFileList::Write(const QStringList& list) const {
    for (int i = 0; i < m_nSize; ++i)
        WriteProfileString(kSection, KeyOf(i), i < list.size() ? ToProfile(list[i]) : CString());
}

void CRecentFileList::Add(const QString& path) {
    // Another instance keeps the profile locked: its list is not written over, and this addition holds
    // for the session, unsaved, as any change refused then.
    CProfileUpdate update;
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
