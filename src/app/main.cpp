#include "app/CommandLine.h"
#include "app/VelmarkApp.h"
#include "app/script/ScriptRunner.h"
#include "check/CheckFiles.h"
#include "platform/Profile.h"
#include "resources/ProfileKeys.h"

#include "platform/NativePath.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

namespace {
// The arguments after the program's name, a file name's bytes kept even where they are not UTF-8.
QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(PathFromNative(argv[i]));
    return arguments;
}
} // namespace

int main(int argc, char** argv) {
    // --help, --version and a mistyped option are answered before any window or display is needed.
    const QStringList arguments = ArgumentsOf(argc, argv);
    const OptionCheck check = CheckOptions(arguments);
    if (check.action == OptionCheck::Action::Error) {
        std::fprintf(stderr, "%s\n", qPrintable(check.text));
        return 2;
    }
    if (check.action != OptionCheck::Action::Run) {
        std::fputs(qPrintable(check.text), stdout);
        return 0;
    }
    // --check needs no window and no display: the findings go to standard output.
    CheckRun checkRun;
    if (ParseCheckRun(arguments, checkRun)) {
        if (!checkRun.error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(checkRun.error));
            return 2;
        }
        QCoreApplication core(argc, argv);
        if (!checkRun.profile.isEmpty())
            profile::setPath(checkRun.profile);
        const QString siteRoot = QString::fromStdString(GetProfileString(profile::kSiteRoot));
        return CheckFiles(checkRun.files, checkRun.bJson ? CheckFormat::Json : CheckFormat::Text, siteRoot,
                          stdout, stderr);
    }
    ScriptOptions script;
    const bool bScripted = ParseScriptOptions(argc, argv, script);
    // A scripted run opens no window.
    if (bScripted && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error of a scripted run carries only the script's faults, not the toolkit's chatter.
    if (bScripted)
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qPrintable(message));
        });
    QApplication qapp(argc, argv);
    // Every window, message boxes and dialogs included, carries the program's icon; the desktop entry
    // that starts the program is named so that the desktop can match its windows to it.
    QApplication::setWindowIcon(QIcon(":/icons/app128.svg"));
    QGuiApplication::setDesktopFileName("velmark");
    if (bScripted)
        return RunScript(script);
    CVelmarkApp app;
    // The toolkit has taken its own options out of argv.
    if (!app.InitInstance(ArgumentsOf(argc, argv)))
        return 0;
    return QApplication::exec();
}
