#pragma once
// velmark --check FILE...: every file checked as it is on disk, each finding printed as compilers print
// theirs ("FILE:LINE:COLUMN: error: message"), or one JSON object a line. No window or display.
#include <QStringList>

#include <cstdio>

enum class CheckFormat { Text, Json };

// The exit status: 0 when every file is clean, 1 when one has findings, 2 when one cannot be read.
int CheckFiles(const QStringList& files, CheckFormat format, const QString& siteRoot, std::FILE* out,
               std::FILE* err);
