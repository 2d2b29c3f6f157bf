#pragma once
// The operator of a scripted run: answers every modal moment from the current step's "dialogs" entries,
// in the order the moments open, drives the program's real dialogs through their controls, and writes
// what the program shows to the transcript. A mismatch between an entry and the moment it meets is a
// script error: it is recorded, and every later moment of the step is cancelled.
#include "platform/Operator.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

class CFindReplaceDialog;
class CTranscript;

class CScriptedOperator : public COperator {
public:
    CScriptedOperator(CTranscript& transcript, const QDir& scriptDir);

    // The entries of the step about to run, and the answer to File New's type question (".html").
    void BeginStep(const QJsonArray& entries, const QString& listAnswer = {});
    // The first script error of the step, empty when there was none. Entries left over are not an error.
    const QString& Error() const { return m_strError; }
    // How many of the step's entries modal moments have taken so far.
    qsizetype UsedEntries() const { return m_nNext; }

    int MessageBox(const QString& text, const QString& caption, UINT nType) override;
    int RunDialog(CDialog& dialog) override;
    bool ChooseFile(const FileDialogRequest& request, QString& path) override;
    bool ChooseColour(QColor& colour) override;
    bool ChooseFont(QFont& font) override;
    bool ChooseFromList(const QString& title, const QStringList& items, int& index) override;
    void ShowHelp(UINT nContext) override;
    bool StartProgram(const QString& program, const QStringList& arguments) override;
    // The Print and Print Setup dialogs take a "printer" entry: "choose" prints into that PDF file,
    // "cancel" (or no entry) cancels. The preview window is only written to the transcript.
    bool ChoosePrinter(QPrinter& printer, bool bSetupOnly) override;
    void ShowPrintPreview(QPrinter& printer, const std::function<void(QPrinter*)>& paint) override;
    // Find and Replace take a "find" or "replace" entry: the dialog's fields are set from it, one
    // button is pressed (Find Next; for Replace the entry's "action"), a `found` event gives the
    // selection afterwards (or none) and a `replaced` event the number replaced; then the dialog
    // closes. Without an entry it closes untouched.
    void ShowModeless(QDialog& dialog) override;
    // A command's work is done before the next step; what it found goes to the transcript.
    bool RunsInBackground() const override { return false; }
    void Report(const QString& event, const QJsonObject& fields) override;

private:
    // The next entry when it answers a moment of this kind ("message", "file", ... or a dialog number);
    // records a script error when another kind of entry stands next. False when there is none to take.
    bool TakeEntry(const QJsonValue& kind, QJsonObject& entry);
    void Fail(const QString& message);
    bool RunAction(CDialog& dialog, const QJsonArray& action);
    // ["inspect"] or ["inspect", [C, ...]]: a controls event.
    bool Inspect(CDialog& dialog, const QJsonValue& which);
    void RunFindReplace(CFindReplaceDialog& dialog, const QJsonObject& entry);
    QString Resolve(const QString& path) const;

    CTranscript& m_transcript;
    QDir m_scriptDir;
    QJsonArray m_entries;
    qsizetype m_nNext = 0;
    QString m_strListAnswer;
    QString m_strError;
};
