#include "app/CommandLine.h"

#include <QFileInfo>

namespace {
// A path quoted twice (by a launcher and again by hand) still arrives with its quotes.
QString Unquoted(const QString& argument) {
    if (argument.size() >= 2 && argument.startsWith('"') && argument.endsWith('"'))
        return argument.mid(1, argument.size() - 2);
    return argument;
}

bool IsFile(const QString& path) {
    return QFileInfo(path).isFile();
}
} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine line;
    QStringList rest;
    bool bOptions = true;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (bOptions && argument == "--") {
            bOptions = false;
        } else if (bOptions && argument == "--profile" && i + 1 < arguments.size()) {
            line.profile = arguments[++i];
        } else if (bOptions && argument.startsWith("--profile=")) {
            line.profile = argument.mid(10);
        } else {
            rest.append(argument);
        }
    }
    for (int i = 0; i < rest.size(); ++i) {
        const QString single = Unquoted(rest[i]);
        if (IsFile(single)) {
            line.files.append(single);
            continue;
        }
        // The longest run of arguments that, joined by blanks, names a file.
        int nLast = -1;
        QString joined = rest[i];
        QString found;
        for (int j = i + 1; j < rest.size(); ++j) {
            joined += ' ' + rest[j];
            if (IsFile(Unquoted(joined))) {
                nLast = j;
                found = Unquoted(joined);
            }
        }
        if (nLast >= 0) {
            line.files.append(found);
            i = nLast;
        } else {
            line.files.append(single); // opening it reports why it cannot be opened
        }
    }
    return line;
}
