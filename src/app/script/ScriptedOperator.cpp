/*
 * Answers the program's modal calls from a step's queue of JSON entries and writes what was shown
 * and answered to the transcript. BeginStep has to load the queue before the step runs; after that
 * TakeEntry hands out entries strictly in order and is the one place where the position moves
 * forward. RunDialog plays an entry's actions on the real dialog through RunAction and Inspect,
 * and ShowModeless does the like for Find and Replace through RunFindReplace. The first error
 * stays in m_strError until the next BeginStep, and while it stands TakeEntry gives nothing, so
 * later calls fall back to their cancel or default answers.
 */
#include "app/script/ScriptedOperator.h"

#include "app/script/Transcript.h"
#include "dialogs/ExpandDialog.h"
#include "platform/Dialog.h"
#include "platform/EditView.h"
#include "platform/FindReplaceDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>

#include <algorithm>

namespace {

// The icon sits in the second hex digit of the type, so the button set and the default-button bits
// must be masked off first: 0x24, a question with Yes and No, leaves 0x20.
QString IconName(UINT nType) {
    switch (nType & 0xF0) {
    case MB_ICONERROR:
        return "error";
    case MB_ICONQUESTION:
        return "question";
    case MB_ICONEXCLAMATION:
        return "exclamation";
    case MB_ICONINFORMATION:
        return "information";
    default:
        return "none";
    }
}

// These words serve twice: MessageBox compares the script's "answer" with them and also writes
// them to the transcript, so changing one changes both.
QString AnswerName(int nAnswer) {
    switch (nAnswer) {
    case IDYES:
        return "yes";
    case IDNO:
        return "no";
    case IDCANCEL:
        return "cancel";
    default:
        return "ok";
    }
}

// The buttons a message box of this type offers, in their order.
std::vector<int> ButtonsInOrder(UINT nType) {
    // The button set is the lowest hex digit. A set not listed here is treated as a single OK.
    switch (nType & 0x0F) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    default:
        return {IDOK};
    }
}

// The same buttons, the default first.
std::vector<int> ButtonsOf(UINT nType) {
    std::vector<int> buttons = ButtonsInOrder(nType);
    const size_t nDefault = (nType & MB_DEFBUTTON3) ? 2 : (nType & MB_DEFBUTTON2) ? 1 : 0;
    // Moves the default to the front and keeps the others in order: Yes, No, Cancel with the third
    // as default becomes Cancel, Yes, No. A default beyond the last button, such as the second of
    // a lone OK, changes nothing.
    if (nDefault < buttons.size())
        std::rotate(buttons.begin(), buttons.begin() + static_cast<std::ptrdiff_t>(nDefault),
                    buttons.begin() + static_cast<std::ptrdiff_t>(nDefault) + 1);
    return buttons;
}

// RRGGBB, or null for no colour (a colour button opens the picker on black when it has no preset).
QJsonValue ColourValue(const QColor& colour) {
    if (!colour.isValid() || colour.rgb() == QColor(Qt::black).rgb())
        return QJsonValue::Null;
    // name() gives "#ff8000", which becomes "FF8000", the form a script's "choose" also takes.
    return colour.name().mid(1).toUpper();
}

// What a control shows as the user sees it: its state, its text, and a list's items in their order
// with the chosen one's index (-1 for none).
QJsonObject ControlState(const CWnd& control) {
    QJsonObject state{{"enabled", static_cast<bool>(control.IsWindowEnabled())},
                      {"visible", static_cast<bool>(control.IsWindowVisible())},
                      {"text", QString::fromStdString(control.GetWindowText())}};
    // "checked" is present for buttons alone, and a check state other than 1 reads as false.
    if (control.IsButton())
        state.insert("checked", control.GetCheck() == 1);
    if (control.IsComboBox()) {
        QJsonArray items;
        for (int i = 0; i < control.GetCount(); ++i)
            items.append(QString::fromStdString(control.GetLBText(i)));
        state.insert("items", items);
        state.insert("selected", control.GetCurSel());
    }
    return state;
}

QString KindName(const QJsonValue& kind) {
    // Numbered dialogs are named by a JSON number and the other moments by a word: 112 gives
    // "dialog 112", "file" gives "a file dialog".
    return kind.isDouble() ? QString("dialog %1").arg(kind.toInt())
                           : QString("a %1 dialog").arg(kind.toString());
}

} // namespace

// The transcript is held by reference and must outlive the operator; the directory is copied and
// is the base for relative paths in the script.
CScriptedOperator::CScriptedOperator(CTranscript& transcript, const QDir& scriptDir)
    : m_transcript(transcript), m_scriptDir(scriptDir) {}

// Everything from the previous step is dropped, its error and its unused entries included, so
// Error and UsedEntries must be read before this call.
void CScriptedOperator::BeginStep(const QJsonArray& entries, const QString& listAnswer) {
    m_entries = entries;
    m_nNext = 0;
    m_strListAnswer = listAnswer;
    m_strError.clear();
}

void CScriptedOperator::Fail(const QString& message) {
    // The first message is kept, because later failures of the step tend to follow from it.
    if (m_strError.isEmpty())
        m_strError = message;
}

QString CScriptedOperator::Resolve(const QString& path) const {
    return QDir::isAbsolutePath(path) ? path : m_scriptDir.absoluteFilePath(path);
}

bool CScriptedOperator::TakeEntry(const QJsonValue& kind, QJsonObject& entry) {
    // Running out of entries is no error: the caller sees false and cancels or takes its default.
    // After an error the same false comes back with no new message.
    if (!m_strError.isEmpty() || m_nNext >= m_entries.size())
        return false;
    const QJsonObject next = m_entries.at(m_nNext).toObject();
    // The comparison is by JSON type as well as value, so the string "112" does not answer dialog
    // 112. A mismatched entry is not consumed, and the error it raises blocks the rest of the
    // queue.
    if (next.value("dialog") != kind) {
        Fail(QString("dialog entry %1 answers %2, but %3 opened")
                 .arg(m_nNext)
                 .arg(KindName(next.value("dialog")), KindName(kind)));
        return false;
    }
    // Moved on a match alone, so UsedEntries counts entries really taken. The index in the message
    // above counts from 0.
    ++m_nNext;
    entry = next;
    return true;
}

int CScriptedOperator::MessageBox(const QString& text, const QString& caption, UINT nType) {
    const std::vector<int> buttons = ButtonsOf(nType);
    // The default button stands unless an entry or an earlier error decides otherwise.
    int nAnswer = buttons.front();
    // Peeks instead of calling TakeEntry at once: an entry of another kind standing next is meant
    // for a later moment, and TakeEntry would report it as a mismatch. Such a box takes its
    // default button.
    const bool bMessageNext = m_strError.isEmpty() && m_nNext < m_entries.size() &&
                              m_entries.at(m_nNext).toObject().value("dialog") == QJsonValue("message");
    QJsonObject entry;
    // A box with one button leaves no choice, so it consumes no entry; a "message" entry standing
    // next waits for a box with several buttons.
    if (buttons.size() > 1 && bMessageNext && TakeEntry(QJsonValue("message"), entry)) {
        const QString wanted = entry.value("answer").toString();
        const auto it = std::find_if(buttons.begin(), buttons.end(),
                                     [&](int nButton) { return AnswerName(nButton) == wanted; });
        // An answer the box does not offer, such as "cancel" for Yes and No, is a script error,
        // and the default button is still returned because the program needs some answer.
        if (it != buttons.end())
            nAnswer = *it;
        else
            Fail(QString("the message box \"%1\" offers no \"%2\"").arg(text, wanted));
    } else if (buttons.size() > 1 && !m_strError.isEmpty()) {
        // After an error the box is cancelled where it can be; Yes and No alone has no Cancel, so
        // its default is used.
        nAnswer =
            std::find(buttons.begin(), buttons.end(), IDCANCEL) != buttons.end() ? IDCANCEL : buttons.front();
    }
    m_transcript.Write(
        "message",
        {{"caption", caption}, {"text", text}, {"icon", IconName(nType)}, {"answer", AnswerName(nAnswer)}});
    return nAnswer;
}

// An action is [verb, control number, value]. Each false return comes with a Fail, and RunDialog
// relies on that: it ignores the result and looks at m_strError.
bool CScriptedOperator::RunAction(CDialog& dialog, const QJsonArray& action) {
    const QString verb = action.at(0).toString();
    // A missing element reads as 0, so ["ok"] and ["cancel"] need no number.
    const UINT nID = static_cast<UINT>(action.at(1).toInt());
    if (verb == "ok" || verb == "cancel") {
        dialog.ClickButton(verb == "ok" ? IDOK : IDCANCEL);
        return true;
    }
    if (verb == "click") {
        if (!dialog.ClickButton(nID)) {
            Fail(QString("dialog %1 has no button %2").arg(dialog.GetTemplateID()).arg(nID));
            return false;
        }
        return true;
    }
    if (verb == "inspect")
        return Inspect(dialog, action.at(1));
    if (verb != "set") {
        Fail(QString("unknown dialog action \"%1\"").arg(verb));
        return false;
    }
    CWnd* pControl = dialog.FindDlgItem(nID);
    if (!pControl) {
        Fail(QString("dialog %1 has no control %2").arg(dialog.GetTemplateID()).arg(nID));
        return false;
    }
    // A user could not change it now: a script cannot either.
    if (!pControl->IsWindowVisible() || !pControl->IsWindowEnabled()) {
        // Visibility is tested first, so a control both hidden and disabled is reported as hidden.
        Fail(QString("control %1 of dialog %2 is %3")
                 .arg(nID)
                 .arg(dialog.GetTemplateID())
                 .arg(pControl->IsWindowVisible() ? "disabled" : "hidden"));
        return false;
    }
    const QJsonValue value = action.at(2);
    if (pControl->IsDropList()) {
        const CString text = value.toString().toStdString();
        // An empty string, or a value that is no string, clears the selection instead of looking
        // for an item.
        if (text.empty()) {
            pControl->SetCurSel(-1);
        } else if (!dialog.ChooseItem(nID, text)) {
            Fail(QString("drop list %1 of dialog %2 has no item \"%3\"")
                     .arg(nID)
                     .arg(dialog.GetTemplateID())
                     .arg(value.toString()));
            return false;
        }
    } else if (pControl->IsButton()) {
        // A check box or radio button is clicked as the user would, so that its handlers run.
        const int nWanted = value.toBool() ? 1 : 0;
        // IsButton covers radio buttons too, so membership in a radio group tells them apart. The
        // click below is made only when the state differs, since clicking a box already checked
        // would clear it.
        bool bRadio = false;
        for (const std::vector<UINT>& group : dialog.GetRadioGroups())
            bRadio = bRadio || std::find(group.begin(), group.end(), nID) != group.end();
        // A radio button given false is left alone: only choosing another one clears it.
        if (pControl->GetCheck() != nWanted && (nWanted == 1 || !bRadio))
            pControl->Click();
    } else {
        // Numbers for a text field have to be written as strings: "5" sets 5, while a bare 5 gives
        // an empty text.
        pControl->SetWindowText(value.toString().toStdString());
    }
    return true;
}

bool CScriptedOperator::Inspect(CDialog& dialog, const QJsonValue& which) {
    std::vector<UINT> ids;
    if (which.isArray())
        for (const QJsonValue& id : which.toArray())
            ids.push_back(static_cast<UINT>(id.toInt()));
    else
        ids = dialog.GetControlIDs();
    // Nothing is written until all the controls are found, so an unknown number leaves no partial
    // event. The keys are numbers as text and sort as text, "1001" before "2".
    QJsonObject controls;
    for (UINT nID : ids) {
        const CWnd* pControl = dialog.FindDlgItem(nID);
        if (!pControl) {
            Fail(QString("dialog %1 has no control %2").arg(dialog.GetTemplateID()).arg(nID));
            return false;
        }
        controls.insert(QString::number(nID), ControlState(*pControl));
    }
    // 0 means that no control has the focus and is written as null.
    const UINT nFocus = dialog.GetFocusID();
    m_transcript.Write("controls", {{"dialog", static_cast<int>(dialog.GetTemplateID())},
                                    {"controls", controls},
                                    {"focus", nFocus ? QJsonValue(static_cast<int>(nFocus)) : QJsonValue()}});
    return true;
}

int CScriptedOperator::RunDialog(CDialog& dialog) {
    const UINT nID = dialog.GetTemplateID();
    QJsonObject entry;
    // Without a matching entry the dialog is still logged, then cancelled below, so the transcript
    // shows what opened.
    const bool bAnswered = TakeEntry(QJsonValue(static_cast<int>(nID)), entry);
    m_transcript.Write(
        "dialog", {{"dialog", static_cast<int>(nID)}, {"caption", dialog.GetDialogWindow()->windowTitle()}});
    if (bAnswered) {
        const QJsonArray actions = entry.value("do").toArray();
        for (qsizetype i = 0; i < actions.size() && m_strError.isEmpty(); ++i) {
            // Checked before each action, since the previous one may have closed the dialog: with
            // "ok" as action 0 closing it, a following "set" fails as action 1.
            if (dialog.IsEnded()) {
                Fail(QString("dialog %1 closed before action %2").arg(nID).arg(i));
                break;
            }
            RunAction(dialog, actions.at(i).toArray());
        }
    }
    // Actions that run out with the dialog still open cancel it.
    if (!dialog.IsEnded())
        dialog.ClickButton(IDCANCEL);
    // The Cancel click may leave the dialog open, for example when its handler refuses; ending it
    // directly keeps the run from hanging on to it.
    if (!dialog.IsEnded())
        dialog.EndDialog(IDCANCEL);
    const auto* pExpand = dynamic_cast<const CExpandDialog*>(&dialog);
    // A dialog ended by a button of its own (File Changed's Save As) gives that button's number.
    const int nResult = dialog.GetModalResult();
    const QJsonValue result = nResult == IDOK       ? QJsonValue("ok")
                              : nResult == IDCANCEL ? QJsonValue("cancel")
                                                    : QJsonValue(nResult);
    m_transcript.Write("closed", {{"dialog", static_cast<int>(nID)},
                                  {"result", result},
                                  {"expanded", pExpand != nullptr && pExpand->IsExpanded()}});
    return dialog.GetModalResult();
}

// The path is written on a choice alone; on cancel, mismatch or no entry the caller's value stays
// as it was.
bool CScriptedOperator::ChooseFile(const FileDialogRequest& request, QString& path) {
    QJsonObject entry;
    const bool bChosen = TakeEntry(QJsonValue("file"), entry) && !entry.value("cancel").toBool();
    if (bChosen)
        path = Resolve(entry.value("choose").toString());
    m_transcript.Write("file", {{"save", !request.bOpen},
                                {"title", request.title},
                                {"filter", request.filter},
                                {"initial", request.initialPath},
                                {"answer", bChosen ? QJsonValue(path) : QJsonValue()}});
    return bChosen;
}

bool CScriptedOperator::ChooseColour(QColor& colour) {
    // Taken before the choice overwrites the colour, so that the transcript shows what the picker
    // opened on.
    const QJsonValue initial = ColourValue(colour);
    QJsonObject entry;
    bool bChosen = TakeEntry(QJsonValue("colour"), entry) && !entry.value("cancel").toBool();
    if (bChosen) {
        const QColor chosen("#" + entry.value("choose").toString());
        if (chosen.isValid())
            colour = chosen;
        else
            Fail(QString("\"%1\" is no RRGGBB colour").arg(entry.value("choose").toString()));
        // An unreadable colour counts as a cancel besides being an error, and the caller's colour
        // is left unchanged.
        bChosen = chosen.isValid();
    }
    m_transcript.Write("colour",
                       {{"initial", initial},
                        {"answer", bChosen ? QJsonValue(colour.name().mid(1).toUpper()) : QJsonValue()}});
    return bChosen;
}

// Unlike the file and colour choices, this one writes no event.
bool CScriptedOperator::ChooseFont(QFont& font) {
    QJsonObject entry;
    if (!TakeEntry(QJsonValue("font"), entry) || entry.value("cancel").toBool())
        return false;
    const QJsonObject chosen = entry.value("choose").toObject();
    QFont result(chosen.value("family").toString());
    // 10 points when the entry gives no size.
    result.setPointSize(chosen.value("pointSize").toInt(10));
    result.setBold(chosen.value("bold").toBool());
    result.setItalic(chosen.value("italic").toBool());
    font = result;
    return true;
}

// Consumes no entry: the answer is the one given to BeginStep, and an empty one cancels without an
// error.
bool CScriptedOperator::ChooseFromList(const QString&, const QStringList& items, int& index) {
    if (m_strListAnswer.isEmpty())
        return false;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // The answer matches a whole item or its bracketed ending: ".html" finds "Web page
        // (.html)". The brackets keep ".htm" from matching that item. The first match wins.
        if (items[i].endsWith("(" + m_strListAnswer + ")") || items[i] == m_strListAnswer) {
            index = static_cast<int>(i);
            return true;
        }
    }
    Fail(QString("no document type \"%1\"").arg(m_strListAnswer));
    return false;
}

void CScriptedOperator::ShowHelp(UINT nContext) {
    // The wider type keeps large unsigned contexts from turning negative.
    m_transcript.Write("help", {{"context", static_cast<qint64>(nContext)}});
}

bool CScriptedOperator::StartProgram(const QString& program, const QStringList& arguments) {
    // The program runs detached and is not waited for; "started" tells that it was launched, not
    // how it ended.
    const bool bStarted = QProcess::startDetached(program, arguments);
    m_transcript.Write(
        "launch",
        {{"program", program}, {"arguments", QJsonArray::fromStringList(arguments)}, {"started", bStarted}});
    return bStarted;
}

bool CScriptedOperator::ChoosePrinter(QPrinter& printer, bool bSetupOnly) {
    QJsonObject entry;
    // An entry whose "choose" is missing or no string cancels, though it has been consumed.
    const bool bChosen = TakeEntry(QJsonValue("printer"), entry) && !entry.value("cancel").toBool() &&
                         entry.value("choose").isString();
    if (bChosen) {
        // Set explicitly so that a file name without a .pdf ending still gives a PDF.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Resolve(entry.value("choose").toString()));
    }
    m_transcript.Write("printer", {{"setup", bSetupOnly}, {"result", bChosen ? "ok" : "cancel"}});
    return bChosen;
}

// The paint callback is not called, so no page is rendered.
void CScriptedOperator::ShowPrintPreview(QPrinter&, const std::function<void(QPrinter*)>&) {
    m_transcript.Write("preview");
}

void CScriptedOperator::ShowModeless(QDialog& dialog) {
    auto* pFind = dynamic_cast<CFindReplaceDialog*>(&dialog);
    QJsonObject entry;
    // The entry is taken before the button is pressed, so a message box opened by the search meets
    // the entry after it. Other modeless dialogs take no entry and are just closed.
    if (pFind && TakeEntry(QJsonValue(pFind->IsReplace() ? "replace" : "find"), entry))
        RunFindReplace(*pFind, entry);
    dialog.close();
}

// The entry's form was checked with the script.
void CScriptedOperator::RunFindReplace(CFindReplaceDialog& dialog, const QJsonObject& entry) {
    const QString action = entry.value("action").toString("next");
    // Each field is set even when the entry leaves it out, so nothing remembered from an earlier
    // search carries over. The direction defaults to down.
    dialog.m_pFind->setText(entry.value("find").toString());
    dialog.m_pReplace->setText(entry.value("replace").toString());
    dialog.m_pCase->setChecked(entry.value("matchCase").toBool());
    dialog.m_pWord->setChecked(entry.value("wholeWord").toBool());
    dialog.m_pRegex->setChecked(entry.value("regex").toBool());
    (entry.value("down").toBool(true) ? dialog.m_pDown : dialog.m_pUp)->setChecked(true);
    const CFindReplaceDialog::Outcome outcome =
        action == "all" ? dialog.OnReplaceAll()
                        : (action == "replace" ? dialog.OnReplace() : dialog.OnFindNext());
    if (action != "next")
        m_transcript.Write("replaced", {{"count", outcome.nReplaced}});
    // Replace All reports its count alone; a single replace writes "replaced" first and then
    // "found".
    if (action == "all")
        return;
    // Stays null when nothing was found or the dialog has no view.
    QJsonValue selection = QJsonValue::Null;
    if (outcome.bFound && dialog.View()) {
        int nStart = 0;
        int nEnd = 0;
        dialog.View()->GetSel(nStart, nEnd);
        selection = QJsonArray{dialog.View()->ToFilePosition(nStart), dialog.View()->ToFilePosition(nEnd)};
    }
    m_transcript.Write("found", {{"selection", selection}});
}

// Passes the event straight through, without touching the queue or the error.
void CScriptedOperator::Report(const QString& event, const QJsonObject& fields) {
    m_transcript.Write(event, fields);
}
