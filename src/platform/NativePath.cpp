/*
 * Converts file names between raw bytes and QString without losing bytes that are not UTF-8. Both
 * directions try plain UTF-8 first and go piece by piece only when escapes are needed. They share
 * kEscapeBase, so a change to the escape must be made in both.
 */
#include "platform/NativePath.h"

#include <QStringDecoder>

#include <algorithm>

namespace {
constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at p (at most n bytes), or 0 when there is none.
qsizetype Utf8SequenceAt(const char* p, qsizetype n) {
    const auto lead = static_cast<unsigned char>(p[0]);
    qsizetype length = 0;
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xC2 && lead < 0xE0)
        length = 2;
    else if (lead >= 0xE0 && lead < 0xF0)
        length = 3;
    else if (lead >= 0xF0 && lead < 0xF5)
        length = 4;
    if (length == 0 || length > n)
        return 0;
    // Stateless makes an incomplete sequence an error instead of input held back for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString one = decoder.decode(QByteArrayView(p, length));
    // Overlong forms, surrogates and code points beyond U+10FFFF are refused by the decoder.
    return decoder.hasError() ? 0 : length;
}
} // namespace

QString PathFromNative(const QByteArray& bytes) {
    QStringDecoder whole(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString path = whole.decode(bytes);
    if (!whole.hasError())
        return path;
    path.clear();
    // Example: in the bytes 61 E9 62, E9 announces three bytes but two are left, so it alone
    // becomes U+DCE9 and 62 is read as "b".
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype length = Utf8SequenceAt(bytes.constData() + i, bytes.size() - i);
        if (length == 0) {
            path += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(bytes[i])));
            ++i;
            continue;
        }
        path += QString::fromUtf8(bytes.constData() + i, length);
        i += length;
    }
    return path;
}

QByteArray NativePath(const QString& path) {
    // True for genuine pairs as well, such as an emoji, so the loop below has to tell these from
    // escapes.
    const bool bEscaped = std::any_of(path.begin(), path.end(), [](QChar c) { return c.isSurrogate(); });
    if (!bEscaped)
        return path.toUtf8();
    QByteArray bytes;
    bytes.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t unit = path[i].unicode();
        // Pairs are taken first: the low half of one may lie in U+DC80 to U+DCFF and would
        // otherwise be written as a single raw byte.
        if (QChar::isHighSurrogate(unit) && i + 1 < path.size() && path[i + 1].isLowSurrogate()) {
            bytes += path.mid(i, 2).toUtf8();
            ++i;
        } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
            bytes += static_cast<char>(unit - kEscapeBase);
        } else {
            bytes += QString(QChar(unit)).toUtf8();
        }
    }
    return bytes;
}
