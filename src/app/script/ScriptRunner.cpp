/*
 * Runs a script against the whole application and records it in a transcript. RunScript reads and
 * checks the script, chooses the profile and drives one CScriptRun: Start, then RunStep until a
 * fault or a quit, then Finish even after a fault. A step's key leads through kSteps to a handler;
 * one whose step can open dialogs hands the answers to the operator first, because a modal dialog
 * has to be answered while the command is still running. The application's main loop is not
 * running, so Execute processes waiting events itself before it judges the step.
 */
#include "app/script/ScriptRunner.h"

#include "app/MainFrame.h"
#include "app/VelmarkApp.h"
#include "app/WindowPlacement.h"
#include "app/script/ScriptCheck.h"
#include "app/script/ScriptNames.h"
#include "app/script/ScriptedOperator.h"
#include "app/script/StateEvents.h"
#include "app/script/Transcript.h"
#include "editor/VelmarkView.h"
#include "platform/Document.h"
#include "platform/MDIChildWnd.h"
#include "platform/Profile.h"
#include "platform/RecoveryStore.h"
#include "resources/resource.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>

// Lets a key press reach the window's shortcuts first, as a key from the window system does.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

// One run of the application under a script. Start comes first and has to succeed before RunStep,
// because RunCommand and FinishLoading use m_pFrame without testing it. Finish comes last and can
// follow a failed Start.
class CScriptRun {
public:
    CScriptRun(CTranscript& transcript, const QDir& scriptDir)
        : m_transcript(transcript), m_op(transcript, scriptDir), m_dir(scriptDir) {}

    // Starts the application with the script's "startup" entries answering the moments of the start;
    // the fault when it could not start or an entry did not fit.
    std::optional<QString> Start(const QJsonArray& startup);
    // Quit ends the run without a fault; Error ends it with one.
    enum class Outcome { Next, Quit, Error };
    // Runs one step; a script error has been written and reported when it returns Error.
    Outcome RunStep(int nStep, const QJsonObject& step);
    void Finish();
    void ReportError(int nStep, const QString& message);

    // The value a kind of step takes, nullopt for an unknown kind.
    static std::optional<StepValue> FormOf(const QString& key);

private:
    using Fault = std::optional<QString>;
    using Handler = Fault (CScriptRun::*)(const QJsonValue& value, const QJsonArray& dialogs);
    struct StepKind {
        const char* name;
        StepValue value;
        Handler run;
    };
    static const StepKind kSteps[];
    static const StepKind* KindOf(const QString& key);

    Fault Execute(const QJsonObject& step);
    // Hands the step's entries to the operator, after nAdded entries of the runner's own (the file
    // dialog of "open" and "save").
    void Answer(const QJsonArray& dialogs, const QJsonArray& added = {}, const QString& listAnswer = {});
    // The fault of a step (or the start) that left one of its own entries unused.
    Fault UnusedEntry(const QJsonArray& dialogs, const char* list = "dialogs") const;
    CVelmarkView* ActiveView() const;
    void RunCommand(UINT nID);
    void FinishLoading();
    // Relative paths count from the script's directory, so a script finds its files whatever the
    // working directory is.
    QString Resolve(const QString& path) const {
        return QDir::isAbsolutePath(path) ? path : m_dir.absoluteFilePath(path);
    }

    Fault New(const QJsonValue& value, const QJsonArray& dialogs);
    Fault Open(const QJsonValue& value, const QJsonArray& dialogs);
    Fault Select(const QJsonValue& value, const QJsonArray& dialogs);
    Fault Type(const QJsonValue& value, const QJsonArray& dialogs);
    Fault Command(const QJsonValue& value, const QJsonArray& dialogs);
    Fault Key(const QJsonValue& value, const QJsonArray& dialogs);
    Fault Query(const QJsonValue& value, const QJsonArray& dialogs);
    Fault Menus(const QJsonValue& value, const QJsonArray& dialogs);
    Fault Save(const QJsonValue& value, const QJsonArray& dialogs);
    Fault Close(const QJsonValue& value, const QJsonArray& dialogs);
    Fault Activate(const QJsonValue& value, const QJsonArray& dialogs);
    Fault Place(const QJsonValue& value, const QJsonArray& dialogs);
    Fault State(const QJsonValue& value, const QJsonArray& dialogs);
    Fault Wait(const QJsonValue& value, const QJsonArray& dialogs);
    Fault Quit(const QJsonValue& value, const QJsonArray& dialogs);

    CTranscript& m_transcript;
    CScriptedOperator m_op;
    QDir m_dir;
    // Declared after m_op, so it is destroyed before it and the operator outlives the application.
    CVelmarkApp m_app;
    // Null until Start has made the window, and still null in Finish when that failed.
    CMainFrame* m_pFrame = nullptr;
    // How many entries at the front of the operator's list are the runner's own. UnusedEntry takes
    // them off so that its index is the one the script's author sees.
    qsizetype m_nAdded = 0;
    bool m_bQuit = false;
};

// A row ties a step's key to the form of its value and to its handler. FormOf gives the form to
// CheckScript and Execute calls the handler, so a new row is checked and run without further
// changes, and the handler can count on a value of that form. A step that takes names needs a
// branch in ResolveStep as well.
const CScriptRun::StepKind CScriptRun::kSteps[] = {
    {"new", StepValue::Text, &CScriptRun::New},
    {"open", StepValue::Path, &CScriptRun::Open},
    {"select", StepValue::Range, &CScriptRun::Select},
    {"type", StepValue::Text, &CScriptRun::Type},
    {"command", StepValue::Integer, &CScriptRun::Command},
    {"key", StepValue::Keys, &CScriptRun::Key},
    {"query", StepValue::Integers, &CScriptRun::Query},
    {"menus", StepValue::True, &CScriptRun::Menus},
    {"save", StepValue::SaveTarget, &CScriptRun::Save},
    {"close", StepValue::True, &CScriptRun::Close},
    {"activate", StepValue::Integer, &CScriptRun::Activate},
    {"place", StepValue::Place, &CScriptRun::Place},
    {"state", StepValue::True, &CScriptRun::State},
    {"wait", StepValue::Milliseconds, &CScriptRun::Wait},
    {"quit", StepValue::True, &CScriptRun::Quit},
};

// The comparison is exact, so "New" is not "new".
const CScriptRun::StepKind* CScriptRun::KindOf(const QString& key) {
    for (const StepKind& kind : kSteps)
        if (key == QLatin1String(kind.name))
            return &kind;
    return nullptr;
}

std::optional<StepValue> CScriptRun::FormOf(const QString& key) {
    const StepKind* kind = KindOf(key);
    return kind ? std::optional<StepValue>(kind->value) : std::nullopt;
}

std::optional<QString> CScriptRun::Start(const QJsonArray& startup) {
    // The operator has to be in place, with its entries, before InitInstance, since the start
    // itself can open dialogs that need an answer.
    SetOperator(&m_op);
    m_transcript.SetStep(-1);
    Answer(startup);
    if (!m_app.InitInstance({}))
        return QString("the main window could not be made");
    m_pFrame = m_app.GetMainFrame();
    // Loading is completed and the waiting events are processed before the entries are judged, so
    // that a dialog opened late in the start can still use one.
    FinishLoading();
    QCoreApplication::processEvents();
    if (!m_op.Error().isEmpty())
        return m_op.Error();
    return UnusedEntry(startup, "startup");
}

void CScriptRun::Answer(const QJsonArray& dialogs, const QJsonArray& added, const QString& listAnswer) {
    // The runner's own entries go in front: the file dialog opens first and takes its path, and
    // the script's entries answer what comes after it.
    QJsonArray entries = added;
    for (const QJsonValue& entry : dialogs)
        entries.append(entry);
    m_nAdded = added.size();
    m_op.BeginStep(entries, listAnswer);
}

std::optional<QString> CScriptRun::UnusedEntry(const QJsonArray& dialogs, const char* list) const {
    // Counts on entries being used in order, so the number used is the index of the first one left
    // over. In an "open" with two entries the operator holds three; if it used two, 2 - 1 = 1 and
    // entry 1 is reported. If not even the file dialog came, 0 - 1 is held to 0.
    const qsizetype nUsed = std::max<qsizetype>(0, m_op.UsedEntries() - m_nAdded);
    if (nUsed >= dialogs.size())
        return std::nullopt;
    const QJsonValue kind = dialogs.at(nUsed).toObject().value("dialog");
    return QString("%1 entry %2 (%3) was not used: no such moment came in this step")
        .arg(list)
        .arg(nUsed)
        .arg(kind.isDouble() ? QString("dialog %1").arg(kind.toInt()) : kind.toString());
}

CVelmarkView* CScriptRun::ActiveView() const {
    // Null before the frame exists, when no document window is active, or when its view is of
    // another class. Select and Type report these cases alike, as no open document.
    CMDIChildWnd* pChild = m_pFrame ? m_pFrame->MDIGetActive() : nullptr;
    return pChild ? dynamic_cast<CVelmarkView*>(pChild->GetView()) : nullptr;
}

void CScriptRun::RunCommand(UINT nID) {
    // A command that does not run is a result worth recording, not a fault: it leaves a "disabled"
    // line and the script goes on. Entries meant for its dialogs then remain unused, and that does
    // end the run.
    if (!m_pFrame->Commands().RunCommand(nID))
        m_transcript.Write("disabled", {{"command", static_cast<int>(nID)}});
    FinishLoading();
}

void CScriptRun::FinishLoading() {
    // A file that a command opened is read in slices behind its first screen; a script's next step
    // finds it whole, as a user who waits for the load does.
    for (CMDIChildWnd* pChild : m_pFrame->GetChildren())
        pChild->GetDocument()->FinishLoading();
}

// The text a key press carries, as a keyboard would give it: a printable character unless a modifier
// other than Shift is held; Shift gives capitals.
QString KeyText(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad flag tells where a key sits, not what it types, so it does not suppress the text.
    // Control, Alt and Meta do.
    if (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return {};
    // In these two ranges Qt's key codes equal the Latin-1 character codes. Keys such as Return or
    // the arrows have far larger codes and carry no text here.
    if ((key < 0x20 || key > 0x7e) && (key < 0xa0 || key > 0xff))
        return {};
    const QChar c(key);
    // Qt gives a letter key the code of its capital whether or not Shift is held. Key_A is 0x41,
    // so it has to be lowered to "a", and stays "A" with Shift.
    return QString(modifiers & Qt::ShiftModifier ? c.toUpper() : c.toLower());
}

std::optional<QString> CScriptRun::Execute(const QJsonObject& step) {
    QStringList keys = step.keys();
    // CheckStep has made sure that one key is left once "dialogs" is gone.
    keys.removeAll("dialogs");
    // The script's form was checked before the first step: one known key with a value of its kind.
    const StepKind* kind = KindOf(keys.value(0));
    if (!kind)
        return QString("unknown step \"%1\"").arg(keys.value(0));
    const QJsonArray dialogs = step.value("dialogs").toArray();
    // Handlers such as Select never call Answer, so the count of an earlier "open" would remain
    // and be taken off this step's entries.
    m_nAdded = 0;
    if (const Fault fault = (this->*kind->run)(step.value(keys.value(0)), dialogs))
        return fault;
    // A key press can open a file without going through RunCommand, so loading is completed here
    // too.
    FinishLoading();
    // Work the step has queued may still open a dialog, so the entries are judged after it.
    QCoreApplication::processEvents();
    // The operator's own error comes first, since an entry that did not fit tells more than the
    // leftover it causes.
    if (!m_op.Error().isEmpty())
        return m_op.Error();
    return UnusedEntry(dialogs);
}

std::optional<QString> CScriptRun::New(const QJsonValue& value, const QJsonArray& dialogs) {
    // The text goes to the operator as the list answer, apart from the entries, so it does not
    // count as an added one.
    Answer(dialogs, {}, value.toString());
    RunCommand(ID_FILE_NEW);
    return std::nullopt;
}

std::optional<QString> CScriptRun::Open(const QJsonValue& value, const QJsonArray& dialogs) {
    // The path is handed over as the answer to a file dialog, so the command takes the same way as
    // for a user, and whatever it asks afterwards falls to the step's own entries.
    Answer(dialogs, {QJsonObject{{"dialog", "file"}, {"choose", Resolve(value.toString())}}});
    RunCommand(ID_FILE_OPEN);
    return std::nullopt;
}

std::optional<QString> CScriptRun::Select(const QJsonValue& value, const QJsonArray&) {
    CVelmarkView* pView = ActiveView();
    if (!pView)
        return QString("no document is open");
    // Positions in the file's bytes.
    const QJsonArray range = value.toArray();
    // The script counts in bytes of the file, which need not be positions in the view's text, so
    // each position goes through FromFilePosition before it is used there.
    const int nLength = pView->GetFileLength();
    const int nStart = range.at(0).toInt();
    // An end of -1 is the end of the text.
    const int nEnd = range.at(1).toInt() == -1 ? nLength : range.at(1).toInt();
    const char* text = pView->GetTextPointer();
    // Both ends are tested before the selection is touched, so a refused step leaves it as it was.
    // A position equal to the length is allowed and stands after the last byte; the test for a
    // continuation byte leaves it out, as there is no byte to look at. Continuation bytes have the
    // form 10xxxxxx: in a file that starts with "é" (C3 A9), position 1 is refused and 0 and 2 are
    // accepted.
    for (const int nPos : {nStart, nEnd}) {
        if (nPos < 0 || nPos > nLength)
            return QString("the selection [%1, %2] lies outside the text, which has %3 bytes")
                .arg(range.at(0).toInt())
                .arg(range.at(1).toInt())
                .arg(nLength);
        // A UTF-8 character is one piece: a position on one of its continuation bytes would let
        // typing split it.
        if (pView->IsUtf8Document() && nPos < nLength &&
            (static_cast<unsigned char>(text[pView->FromFilePosition(nPos)]) & 0xC0) == 0x80)
            return QString("position %1 of the selection lies inside a UTF-8 character").arg(nPos);
    }
    pView->SetSel(pView->FromFilePosition(nStart), pView->FromFilePosition(nEnd, nEnd == nStart));
    return std::nullopt;
}

std::optional<QString> CScriptRun::Type(const QJsonValue& value, const QJsonArray&) {
    CVelmarkView* pView = ActiveView();
    if (!pView)
        return QString("no document is open");
    // Typing replaces the selection in one piece instead of sending keys, so no shortcut can catch
    // it. The text is encoded for the document first, because the view works on bytes.
    pView->ReplaceSel(pView->EncodeText(value.toString()).toStdString(), true);
    return std::nullopt;
}

std::optional<QString> CScriptRun::Command(const QJsonValue& value, const QJsonArray& dialogs) {
    Answer(dialogs);
    RunCommand(static_cast<UINT>(value.toInt()));
    return std::nullopt;
}

std::optional<QString> CScriptRun::Key(const QJsonValue& value, const QJsonArray& dialogs) {
    Answer(dialogs);
    const QString keys = value.toString();
    // The portable form reads "Ctrl+S" the same way under every language of the desktop.
    const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
    // The whole sequence is tested before the first key goes out, so a mistake in a later part
    // sends nothing.
    for (int i = 0; i < sequence.count(); ++i)
        if (sequence[i].key() == Qt::Key_unknown)
            return QString("\"%1\" is no key sequence").arg(keys);
    if (sequence.isEmpty())
        return QString("\"%1\" is no key sequence").arg(keys);
    // Without a display no widget may have the focus, so the keys fall back to the active view and
    // then to the frame, where shortcuts still work.
    QWidget* pTarget = QApplication::focusWidget();
    if (!pTarget)
        pTarget = ActiveView();
    if (!pTarget)
        pTarget = m_pFrame;
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination combination = sequence[i];
        const int key = combination.key();
        const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
        const QString text = KeyText(key, modifiers);
        // True means that a shortcut took the key. Sending the press as well would let the widget
        // act on it a second time.
        if (qt_sendShortcutOverrideEvent(pTarget, 0, key, modifiers, text, false, 1))
            continue;
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(pTarget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(pTarget, &release);
    }
    return std::nullopt;
}

std::optional<QString> CScriptRun::Query(const QJsonValue& value, const QJsonArray&) {
    // The states go to the transcript and are not compared with anything, so a query cannot fail a
    // script.
    m_transcript.Write("commands", CommandStates(*m_pFrame, value.toArray()));
    return std::nullopt;
}

std::optional<QString> CScriptRun::Menus(const QJsonValue&, const QJsonArray&) {
    m_transcript.Write("menus", {{"bar", MenuBar(*m_pFrame)}});
    return std::nullopt;
}

std::optional<QString> CScriptRun::Save(const QJsonValue& value, const QJsonArray& dialogs) {
    // A text is a "save as" to that path, answered ahead of the step's own entries. With true the
    // plain command runs, and if that asks for a file name, the step's entries must give it.
    if (value.isString()) {
        Answer(dialogs, {QJsonObject{{"dialog", "file"}, {"choose", Resolve(value.toString())}}});
        RunCommand(ID_FILE_SAVE_AS);
    } else {
        Answer(dialogs);
        RunCommand(ID_FILE_SAVE);
    }
    return std::nullopt;
}

std::optional<QString> CScriptRun::Close(const QJsonValue&, const QJsonArray& dialogs) {
    Answer(dialogs);
    RunCommand(ID_FILE_CLOSE);
    return std::nullopt;
}

std::optional<QString> CScriptRun::Activate(const QJsonValue& value, const QJsonArray&) {
    const std::vector<CMDIChildWnd*> children = m_pFrame->GetChildren();
    const int k = value.toInt(-1);
    // Windows are numbered from 0 in the order GetChildren gives them. With two documents, 0 and 1
    // are accepted, while 2 and -1 are refused.
    if (k < 0 || k >= static_cast<int>(children.size()))
        return QString("there is no document window %1").arg(k);
    m_pFrame->ActivateChild(children[static_cast<size_t>(k)]);
    return std::nullopt;
}

std::optional<QString> CScriptRun::Place(const QJsonValue& value, const QJsonArray&) {
    const QJsonObject place = value.toObject();
    const QJsonArray rect = place.value("rect").toArray();
    // A "place" without "show" is a normal window.
    const QString show = place.value("show").toString("normal");
    WINDOWPLACEMENT placement;
    placement.rcNormalPosition = {rect.at(0).toInt(), rect.at(1).toInt(), rect.at(2).toInt(),
                                  rect.at(3).toInt()};
    if (show == "maximized")
        placement.showCmd = SW_SHOWMAXIMIZED;
    else if (show == "minimized" || show == "minimized-from-maximized")
        placement.showCmd = SW_SHOWMINIMIZED;
    else if (show == "normal")
        placement.showCmd = SW_SHOWNORMAL;
    else
        return QString("unknown show state \"%1\"").arg(show);
    // The flag is what sets the two minimised states apart: with it, restoring the window leads to
    // the maximised state instead of the normal rectangle.
    if (show == "minimized-from-maximized")
        placement.flags = WPF_RESTORETOMAXIMIZED;
    SetWindowPlacement(*m_pFrame, placement);
    return std::nullopt;
}

std::optional<QString> CScriptRun::State(const QJsonValue&, const QJsonArray&) {
    m_transcript.Write("state", FrameState(*m_pFrame));
    return std::nullopt;
}

std::optional<QString> CScriptRun::Wait(const QJsonValue& value, const QJsonArray& dialogs) {
    // What the program does while the user is away: its timers run and may open modal moments.
    Answer(dialogs);
    // A local loop lets timers and dialogs run until the time is up. With 0 the timer fires as
    // soon as the loop turns, so just what is already waiting gets its turn.
    QEventLoop loop;
    QTimer::singleShot(value.toInt(), &loop, &QEventLoop::quit);
    loop.exec();
    return std::nullopt;
}

std::optional<QString> CScriptRun::Quit(const QJsonValue&, const QJsonArray& dialogs) {
    Answer(dialogs);
    RunCommand(ID_APP_EXIT);
    QCoreApplication::processEvents();
    // The frame's visibility tells whether the exit went through. If a question was answered with
    // cancel and the window is still there, the flag stays false and the next step runs.
    m_bQuit = !m_pFrame->isVisible();
    return std::nullopt;
}

CScriptRun::Outcome CScriptRun::RunStep(int nStep, const QJsonObject& step) {
    m_transcript.SetStep(nStep);
    // Takes away what the last step left, so that a handler which never calls Answer does not run
    // with old entries.
    m_op.BeginStep({});
    if (const std::optional<QString> error = Execute(step)) {
        ReportError(nStep, *error);
        return Outcome::Error;
    }
    // The flag is looked at after the fault, so a quit that leaves an entry unused ends as an
    // error.
    return m_bQuit ? Outcome::Quit : Outcome::Next;
}

void CScriptRun::ReportError(int nStep, const QString& message) {
    m_transcript.SetStep(nStep);
    // The fault goes to the transcript and to standard error, so a run can be judged by either. A
    // negative step is the start, which has no number to show.
    m_transcript.Write("error", {{"message", message}});
    if (nStep < 0)
        std::fprintf(stderr, "velmark: %s\n", qPrintable(message));
    else
        std::fprintf(stderr, "velmark: script step %d: %s\n", nStep, qPrintable(message));
}

void CScriptRun::Finish() {
    // After a failed start there is no window to describe, but the profile is still written out.
    if (m_pFrame)
        m_transcript.Write("state", FrameState(*m_pFrame));
    m_transcript.Write("profile", ProfileSections());
    // The operator is a member of this object, so the program must let go of its pointer before
    // the run is destroyed.
    SetOperator(nullptr);
}

// Writes the script's "profile" object into a fresh profile.
void SeedProfile(const QJsonObject& sections) {
    for (auto section = sections.begin(); section != sections.end(); ++section) {
        const QJsonObject keys = section.value().toObject();
        for (auto key = keys.begin(); key != keys.end(); ++key) {
            const QJsonValue value = key.value();
            // CheckProfile has let through just texts and whole numbers. toInteger writes 1e5 as
            // "100000", without an exponent.
            const QString text = value.isDouble() ? QString::number(value.toInteger()) : value.toString();
            WriteProfileString(section.key().toStdString(), key.key().toStdString(), text.toStdString());
        }
    }
}

int Fail(const QString& message) {
    // The status 2 is the one main returns for a mistyped option, so a caller sees one code for a
    // run that was refused or failed.
    std::fprintf(stderr, "velmark: %s\n", qPrintable(message));
    return 2;
}

} // namespace

// Works on the raw arguments, because main must know of a scripted run before it makes the
// QApplication. Other arguments are passed over. A missing value gives an empty text: a closing
// "--script" still returns true, and RunScript then refuses the empty name.
bool ParseScriptOptions(int argc, char** argv, ScriptOptions& options) {
    bool bScript = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QString value = i + 1 < argc ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        if (arg == "--")
            break; // files from here on
        if (arg == "--script")
            options.script = value, bScript = true;
        else if (arg == "--profile")
            options.profile = value;
        else if (arg == "--transcript")
            options.transcript = value;
        else
            continue;
        // Steps over the value, so that it is not read as an option in its turn. In "--script a
        // --profile b" the loop looks at the two options and skips a and b.
        ++i;
    }
    return bScript;
}

int RunScript(const ScriptOptions& options) {
    if (options.script.isEmpty())
        return Fail("--script needs the script file");
    // Opened before the script is read, so that a script that cannot be read also has a place for
    // its error line. It is declared ahead of the run, which keeps a reference to it.
    CTranscript transcript;
    if (!transcript.Open(options.transcript))
        return Fail(QString("cannot write the transcript %1").arg(options.transcript));
    // A script that cannot be read, or is not of the script's form, is refused before anything runs,
    // with its line in the transcript too.
    const auto failScript = [&transcript](int nStep, const QString& message) {
        transcript.SetStep(nStep);
        transcript.Write("error", {{"message", message}});
        return Fail(nStep < 0 ? message : QString("script step %1: %2").arg(nStep).arg(message));
    };
    QFile file(options.script);
    if (!file.open(QIODevice::ReadOnly))
        return failScript(-1,
                          QString("cannot read the script %1: %2").arg(options.script, file.errorString()));
    QJsonParseError parseError{};
    const QJsonDocument script = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !script.isObject())
        return failScript(
            -1,
            QString("the script %1 is not a JSON object: %2").arg(options.script, parseError.errorString()));
    // Names stand for their numbers from here on. Of a name that stands for nothing and a mistake of
    // form, the one of the earlier step is reported (the name's at the same step: it says more).
    QJsonObject body = script.object();
    const std::optional<ScriptFault> nameFault = ResolveScriptNames(body, ProgramNames());
    const std::optional<ScriptFault> formFault = CheckScript(body, CScriptRun::FormOf);
    if (nameFault && (!formFault || nameFault->nStep <= formFault->nStep))
        return failScript(nameFault->nStep, nameFault->message);
    if (formFault)
        return failScript(formFault->nStep, formFault->message);

    // Declared before the run, so the directory is removed after the application that writes into
    // it has gone.
    QTemporaryDir scratch;
    if (options.profile.isEmpty()) {
        // A throwaway run: its profile and its recovery copies go with it, and it finds none of another.
        profile::setPath(scratch.filePath("velmark.ini"));
        recovery::setRoot(scratch.filePath("recovery"));
        // Must follow setPath, since WriteProfileString names no file and writes to the profile in
        // force. It must also come before Start, so that the application finds these values when
        // it starts.
        SeedProfile(body.value("profile").toObject());
    } else {
        // A named profile is used as it stands; the script's "profile" object is not written into
        // it.
        profile::setPath(options.profile);
    }

    // The directory is made absolute here, so a later change of the working directory does not
    // move the script's files.
    CScriptRun run(transcript, QFileInfo(options.script).absoluteDir());
    int status = 0;
    // A failed start sets the status, which keeps the loop below from running a single step, and
    // the transcript still gets its closing lines.
    if (const std::optional<QString> error = run.Start(body.value("startup").toArray())) {
        run.ReportError(-1, *error);
        status = 2;
    }
    const QJsonArray steps = body.value("steps").toArray();
    for (qsizetype i = 0; i < steps.size() && status == 0; ++i) {
        const auto outcome = run.RunStep(static_cast<int>(i), steps.at(i).toObject());
        if (outcome == CScriptRun::Outcome::Error)
            status = 2;
        // A quit leaves the loop with status 0, and the steps after it are not run.
        if (outcome != CScriptRun::Outcome::Next)
            break;
    }
    // Reached after a fault as well, so the transcript closes with the state and the profile the
    // fault left behind.
    run.Finish();
    return status;
}
