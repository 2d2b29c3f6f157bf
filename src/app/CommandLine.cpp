/*
 * Reads the program's arguments in three independent walks. CheckOptions validates the options and
 * may answer with a text to show; ParseCommandLine collects the profile and the files to open,
 * looking at the disk to rejoin paths split at blanks; ParseCheckRun collects the files, format
 * and profile of a check without looking at the disk. In all three the first "--" ends the
 * options. No state is kept between calls.
 */
#include "app/CommandLine.h"

#include "platform/FileStamp.h"
#include "platform/Resources.h"
#include "resources/ids/Strings.h"

#include <QFileInfo>

namespace {
// A path quoted twice (by a launcher and again by hand) still arrives with its quotes.
QString Unquoted(const QString& argument) {
    // The size test keeps a lone quote, which both starts and ends with one, from counting as a
    // pair. One pair at most comes off.
    if (argument.size() >= 2 && argument.startsWith('"') && argument.endsWith('"'))
        return argument.mid(1, argument.size() - 2);
    return argument;
}

bool IsFile(const QString& path) {
    const FileStamp stamp = StampOf(path);
    return stamp.bExists && stamp.bRegular;
}

// The program's own options that take a value, and those that stand alone.
const QStringList kValueOptions = {"--profile", "--script", "--transcript", "--format"};
// The toolkit's options: it takes them out of the arguments itself.
const QStringList kToolkitValueOptions = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-session",       "-style",  "-stylesheet",
    "-display",     "-geometry",           "-name",          "-title"};
const QStringList kToolkitFlags = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};
} // namespace

OptionCheck CheckOptions(const QStringList& arguments) {
    using Action = OptionCheck::Action;
    // The first help, version or faulty option met decides: "--help --bogus" gives the help,
    // "--bogus --help" the error.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--")
            break;
        if (argument == "--help" || argument == "-h")
            return {Action::Help, LoadQString(IDS_USAGE)};
        if (argument == "--version")
            return {Action::Version, LoadQString(IDS_VERSION).arg(VELMARK_VERSION)};
        if (kValueOptions.contains(argument) || kToolkitValueOptions.contains(argument)) {
            if (i + 1 >= arguments.size())
                return {Action::Error, LoadQString(IDS_OPTION_NEEDS_VALUE).arg(argument)};
            // Steps over the value, so that in "--profile --help" the second word is a file name
            // and not a request for help.
            ++i;
            continue;
        }
        // Of the program's options only "--profile" may carry its value after an equals sign;
        // "--format=json" falls through to the unknown option error.
        const QString name = argument.section('=', 0, 0);
        if (argument.contains('=') && name == "--profile")
            continue;
        if (kToolkitFlags.contains(argument) || argument == "--check")
            continue;
        // A lone "-" and anything not starting with "-" is a file.
        if (argument.startsWith('-') && argument.size() > 1)
            return {Action::Error, LoadQString(IDS_UNKNOWN_OPTION).arg(argument)};
    }
    return {};
}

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
        // For "My", "Old", "Page.htm" this tries "My Old", then "My Old Page.htm". It goes on to
        // the last argument even after a hit, since a longer run may name a file too, and the
        // later hit replaces the earlier. Quotes come off only after joining, because a pair may
        // be split between two arguments.
        for (int j = i + 1; j < rest.size(); ++j) {
            joined += ' ' + rest[j];
            if (IsFile(Unquoted(joined))) {
                nLast = j;
                found = Unquoted(joined);
            }
        }
        if (nLast >= 0) {
            line.files.append(found);
            // The loop's own step then moves past the last argument used.
            i = nLast;
        } else {
            line.files.append(single); // opening it reports why it cannot be opened
        }
    }
    return line;
}

bool ParseCheckRun(const QStringList& arguments, CheckRun& run) {
    bool bCheck = false;
    bool bOptions = true;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool bHasValue = i + 1 < arguments.size();
        if (bOptions && argument == "--") {
            bOptions = false;
        } else if (bOptions && argument == "--check") {
            bCheck = true;
        } else if (bOptions && argument == "--format" && bHasValue) {
            const QString format = arguments[++i];
            // The walk goes on after a bad format, and a good one given later does not clear the
            // error.
            if (format != "text" && format != "json")
                run.error = LoadQString(IDS_CHECK_BAD_FORMAT);
            run.bJson = format == "json";
        } else if (bOptions && argument == "--profile" && bHasValue) {
            run.profile = arguments[++i];
        } else if (bOptions && argument.startsWith("--profile=")) {
            run.profile = argument.mid(10);
        } else {
            run.files.append(argument);
        }
    }
    // A bad format noted above is reported in preference to the missing files.
    if (bCheck && run.files.isEmpty() && run.error.isEmpty())
        run.error = LoadQString(IDS_CHECK_NO_FILES);
    return bCheck;
}
