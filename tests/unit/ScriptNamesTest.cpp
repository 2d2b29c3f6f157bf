// Names in a script: commands by the menu data's names, controls by their template's, put in place of
// the numbers before the script runs; a name that stands for nothing is refused with its step.
#include "app/script/ScriptNames.h"
#include "app/script/ScriptedOperator.h"
#include "app/script/Transcript.h"
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/MenuData.h"
#include "resources/resource.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

namespace {

// A made-up dialog whose controls have names, one of them inside a group box; its top row is the
// default one (IDC_OK, IDC_CANCEL, IDC_HELP).
const char* kNamedTemplate = R"({
  "id": 9003, "name": "IDD_NAMED", "caption": "Named",
  "controls": [
    {"id": 1201, "name": "IDC_WIDTH", "kind": "edit", "label": "Width:"},
    {"kind": "group", "label": "Align:", "controls": [
      {"id": 1202, "name": "IDC_LEFT", "kind": "radio", "text": "&Left"},
      {"id": 1203, "kind": "radio", "text": "&Right"}
    ]},
    {"id": 1204, "name": "IDC_PICK", "kind": "button", "text": "&Pick"}
  ]
})";

// Malformed text gives an empty object and no error, so a slip in a literal has to be caught by
// the caller, as the table test below does with its isEmpty check.
QJsonObject Json(const char* text) {
    return QJsonDocument::fromJson(text).object();
}

class ScriptNamesTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The tests that name dialog 9003 depend on this
    // registration, both to look up its control names and to open it.
    static void SetUpTestSuite() {
        QString errors;
        RegisterDialogTemplate(ParseDialogTemplate(Json(kNamedTemplate), &errors));
        ASSERT_TRUE(errors.isEmpty()) << errors.toStdString();
    }
};

} // namespace

TEST_F(ScriptNamesTest, NamesBecomeTheirNumbersWhereverANumberIsTaken) {
    // Not const, because the names are replaced inside this object. An empty result means that
    // every name was found.
    QJsonObject script = Json(R"({
      "startup": [{"dialog": 9003, "do": [["click", "IDC_PICK"]]}],
      "steps": [
        {"command": "ID_EDIT_TAG"},
        {"query": ["ID_EDIT_UNDO", 32914, "ID_INDICATOR_CAPS"]},
        {"command": 57664, "dialogs": [
          {"dialog": "message", "answer": "yes"},
          {"dialog": 9003, "do": [["set", "IDC_WIDTH", "10"], ["set", "IDC_LEFT", true], ["set", 1203, true],
                                  ["inspect", ["IDC_WIDTH", 1203]], ["inspect"], ["click", "IDC_HELP"],
                                  ["click", "IDC_OK"], ["ok"]]}]},
        {"type": "ID_EDIT_TAG"}
      ]})");
    ASSERT_FALSE(ResolveScriptNames(script, ProgramNames()));
    // Control 1203 has no name and keeps its number, and IDC_LEFT is found although it sits inside
    // the group box. IDC_HELP and IDC_OK become 3 and 1 from the default top row, which the
    // template text does not list. Actions without a control, such as a bare inspect or ok, pass
    // through as they are.
    const QJsonObject expected = Json(R"({
      "startup": [{"dialog": 9003, "do": [["click", 1204]]}],
      "steps": [
        {"command": 32964},
        {"query": [57643, 32914, 59137]},
        {"command": 57664, "dialogs": [
          {"dialog": "message", "answer": "yes"},
          {"dialog": 9003, "do": [["set", 1201, "10"], ["set", 1202, true], ["set", 1203, true],
                                  ["inspect", [1201, 1203]], ["inspect"], ["click", 3],
                                  ["click", 1], ["ok"]]}]},
        {"type": "ID_EDIT_TAG"}
      ]})");
    // Compared as text so that a failure prints both scripts. QJsonObject keeps its keys sorted,
    // so the order in which the literals write them makes no difference.
    EXPECT_EQ(QJsonDocument(script).toJson().toStdString(), QJsonDocument(expected).toJson().toStdString())
        << "a text that is a step's own value (what \"type\" types) stays a text";
}

TEST_F(ScriptNamesTest, ANameThatStandsForNothingIsRefusedWithItsStep) {
    // The step number counts from 0, and -1 stands for a fault in the startup entries, which
    // belong to no step. The message is compared whole and does not hold the step number itself.
    struct Case {
        const char* name;
        const char* script;
        int nStep;
        const char* message;
    };
    // Control names are looked up only in the dialog their entry gives: IDC_WIDTH exists in 9003
    // but is refused for 100. Without a template even IDC_OK is unknown, as 8999 shows. Digits in
    // quotes are treated as a name and not turned into a number. Entries count from 0 like steps,
    // so the unknown control in a list is reported for step 2, entry 1.
    const Case cases[] = {
        {"an unknown command", R"({"steps": [{"state": true}, {"command": "ID_NO_SUCH"}]})", 1,
         "\"command\" takes a whole number or a command's name; no command is named \"ID_NO_SUCH\""},
        {"a number as text names no command", R"({"steps": [{"command": "32774"}]})", 0,
         "\"command\" takes a whole number or a command's name; no command is named \"32774\""},
        {"an unknown query name", R"({"steps": [{"query": [57643, "ID_NONE"]}]})", 0,
         "\"query\" takes a whole number or a command's name; no command is named \"ID_NONE\""},
        {"a control of another dialog",
         R"({"steps": [{"command": 57664, "dialogs": [{"dialog": 100, "do": [["set", "IDC_WIDTH", "1"]]}]}]})",
         0, "dialogs entry 0: dialog 100 has no control named \"IDC_WIDTH\""},
        {"an unknown control in a list", R"({"steps": [{"state": true}, {"state": true}, {"command": 1,
             "dialogs": [{"dialog": "message"}, {"dialog": 9003, "do": [["inspect", [1201, "IDC_TOP"]]]}]}]})",
         2, "dialogs entry 1: dialog 9003 has no control named \"IDC_TOP\""},
        {"a control name of a dialog without a template",
         R"({"steps": [{"command": 1, "dialogs": [{"dialog": 8999, "do": [["click", "IDC_OK"]]}]}]})", 0,
         "dialogs entry 0: dialog 8999 has no control named \"IDC_OK\""},
        {"at the start", R"({"startup": [{"dialog": 9003, "do": [["click", "IDC_NONE"]]}], "steps": []})", -1,
         "startup entry 0: dialog 9003 has no control named \"IDC_NONE\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject script = Json(c.script);
        // Guards against a malformed literal, which would otherwise show up as a puzzling missing
        // fault.
        ASSERT_FALSE(script.isEmpty());
        const std::optional<ScriptFault> fault = ResolveScriptNames(script, ProgramNames());
        // Has to stop the test here, since the lines below dereference the optional.
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->nStep, c.nStep);
        EXPECT_EQ(fault->message.toStdString(), c.message);
    }
}

// The scripted operator drives the dialog the same whichever form the entry gives: what it wrote, read
// back by an inspection, is the same.
TEST_F(ScriptNamesTest, ANamedEntryDrivesTheDialogAsItsNumbersDo) {
    // The same actions twice, first by name and then by number. The final click on IDC_CANCEL,
    // which is 2, closes the dialog and gives DoModal its result.
    const char* scripts[] = {
        R"({"steps": [{"command": 1, "dialogs": [{"dialog": 9003, "do": [["set", "IDC_WIDTH", "12"],
            ["set", "IDC_LEFT", true], ["inspect", ["IDC_WIDTH", "IDC_LEFT", 1203]], ["click", "IDC_CANCEL"]]}]}]})",
        R"({"steps": [{"command": 1, "dialogs": [{"dialog": 9003, "do": [["set", 1201, "12"],
            ["set", 1202, true], ["inspect", [1201, 1202, 1203]], ["click", 2]]}]}]})",
    };
    std::vector<QByteArray> transcripts;
    for (const char* text : scripts) {
        QJsonObject script = Json(text);
        ASSERT_FALSE(ResolveScriptNames(script, ProgramNames()));
        // A new folder for each form, so that each transcript holds the events of one run only and
        // the two can be compared whole.
        QTemporaryDir dir;
        CTranscript transcript;
        ASSERT_TRUE(transcript.Open(dir.filePath("t.jsonl")));
        CScriptedOperator scripted(transcript, QDir(dir.path()));
        SetOperator(&scripted);
        // Only the dialogs list of the step is handed over. Command 1 is never run; the dialog is
        // opened directly on the next line.
        scripted.BeginStep(script["steps"].toArray().at(0).toObject().value("dialogs").toArray());
        EXPECT_EQ(CDialog(9003).DoModal(), IDCANCEL);
        // The operator is a local of this loop, so it must be taken out before it is destroyed.
        // Nothing between installing it and this line returns early.
        SetOperator(nullptr);
        EXPECT_TRUE(scripted.Error().isEmpty()) << scripted.Error().toStdString();
        // The transcript object is still alive here, so this read relies on its lines having
        // reached the file already.
        QFile file(dir.filePath("t.jsonl"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        transcripts.push_back(file.readAll());
    }
    // Equality alone would also hold for two transcripts that recorded nothing, so these checks
    // first make sure that the inspection took place and saw the written value.
    EXPECT_TRUE(transcripts[0].contains(R"("1201":{)")) << transcripts[0].toStdString();
    EXPECT_TRUE(transcripts[0].contains(R"("text":"12")"));
    EXPECT_EQ(transcripts[0], transcripts[1]);
}

// Every command of the menus has its name in the menu data, and the name leads back to the number.
TEST(CommandNames, EveryMenuCommandHasTheNameTheCodeUses) {
    // A std::function rather than auto, because the lambda calls itself and needs a declared type
    // to do so.
    std::function<void(const std::vector<MenuItemData>&)> walk = [&](const std::vector<MenuItemData>& items) {
        for (const MenuItemData& item : items) {
            // Goes down before the check for number 0, so that the commands under an item without
            // a number of its own are still visited. It also comes before the trace, which keeps a
            // parent's label out of its children's failures.
            walk(item.items);
            if (item.nID == 0)
                continue;
            SCOPED_TRACE(item.label.toStdString());
            EXPECT_FALSE(NameOfCommand(item.nID).isEmpty());
            // The way back matters as well: a name shared by two commands would lead to one number
            // and fail for the other.
            EXPECT_EQ(CommandOfName(NameOfCommand(item.nID)), item.nID);
        }
    };
    for (UINT nMenu : {IDR_MAINFRAME, IDR_HTMLTYPE, IDR_HTMTYPE})
        walk(LoadMenuResource(nMenu));
    EXPECT_EQ(CommandOfName("ID_EDIT_TAG"), ID_EDIT_TAG);
    EXPECT_EQ(CommandOfName("ID_HELP"), ID_HELP) << "a command of the keys alone";
    EXPECT_EQ(NameOfCommand(ID_INDICATOR_POSITION), "ID_INDICATOR_POSITION");
    // 0 is the answer for a name that is not known, which is why no real command can have that
    // number.
    EXPECT_EQ(CommandOfName("ID_NO_SUCH"), 0u);
    EXPECT_EQ(CommandOfName(""), 0u);
}

// The commands that only keys or the toolbar run have their home in the menu data's "commands" table.
TEST(CommandNames, EveryCommandOfTheKeysAndTheToolbarHasAName) {
    for (const AcceleratorData& accelerator : LoadAcceleratorTable(IDR_MAINFRAME))
        EXPECT_FALSE(NameOfCommand(accelerator.nCommand).isEmpty())
            << accelerator.key.toStdString() << " runs " << accelerator.nCommand;
    // A button with command 0 needs no name, so it is let through; all others must have one.
    for (const ToolbarButtonData& button : LoadToolbarResource(IDR_MAINFRAME))
        EXPECT_TRUE(button.nCommand == 0 || !NameOfCommand(button.nCommand).isEmpty()) << button.nCommand;
}
