#include "editor/FilesSearch.h"

#include "platform/TextEncoding.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <set>

#include <sys/stat.h>

namespace {
// A line's text is shown up to this many characters, from a little before the match on a long line.
constexpr qsizetype kShownLine = 500;
constexpr qsizetype kShownBefore = 100;

// A file's bytes as characters, and back: positions of the characters and the bytes kept in step.
class CFileText {
public:
    explicit CFileText(const QByteArray& bytes)
        : m_bUtf8(IsValidUtf8(bytes.constData(), static_cast<std::size_t>(bytes.size()))),
          m_text(m_bUtf8 ? QString::fromUtf8(bytes) : DecodeWindows1252(bytes.constData(), bytes.size())),
          m_walk(m_text, m_bUtf8) {}
    const QString& Text() const { return m_text; }
    QByteArray Encode(const QString& text) const { return m_bUtf8 ? text.toUtf8() : EncodeWindows1252(text); }
    // The byte offset of a character position; positions asked for must not go back.
    int ByteOffset(qsizetype nChar) { return m_walk.ByteOffset(nChar); }

private:
    bool m_bUtf8;
    QString m_text;
    CByteWalk m_walk;
};
} // namespace

QStringList ListFiles(const QString& folder, const QString& patterns, const std::atomic<bool>* pStop) {
    const QStringList names = patterns.split(QRegularExpression("[\\s;,]+"), Qt::SkipEmptyParts);
    QStringList found;
    QDirIterator it(folder, names, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext() && !(pStop && pStop->load())) {
        const QString path = it.next();
        const QFileInfo info(path);
        // A link to a folder could lead round in a circle; a file reached through one is in its own folder.
        if (!info.isSymLink() || !info.isDir())
            found.append(path);
    }
    std::sort(found.begin(), found.end());
    // A file reached by two names (a symbolic or a hard link) is searched, and replaced in, once.
    QStringList files;
    std::set<std::pair<dev_t, ino_t>> seen;
    for (const QString& path : found) {
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0 ||
            seen.insert({st.st_dev, st.st_ino}).second)
            files.append(path);
    }
    return files;
}

std::vector<FileMatch> SearchBytes(const QString& path, const QByteArray& bytes,
                                   const QRegularExpression& expression) {
    std::vector<FileMatch> matches;
    CFileText file(bytes);
    const QString& text = file.Text();
    qsizetype nLineStart = 0;
    qsizetype nLineEnd = -1; // of the line of nLineStart, once looked for
    int nLine = 1;
    qsizetype nCounted = 0;
    for (auto it = expression.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedLength() == 0)
            continue;
        const qsizetype nStart = match.capturedStart();
        for (; nCounted < nStart; ++nCounted) {
            const QChar c = text[nCounted];
            if (c == '\n' || (c == '\r' && (nCounted + 1 >= text.size() || text[nCounted + 1] != '\n'))) {
                ++nLine;
                nLineStart = nCounted + 1;
                nLineEnd = -1;
            }
        }
        // Looked for once a line: a line of thousands of matches is read once, not once a match.
        if (nLineEnd < nLineStart)
            for (nLineEnd = nLineStart;
                 nLineEnd < text.size() && text[nLineEnd] != '\n' && text[nLineEnd] != '\r';)
                ++nLineEnd;
        FileMatch found;
        found.path = path;
        found.nLine = nLine;
        found.nColumn = static_cast<int>(nStart - nLineStart) + 1;
        found.nStart = file.ByteOffset(nStart);
        found.nEnd = file.ByteOffset(match.capturedEnd());
        const qsizetype nShownStart =
            nStart - nLineStart > kShownLine - kShownBefore ? nStart - kShownBefore : nLineStart;
        found.lineText = text.mid(nShownStart, std::min(nLineEnd - nShownStart, kShownLine));
        matches.push_back(std::move(found));
    }
    return matches;
}

QByteArray ReplaceInBytes(const QByteArray& bytes, const QRegularExpression& expression,
                          const FilesQuery& query, int& nCount) {
    nCount = 0;
    CFileText file(bytes);
    QByteArray out;
    int nCopied = 0;
    for (auto it = expression.globalMatch(file.Text()); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedLength() == 0)
            continue;
        const int nStart = file.ByteOffset(match.capturedStart());
        const int nEnd = file.ByteOffset(match.capturedEnd());
        out += bytes.mid(nCopied, nStart - nCopied);
        out += file.Encode(ExpandReplacement(query, match));
        nCopied = nEnd;
        ++nCount;
    }
    if (nCount == 0)
        return bytes;
    out += bytes.mid(nCopied);
    return out;
}
