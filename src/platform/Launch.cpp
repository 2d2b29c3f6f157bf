#include "platform/Launch.h"

#include <QFileInfo>

namespace {
// Words separated by blanks; a stretch in double or in single quotes belongs to its word whole, the
// quotes themselves left out, so that "my browser" and 'my browser' both name one program.
QStringList SplitCommandLine(const QString& command) {
    QStringList words;
    QString word;
    bool bInWord = false;
    QChar quote;
    for (const QChar c : command) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                word += c;
        } else if (c == '"' || c == '\'') {
            quote = c;
            bInWord = true;
        } else if (c.isSpace()) {
            if (bInWord)
                words.append(word);
            word.clear();
            bInWord = false;
        } else {
            word += c;
            bInWord = true;
        }
    }
    if (bInWord)
        words.append(word);
    return words;
}
} // namespace

CProgramLine MakeProgramLine(const QString& command, const QString& file) {
    CProgramLine line;
    const QFileInfo whole(command);
    if (whole.isFile() && whole.isExecutable()) {
        line.program = command;
    } else {
        QStringList parts = SplitCommandLine(command);
        if (!parts.isEmpty()) {
            line.program = parts.takeFirst();
            line.arguments = parts;
        }
    }
    line.arguments.append(file);
    return line;
}
