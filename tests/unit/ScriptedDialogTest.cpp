// The scripted operator on a made-up dialog: a list item chosen by its exact text before one that
// differs only in case, `set` refused on a control the user could not change, and the colour and
// file pickers' events.
#include "DialogTestSupport.h"

#include "app/script/ScriptedOperator.h"
#include "app/script/Transcript.h"
#include "dialogs/ExpandDialog.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <memory>

namespace {
// These two numbers are repeated as plain digits in the template text below, which cannot use the
// constants, so a change has to be made in both places.
constexpr UINT IDD_SCRIPTED = 9020;
constexpr UINT IDC_TYPE = 1045;

// DialogTest for Register; its recording operator gives way to the scripted one.
class ScriptedDialogTest : public DialogTest {
protected:
    // The list holds pairs that differ only in case, with the small letter first, so that a search
    // ignoring case would stop at the wrong one. The edit 1026 stands after the marker; the tests
    // find it hidden in a CExpandDialog until button 4 is clicked.
    static void SetUpTestSuite() {
        Register(R"({"id": 9020, "caption": "Scripted", "controls": [
            {"id": 1045, "kind": "combo", "label": "Type:", "style": ["droplist"], "items": ["a", "A", "i", "I", "Image"]},
            {"id": 1025, "kind": "edit", "label": "Size:", "style": ["disabled"]},
            {"id": 1065, "kind": "check", "text": "Checked", "style": ["disabled"]},
            {"id": 1062, "kind": "combo", "label": "Encode:", "style": ["droplist", "disabled"], "items": ["x"]},
            {"id": 1099, "kind": "button", "text": "&Browse", "style": ["disabled"]},
            {"id": 1015, "kind": "marker"},
            {"id": 1026, "kind": "edit", "label": "Value:"}]})");
    }
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Opened before the operator is installed, since the operator records its events in this
        // transcript.
        ASSERT_TRUE(transcript.Open(dir.filePath("t.jsonl")));
        SetOperator(&scripted);
    }

    // Runs the dialog under one entry's actions; an expanding dialog enables all it shows.
    void Run(std::initializer_list<QJsonArray> actions, bool bExpanding = true) {
        QJsonArray list;
        for (const QJsonArray& action : actions)
            list.append(action);
        // BeginStep replaces the entries of the Run before. Tests that call Run again after an
        // error also rely on the old error being gone by then. The cast is needed because
        // QJsonValue has no constructor for an unsigned int.
        scripted.BeginStep(QJsonArray{QJsonObject{{"dialog", static_cast<int>(IDD_SCRIPTED)}, {"do", list}}});
        std::unique_ptr<CDialog> pDlg;
        if (bExpanding)
            pDlg = std::make_unique<CExpandDialog>(IDD_SCRIPTED);
        else
            pDlg = std::make_unique<CDialog>(IDD_SCRIPTED);
        // The result is ignored; tests look at Error and Events instead. The actions passed in do
        // not close the dialog themselves, so DoModal has to come back once they are used up or
        // one is refused.
        pDlg->DoModal();
    }
    // Reads the whole transcript, which grows with each Run of a test, so a caller that wants the
    // latest event takes the last one. The empty piece after the final line break parses to an
    // empty object and matches no name.
    std::vector<QJsonObject> Events(const QString& name) const {
        QFile file(dir.filePath("t.jsonl"));
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function that returns one.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        std::vector<QJsonObject> events;
        for (const QByteArray& line : file.readAll().split('\n'))
            if (const QJsonObject event = QJsonDocument::fromJson(line).object();
                event.value("event") == name)
                events.push_back(event);
        return events;
    }

    // The order of these members matters: the operator is built from the transcript and the
    // folder, so both must be declared before it, and it is destroyed before them.
    QTemporaryDir dir;
    CTranscript transcript;
    CScriptedOperator scripted{transcript, QDir(dir.path())};
};
} // namespace

TEST_F(ScriptedDialogTest, ListChoiceTakesTheExactTextBeforeOneInAnotherCase) {
    const std::pair<const char*, int> cases[] = {{"A", 1}, {"a", 0}, {"I", 3}, {"i", 2}, {"IMAGE", 4}};
    for (const auto& [pszValue, nIndex] : cases) {
        Run({QJsonArray{"set", static_cast<int>(IDC_TYPE), pszValue},
             QJsonArray{"inspect", QJsonArray{static_cast<int>(IDC_TYPE)}}});
        EXPECT_TRUE(scripted.Error().isEmpty()) << scripted.Error().toStdString();
        const QJsonObject type =
            Events("controls").back().value("controls").toObject().value("1045").toObject();
        EXPECT_EQ(type.value("selected").toInt(), nIndex) << pszValue;
        EXPECT_EQ(type.value("items").toArray().size(), 5);
    }
    // Image begins with these letters, so a search by prefix would find it.
    Run({QJsonArray{"set", static_cast<int>(IDC_TYPE), "Im"}});
    EXPECT_EQ(scripted.Error(), "drop list 1045 of dialog 9020 has no item \"Im\"") << "no prefix match";
}

TEST_F(ScriptedDialogTest, SetOnAControlTheUserCannotChangeIsAScriptError) {
    const std::pair<int, QJsonValue> cases[] = {
        {1025, "x"},  // edit
        {1065, true}, // check box
        {1062, "x"},  // drop list
        {1099, "x"},  // push button
    };
    // A plain CDialog leaves the controls disabled as the template says, whereas the expanding
    // dialog would enable them. The drop list does hold an item x, so its refusal is due to its
    // state and not to the value.
    for (const auto& [nControl, value] : cases) {
        Run({QJsonArray{"set", nControl, value}}, false);
        EXPECT_EQ(scripted.Error(), QString("control %1 of dialog 9020 is disabled").arg(nControl));
    }
    // Here the expanding dialog is used, so the reason given is that the control is hidden, not
    // that it is disabled.
    Run({QJsonArray{"set", 1026, "x"}});
    EXPECT_EQ(scripted.Error(), "control 1026 of dialog 9020 is hidden") << "in the collapsed layout";
    Run({QJsonArray{"click", 4}, QJsonArray{"set", 1026, "x"}});
    EXPECT_TRUE(scripted.Error().isEmpty()) << "shown once the dialog is expanded";
}

TEST_F(ScriptedDialogTest, ColourAndFileEventsRecordWhatThePickerWasAskedFor) {
    // The entries are used in order by the three calls below: the first colour is chosen, the
    // second is cancelled, and the file is chosen.
    scripted.BeginStep(QJsonArray{QJsonObject{{"dialog", "colour"}, {"choose", "00ff00"}},
                                  QJsonObject{{"dialog", "colour"}, {"cancel", true}},
                                  QJsonObject{{"dialog", "file"}, {"choose", "pic.gif"}}});
    QColor colour(255, 128, 0);
    EXPECT_TRUE(scripted.ChooseColour(colour));
    QColor black(0, 0, 0); // a colour button without a preset
    EXPECT_FALSE(scripted.ChooseColour(black));
    // The save field is left alone, so the false expected in the event below is the default of the
    // request.
    FileDialogRequest request;
    request.title = "Pick";
    request.filter = "GIF files (*.gif)";
    request.initialPath = "start.gif";
    QString path;
    EXPECT_TRUE(scripted.ChooseFile(request, path));

    const std::vector<QJsonObject> colours = Events("colour");
    ASSERT_EQ(colours.size(), 2u);
    // 255, 128 and 0 are FF, 80 and 00 in hexadecimal. The answer was given as 00ff00 and is
    // recorded in capitals.
    EXPECT_EQ(colours[0].value("initial"), "FF8000");
    EXPECT_EQ(colours[0].value("answer"), "00FF00");
    // The key must be present with a null value: for a missing key, value gives an undefined
    // value, and isNull is false for that.
    EXPECT_TRUE(colours[1].value("initial").isNull());
    EXPECT_TRUE(colours[1].value("answer").isNull());
    const std::vector<QJsonObject> files = Events("file");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].value("title"), "Pick");
    EXPECT_EQ(files[0].value("filter"), "GIF files (*.gif)");
    EXPECT_EQ(files[0].value("initial"), "start.gif");
    EXPECT_EQ(files[0].value("save"), false);
    // The entry gave a bare file name; the event records it as an absolute path in the folder
    // passed to the operator.
    EXPECT_EQ(files[0].value("answer"), QDir(dir.path()).absoluteFilePath("pic.gif"));
}
