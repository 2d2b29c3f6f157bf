#pragma once
// A regular expression searched for in a view's file text (never the soft breaks of its display),
// a window of the text at a time: the window is decoded to characters for the engine, and grows only
// while a match could run on past its end. Without a change of the text between them, searches
// forward from where the last one ended reuse the window, so Replace All decodes the text once.
#include "platform/SearchExpression.h"

#include <QRegularExpression>
#include <QString>

#include <functional>
#include <optional>

class CExpressionScan {
public:
    // The view's file text as the scan reads it, in file positions: its length, where the character
    // that holds a byte starts, the characters of a range, and whether it is UTF-8.
    struct Source {
        int nFileLength = 0;
        std::function<int(int nFilePos)> charStart;
        std::function<QString(int nFrom, int nTo)> text;
        bool bUtf8 = true;
    };
    CExpressionScan(Source source, const QRegularExpression& expression);

    // A match, in file positions.
    struct Match {
        int nStart = 0;
        int nEnd = 0;
        QRegularExpressionMatch match;
    };
    // The first non-empty match that starts in [nFrom, nTo).
    std::optional<Match> Next(int nFrom, int nTo);
    // The last non-empty match within [nLow, nHigh) (of those found one after the other from nLow).
    std::optional<Match> Previous(int nLow, int nHigh);

    // The first window's size in bytes; a window begins this much before where it is searched, for the
    // expression's look behind.
    static constexpr int kWindow = 1 << 20;
    static constexpr int kContext = 64;

private:
    // Loads [nFrom - context, nTo) of the file.
    void Load(int nFrom, int nTo);
    int FileCharStart(int nFilePos) const;
    int FilePosition(qsizetype nChar) const;
    qsizetype CharIndex(int nFilePos) const;

    Source m_source;
    const QRegularExpression& m_expression;
    int m_nFileLength;
    QString m_subject;
    int m_nLoadedFrom = 0; // file positions of the window's text
    int m_nLoadedTo = -1;
    int m_nSearchFrom = 0; // where its matches may start (before it: context)
    mutable std::optional<CByteWalk> m_walk;
};
