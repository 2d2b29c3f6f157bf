#include "app/script/ScriptRunner.h"

#include "app/MainFrame.h"
#include "app/VelmarkApp.h"
#include "app/WindowPlacement.h"
#include "app/script/ScriptedOperator.h"
#include "app/script/StateEvents.h"
#include "app/script/Transcript.h"
#include "editor/VelmarkView.h"
#include "platform/MDIChildWnd.h"
#include "platform/Profile.h"
#include "resources/resource.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>

// Lets a key press reach the window's shortcuts first, as a key from the window system does.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

namespace {

class CScriptRun {
public:
    CScriptRun(CTranscript& transcript, const QDir& scriptDir)
        : m_transcript(transcript), m_op(transcript, scriptDir), m_dir(scriptDir) {}

    bool Start();
    enum class Outcome { Next, Quit, Error };
    // Runs one step; a script error has been written and reported when it returns Error.
    Outcome RunStep(int nStep, const QJsonObject& step);
    void Finish();
    void ReportError(int nStep, const QString& message);

private:
    std::optional<QString> Execute(const QJsonObject& step);
    CVelmarkView* ActiveView() const;
    void RunCommand(UINT nID);
    std::optional<QString> PressKeys(const QString& keys);
    QString Resolve(const QString& path) const {
        return QDir::isAbsolutePath(path) ? path : m_dir.absoluteFilePath(path);
    }

    CTranscript& m_transcript;
    CScriptedOperator m_op;
    QDir m_dir;
    CVelmarkApp m_app;
    CMainFrame* m_pFrame = nullptr;
    bool m_bQuit = false;
};

bool CScriptRun::Start() {
    SetOperator(&m_op);
    m_transcript.SetStep(-1);
    m_op.BeginStep({});
    if (!m_app.InitInstance({}))
        return false;
    m_pFrame = m_app.GetMainFrame();
    QCoreApplication::processEvents();
    return true;
}

CVelmarkView* CScriptRun::ActiveView() const {
    CMDIChildWnd* pChild = m_pFrame ? m_pFrame->MDIGetActive() : nullptr;
    return pChild ? dynamic_cast<CVelmarkView*>(pChild->GetView()) : nullptr;
}

void CScriptRun::RunCommand(UINT nID) {
    if (!m_pFrame->Commands().RunCommand(nID))
        m_transcript.Write("disabled", {{"command", static_cast<int>(nID)}});
}

// The text a key press carries, as a keyboard would give it: a printable character unless a modifier
// other than Shift is held; Shift gives capitals.
QString KeyText(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return {};
    if ((key < 0x20 || key > 0x7e) && (key < 0xa0 || key > 0xff))
        return {};
    const QChar c(key);
    return QString(modifiers & Qt::ShiftModifier ? c.toUpper() : c.toLower());
}

std::optional<QString> CScriptRun::PressKeys(const QString& keys) {
    const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
    for (int i = 0; i < sequence.count(); ++i)
        if (sequence[i].key() == Qt::Key_unknown)
            return QString("\"%1\" is no key sequence").arg(keys);
    if (sequence.isEmpty())
        return QString("\"%1\" is no key sequence").arg(keys);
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
        if (qt_sendShortcutOverrideEvent(pTarget, 0, key, modifiers, text, false, 1))
            continue;
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(pTarget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(pTarget, &release);
    }
    return std::nullopt;
}

// The fault of a step whose key or value is not of the script's form, if there is one.
std::optional<QString> CheckStep(const QJsonObject& step) {
    if (step.contains("dialogs") && !step.value("dialogs").isArray())
        return QString("\"dialogs\" must be a list");
    QStringList keys = step.keys();
    keys.removeAll("dialogs");
    if (keys.size() != 1)
        return keys.isEmpty() ? QString("the step has no key")
                              : QString("the step has more than one key (%1)").arg(keys.join(", "));
    const QString& key = keys.front();
    const QJsonValue value = step.value(key);
    const auto isNumbers = [](const QJsonValue& v, qsizetype n) {
        const QJsonArray a = v.toArray();
        return v.isArray() && (n < 0 || a.size() == n) &&
               std::all_of(a.begin(), a.end(), [](const QJsonValue& e) { return e.isDouble(); });
    };
    bool bOk = true;
    if (key == "new" || key == "open" || key == "type" || key == "key")
        bOk = value.isString();
    else if (key == "select")
        bOk = isNumbers(value, 2);
    else if (key == "command" || key == "activate")
        bOk = value.isDouble();
    else if (key == "query")
        bOk = isNumbers(value, -1);
    else if (key == "save")
        bOk = value.isString() || value == QJsonValue(true);
    else if (key == "place")
        bOk = value.isObject() && isNumbers(value.toObject().value("rect"), 4);
    if (!bOk)
        return QString("the value of \"%1\" is not of the right kind").arg(key);
    return std::nullopt;
}

std::optional<QString> CScriptRun::Execute(const QJsonObject& step) {
    if (const std::optional<QString> fault = CheckStep(step))
        return fault;
    const QJsonArray dialogs = step.value("dialogs").toArray();
    auto needView = [this]() -> CVelmarkView* { return ActiveView(); };

    if (step.contains("new")) {
        m_op.BeginStep(dialogs, step.value("new").toString());
        RunCommand(ID_FILE_NEW);
    } else if (step.contains("open")) {
        QJsonArray entries{
            QJsonObject{{"dialog", "file"}, {"choose", Resolve(step.value("open").toString())}}};
        for (const QJsonValue& entry : dialogs)
            entries.append(entry);
        m_op.BeginStep(entries);
        RunCommand(ID_FILE_OPEN);
    } else if (step.contains("select")) {
        CVelmarkView* pView = needView();
        if (!pView)
            return "no document is open";
        const QJsonArray range = step.value("select").toArray();
        pView->SetSel(range.at(0).toInt(), range.at(1).toInt());
    } else if (step.contains("type")) {
        CVelmarkView* pView = needView();
        if (!pView)
            return "no document is open";
        pView->ReplaceSel(pView->EncodeText(step.value("type").toString()).toStdString(), true);
    } else if (step.contains("command")) {
        m_op.BeginStep(dialogs);
        RunCommand(static_cast<UINT>(step.value("command").toInt()));
    } else if (step.contains("key")) {
        m_op.BeginStep(dialogs);
        if (const std::optional<QString> fault = PressKeys(step.value("key").toString()))
            return fault;
    } else if (step.contains("query")) {
        m_transcript.Write("commands", CommandStates(*m_pFrame, step.value("query").toArray()));
    } else if (step.contains("menus")) {
        m_transcript.Write("menus", {{"bar", MenuBar(*m_pFrame)}});
    } else if (step.contains("save")) {
        const QJsonValue target = step.value("save");
        if (target.isString()) {
            QJsonArray entries{QJsonObject{{"dialog", "file"}, {"choose", Resolve(target.toString())}}};
            for (const QJsonValue& entry : dialogs)
                entries.append(entry);
            m_op.BeginStep(entries);
            RunCommand(ID_FILE_SAVE_AS);
        } else {
            m_op.BeginStep(dialogs);
            RunCommand(ID_FILE_SAVE);
        }
    } else if (step.contains("close")) {
        m_op.BeginStep(dialogs);
        RunCommand(ID_FILE_CLOSE);
    } else if (step.contains("activate")) {
        const std::vector<CMDIChildWnd*> children = m_pFrame->GetChildren();
        const int k = step.value("activate").toInt(-1);
        if (k < 0 || k >= static_cast<int>(children.size()))
            return QString("there is no document window %1").arg(k);
        m_pFrame->ActivateChild(children[static_cast<size_t>(k)]);
    } else if (step.contains("place")) {
        const QJsonObject place = step.value("place").toObject();
        const QJsonArray rect = place.value("rect").toArray();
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
        if (show == "minimized-from-maximized")
            placement.flags = WPF_RESTORETOMAXIMIZED;
        SetWindowPlacement(*m_pFrame, placement);
    } else if (step.contains("state")) {
        m_transcript.Write("state", FrameState(*m_pFrame));
    } else if (step.contains("quit")) {
        m_op.BeginStep(dialogs);
        RunCommand(ID_APP_EXIT);
        QCoreApplication::processEvents();
        m_bQuit = !m_pFrame->isVisible();
    } else {
        QStringList keys = step.keys();
        keys.removeAll("dialogs");
        return QString("unknown step \"%1\"").arg(keys.value(0));
    }
    QCoreApplication::processEvents();
    if (!m_op.Error().isEmpty())
        return m_op.Error();
    return std::nullopt;
}

CScriptRun::Outcome CScriptRun::RunStep(int nStep, const QJsonObject& step) {
    m_transcript.SetStep(nStep);
    m_op.BeginStep({});
    if (const std::optional<QString> error = Execute(step)) {
        ReportError(nStep, *error);
        return Outcome::Error;
    }
    return m_bQuit ? Outcome::Quit : Outcome::Next;
}

void CScriptRun::ReportError(int nStep, const QString& message) {
    m_transcript.SetStep(nStep);
    m_transcript.Write("error", {{"message", message}});
    std::fprintf(stderr, "velmark: script step %d: %s\n", nStep, qPrintable(message));
}

void CScriptRun::Finish() {
    if (m_pFrame)
        m_transcript.Write("state", FrameState(*m_pFrame));
    m_transcript.Write("profile", ProfileSections());
    SetOperator(nullptr);
}

// Writes the script's "profile" object into a fresh profile.
void SeedProfile(const QJsonObject& sections) {
    for (auto section = sections.begin(); section != sections.end(); ++section) {
        const QJsonObject keys = section.value().toObject();
        for (auto key = keys.begin(); key != keys.end(); ++key) {
            const QJsonValue value = key.value();
            const QString text = value.isDouble() ? QString::number(value.toInteger()) : value.toString();
            WriteProfileString(section.key().toStdString(), key.key().toStdString(), text.toStdString());
        }
    }
}

int Fail(const QString& message) {
    std::fprintf(stderr, "velmark: %s\n", qPrintable(message));
    return 2;
}

} // namespace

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
        ++i;
    }
    return bScript;
}

int RunScript(const ScriptOptions& options) {
    if (options.script.isEmpty())
        return Fail("--script needs the script file");
    CTranscript transcript;
    if (!transcript.Open(options.transcript))
        return Fail(QString("cannot write the transcript %1").arg(options.transcript));
    // A script that cannot be read is a script error too, with its line in the transcript.
    const auto failScript = [&transcript](const QString& message) {
        transcript.Write("error", {{"message", message}});
        return Fail(message);
    };
    QFile file(options.script);
    if (!file.open(QIODevice::ReadOnly))
        return failScript(QString("cannot read the script %1: %2").arg(options.script, file.errorString()));
    QJsonParseError parseError{};
    const QJsonDocument script = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !script.isObject())
        return failScript(
            QString("the script %1 is not a JSON object: %2").arg(options.script, parseError.errorString()));
    if (script.object().contains("profile") && !script.object().value("profile").isObject())
        return failScript(QString("the \"profile\" of the script %1 is not an object").arg(options.script));
    if (!script.object().value("steps").isArray())
        return failScript(QString("the script %1 has no \"steps\" list").arg(options.script));

    QTemporaryDir scratch;
    if (options.profile.isEmpty()) {
        profile::setPath(scratch.filePath("velmark.ini"));
        SeedProfile(script.object().value("profile").toObject());
    } else {
        profile::setPath(options.profile);
    }

    CScriptRun run(transcript, QFileInfo(options.script).absoluteDir());
    if (!run.Start()) {
        run.ReportError(-1, "the main window could not be made");
        return 2;
    }
    const QJsonArray steps = script.object().value("steps").toArray();
    int status = 0;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (!steps.at(i).isObject()) {
            run.ReportError(static_cast<int>(i), "a step must be a JSON object");
            status = 2;
            break;
        }
        const auto outcome = run.RunStep(static_cast<int>(i), steps.at(i).toObject());
        if (outcome == CScriptRun::Outcome::Error)
            status = 2;
        if (outcome != CScriptRun::Outcome::Next)
            break;
    }
    run.Finish();
    return status;
}
