#pragma once
// Find and Replace in Files: the files of a folder whose names match the patterns, searched for a text
// or a regular expression. Texts are the files' bytes; a match is found in the file's own encoding
// (UTF-8, or Windows-1252 for bytes that are not UTF-8) and a replacement changes the bytes of the
// matches only. No widgets: any thread.
#include "platform/SearchExpression.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <atomic>
#include <vector>

using FilesQuery = SearchQuery;

// The files of folder and the folders below it (links to folders are not followed) whose names match
// one of the patterns ("*.htm *.html"), in the order of their paths.
QStringList ListFiles(const QString& folder, const QString& patterns,
                      const std::atomic<bool>* pStop = nullptr);

struct FileMatch {
    QString path;
    int nLine = 1;   // from 1
    int nColumn = 1; // from 1, in characters
    int nStart = 0;  // byte offsets of the match in the file
    int nEnd = 0;
    QString lineText; // the match's line, without its line end
};

// Every match in a file's bytes.
std::vector<FileMatch> SearchBytes(const QString& path, const QByteArray& bytes,
                                   const QRegularExpression& expression);

// The bytes with every match replaced (for a regular expression \0 to \9 in the replacement stand for
// the match and its captures, \\ for a backslash); nCount gets the number replaced.
QByteArray ReplaceInBytes(const QByteArray& bytes, const QRegularExpression& expression,
                          const FilesQuery& query, int& nCount);
