#pragma once
// File names as the file system holds them: bytes, which need not be valid UTF-8. A name is held in a
// QString with each byte that is not part of valid UTF-8 kept as a lone surrogate (U+DC80 to U+DCFF),
// so that the name's bytes come back unchanged when the file is opened or saved. Every file-system
// call on a document's path goes through NativePath.
#include <QByteArray>
#include <QString>

QByteArray NativePath(const QString& path);
QString PathFromNative(const QByteArray& bytes);
