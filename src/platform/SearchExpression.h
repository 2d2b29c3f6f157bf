#pragma once
// What is searched for, as the Find and Replace window and Find and Replace in Files ask it, and its
// regular expression: one syntax (QRegularExpression's) and one set of replacement rules for both.
#include <QRegularExpression>
#include <QString>
#include <QStringView>

struct SearchQuery {
    QString find;
    QString replace;
    bool bCase = false;
    bool bWord = false;
    bool bRegex = false;
};

// The expression to search with (a text is escaped); false with the engine's reason and the place of
// the fault in error for a regular expression that is not valid.
bool MakeSearchExpression(const SearchQuery& query, QRegularExpression& expression, QString& error);

// The replacement of one match: for a regular expression \0 to \9 stand for the match and its
// captures and \\ for a backslash; a plain text goes in as it is.
QString ExpandReplacement(const SearchQuery& query, const QRegularExpressionMatch& match);

// Character positions of a text and the byte offsets of its UTF-8 (or single-byte) form, kept in step
// by a walk that only goes forward; asking for an earlier position walks again from the start.
class CByteWalk {
public:
    CByteWalk(QStringView text, bool bUtf8) : m_text(text), m_bUtf8(bUtf8) {}
    // The byte offset of character position nChar.
    int ByteOffset(qsizetype nChar);
    // The first character position whose byte offset is nByte or more.
    qsizetype CharAt(int nByte);

private:
    void Restart(bool bBack);
    int Step() const;

    QStringView m_text;
    bool m_bUtf8;
    qsizetype m_nChar = 0;
    int m_nByte = 0;
};
