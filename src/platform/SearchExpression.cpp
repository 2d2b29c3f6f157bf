#include "platform/SearchExpression.h"

#include <algorithm>
#include <cstring>

namespace {
// CR LF, a lone CR and LF all end a line: "." stops before a CR and "$" matches before CR LF, so that
// an expression never takes or breaks a file's CR LF line ends.
constexpr const char* kLineEnds = "(*ANYCRLF)";
// Whole word: no word character may stand right before or after the match.
constexpr const char* kWordStart = "(?<!\\w)(?:";
constexpr const char* kWordEnd = ")(?!\\w)";
} // namespace

bool MakeSearchExpression(const SearchQuery& query, QRegularExpression& expression, QString& error) {
    QString pattern = query.bRegex ? query.find : QRegularExpression::escape(query.find);
    if (query.bWord)
        pattern = kWordStart + pattern + kWordEnd;
    pattern = kLineEnds + pattern;
    QRegularExpression::PatternOptions options =
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption;
    if (!query.bCase)
        options |= QRegularExpression::CaseInsensitiveOption;
    expression = QRegularExpression(pattern, options);
    if (expression.isValid())
        return true;
    // The place is told in the pattern as the user wrote it, not in the words put around it.
    const qsizetype nPrefix =
        qsizetype(std::strlen(kLineEnds)) + (query.bWord ? qsizetype(std::strlen(kWordStart)) : 0);
    const qsizetype nAt =
        std::clamp<qsizetype>(expression.patternErrorOffset() - nPrefix, 0, query.find.size());
    error = QStringLiteral("%1 (at %2)").arg(expression.errorString()).arg(nAt + 1);
    return false;
}

QString ExpandReplacement(const SearchQuery& query, const QRegularExpressionMatch& match) {
    const QString& replacement = query.replace;
    if (!query.bRegex)
        return replacement;
    QString out;
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        if (replacement[i] == '\\' && i + 1 < replacement.size()) {
            const QChar next = replacement[i + 1];
            if (next.isDigit()) {
                out += match.captured(next.digitValue());
                ++i;
                continue;
            }
            if (next == '\\') {
                out += next;
                ++i;
                continue;
            }
        }
        out += replacement[i];
    }
    return out;
}

int CByteWalk::Step() const {
    if (!m_bUtf8)
        return 1;
    const char16_t c = m_text[m_nChar].unicode();
    return c < 0x80 ? 1 : c < 0x800 ? 2 : QChar::isHighSurrogate(c) ? 4 : QChar::isLowSurrogate(c) ? 0 : 3;
}

void CByteWalk::Restart(bool bBack) {
    if (bBack) {
        m_nChar = 0;
        m_nByte = 0;
    }
}

int CByteWalk::ByteOffset(qsizetype nChar) {
    if (!m_bUtf8)
        return static_cast<int>(nChar);
    Restart(nChar < m_nChar);
    for (; m_nChar < nChar; ++m_nChar)
        m_nByte += Step();
    return m_nByte;
}

qsizetype CByteWalk::CharAt(int nByte) {
    if (!m_bUtf8)
        return nByte;
    Restart(nByte < m_nByte);
    for (; m_nByte < nByte && m_nChar < m_text.size(); ++m_nChar)
        m_nByte += Step();
    // The second half of a pair takes no bytes of its own: the character ends after it.
    while (m_nChar < m_text.size() && m_text[m_nChar].isLowSurrogate())
        ++m_nChar;
    return m_nChar;
}
