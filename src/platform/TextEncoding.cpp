/*
 * Checks bytes for valid UTF-8, maps text to and from Windows-1252, and rewrites line ends. The
 * validator is a small state machine: the count of awaited bytes and the range of the next one
 * live in the object, so a character may be split between two calls of Feed. Decoding and encoding
 * share one table for 0x80 to 0x9F, read by index one way and searched the other.
 */
#include "platform/TextEncoding.h"

#include <QList>

#include <cstdint>
#include <cstring>

namespace {
// Windows-1252 bytes 0x80 to 0x9F; the undefined ones keep their own number.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int EncodeChar(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // U+20AC stands at index 0 and gives 0x80; U+0081 is found at index 1 and keeps its number.
    // U+0085 is not in the table and gives -1.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}
} // namespace

void CUtf8Validator::Feed(const char* data, std::size_t size) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const unsigned char* const end = p + size;
    while (m_bValid && p < end) {
        if (m_nNeed == 0) {
            // Plain ASCII runs are the common case: eight bytes at a time.
            while (end - p >= 8) {
                std::uint64_t word;
                std::memcpy(&word, p, 8);
                // The mask picks the top bit of each of the eight bytes, so byte order does not
                // matter. One non-ASCII byte leaves the whole word to the single-byte path below.
                if (word & 0x8080808080808080ULL)
                    break;
                p += 8;
            }
            if (p == end)
                break;
            const unsigned char c = *p++;
            if (c < 0x80)
                continue;
            m_lo = 0x80;
            m_hi = 0xBF;
            if (c >= 0xC2 && c <= 0xDF) {
                m_nNeed = 1;
            } else if (c >= 0xE0 && c <= 0xEF) {
                m_nNeed = 2;
                if (c == 0xE0)
                    m_lo = 0xA0; // overlong
                else if (c == 0xED)
                    m_hi = 0x9F; // surrogates
            } else if (c >= 0xF0 && c <= 0xF4) {
                m_nNeed = 3;
                if (c == 0xF0)
                    m_lo = 0x90; // overlong
                else if (c == 0xF4)
                    m_hi = 0x8F; // above U+10FFFF
            } else {
                m_bValid = false;
            }
        } else {
            const unsigned char c = *p++;
            if (c < m_lo || c > m_hi) {
                m_bValid = false;
                break;
            }
            // Only the byte right after the lead can have a narrowed range: after E0 it must be A0
            // to BF, but the third byte may again be 80 to BF.
            m_lo = 0x80;
            m_hi = 0xBF;
            --m_nNeed;
        }
    }
}

bool IsValidUtf8(const char* data, std::size_t size) {
    CUtf8Validator validator;
    validator.Feed(data, size);
    return validator.IsValid();
}

QString DecodeWindows1252(const char* data, std::size_t size) {
    QString text(static_cast<qsizetype>(size), Qt::Uninitialized);
    QChar* out = text.data();
    for (std::size_t i = 0; i < size; ++i) {
        const auto c = static_cast<unsigned char>(data[i]);
        out[i] = (c >= 0x80 && c < 0xA0) ? QChar(kHigh[c - 0x80]) : QChar(c);
    }
    return text;
}

QByteArray EncodeWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    // Going by code points keeps a surrogate pair together: U+1F600 becomes one reference, with
    // the number 128512, not two.
    for (const char32_t c : text.toUcs4()) {
        const int b = EncodeChar(c);
        if (b >= 0)
            bytes.append(static_cast<char>(b));
        else
            bytes.append("&#" + QByteArray::number(static_cast<unsigned>(c)) + ';');
    }
    return bytes;
}

QByteArray WithLineEnds(const QByteArray& text, const char* eol) {
    QByteArray result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            result += eol;
            // Skips the LF of a CR LF, so the pair gives one eol; LF CR gives two.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}
