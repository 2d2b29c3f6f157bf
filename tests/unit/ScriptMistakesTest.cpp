// Mistakes in a script are errors of the run: exit status 2, one line on standard error, and nothing of
// the mistaken step (nor, for a mistake of form, of the whole script) done.
#include "ProgramRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One row of the tables below. The step is pasted into the script as raw JSON text, so a row may
// hold two steps parted by a comma, and the fragment is only searched for in the error line, not
// compared with the whole of it.
struct Mistake {
    const char* name;
    const char* step;     // the mistaken step, as JSON
    const char* fragment; // part of the error line
};

class ScriptMistakesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The file closes when SetUp returns, so its bytes are on disk before a run opens it. It
        // holds 6 bytes for 5 characters: h at 0, the accented letter at 1 and 2, then l, l and o
        // at 3 to 5.
        QFile page(dir.filePath("page.htm"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("h\xC3\xA9llo"); // the second character takes bytes 1 and 2
    }
    // Runs the steps and checks what a mistake must give.
    void ExpectRefused(const Mistake& m, const QByteArray& steps) {
        SCOPED_TRACE(m.name);
        ProgramRun run(dir.path(), dir.filePath("state"));
        const ProgramResult result = run.Run("mistake", "{\"steps\": [" + steps + "]}");
        EXPECT_EQ(result.nExit, 2);
        // Splitting an empty text also gives one entry, so the count alone would accept a run that
        // printed nothing; the search for the fragment rules that out.
        const QStringList lines = result.err.trimmed().split('\n');
        EXPECT_EQ(lines.size(), 1) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(m.fragment)) << result.err.toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath("done.htm"))) << "a step after the mistake ran";
        // Cleared even after a failed check, so that a file left by one row does not make the next
        // rows fail as well.
        QFile::remove(dir.filePath("done.htm"));
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ScriptMistakesTest, MistakesOfFormStopTheScriptBeforeItsFirstStep) {
    const Mistake mistakes[] = {
        {"a position beyond an int", R"({"select": [3, 4294967296]})", "two whole numbers"},
        {"a fraction", R"({"select": [1.5, 2]})", "two whole numbers"},
        {"a command as text", R"({"command": "32774"})", "a whole number"},
        {"a fractional command", R"({"command": 32774.5})", "a whole number"},
        {"actions that are no list", R"({"command": 32910, "dialogs": [{"dialog": 156, "do": "ok"}]})",
         "must be a list of actions"},
        {"set without a value", R"({"command": 32910, "dialogs": [{"dialog": 156, "do": [["set", 1036]]}]})",
         "[\"set\", C, V]"},
        {"set with an object",
         R"({"command": 32910, "dialogs": [{"dialog": 156, "do": [["set", 1036, {}]]}]})", "[\"set\", C, V]"},
        {"a NUL in a path", R"({"open": "page.htm\u0000.txt"})", "without NUL"},
        {"a NUL in a Save As path", R"({"save": "done\u0000.htm"})", "true or a path"},
        {"a NUL in the keys", R"({"key": "Ctrl+\u0000B"})", "without NUL"},
        {"a NUL in a file answer",
         R"({"command": 57601, "dialogs": [{"dialog": "file", "choose": "a\u0000b"}]})", "without NUL"},
        {"an unknown step", R"({"jump": 3})", "unknown step"},
        {"a command name that names none", R"({"command": "ID_NO_SUCH"})",
         "no command is named \"ID_NO_SUCH\""},
        {"a control name the dialog lacks",
         R"({"command": 32910, "dialogs": [{"dialog": 156, "do": [["set", "IDC_NONE", "x"]]}]})",
         "step 3: dialogs entry 0: dialog 156 has no control named \"IDC_NONE\""},
        {"a name before a mistake of form", R"({"command": "ID_NO_SUCH"}, {"select": [1.5, 2]})",
         "step 3: \"command\" takes a whole number or a command's name"},
        {"a mistake of form before a name", R"({"select": [1.5, 2]}, {"command": "ID_NO_SUCH"})",
         "step 3: \"select\" takes [start, end]"},
        {"regex as text",
         R"({"command": 57636, "dialogs": [{"dialog": "find", "find": "a", "regex": "yes"}]})",
         "\"regex\" of a find entry must be true or false"},
    };
    // Three good steps, numbered 0 to 2, come first, so the mistaken one is step 3, as the
    // fragments say. The save stands before the mistake, so a missing done.htm shows that not even
    // the good steps ran.
    for (const Mistake& m : mistakes)
        ExpectRefused(m,
                      QByteArray(R"({"open": "page.htm"}, {"type": "X"}, {"save": "done.htm"}, )") + m.step);

    // A NUL in a key of the profile the script seeds.
    const Mistake profileKey{"a NUL in a profile key", "", "NUL"};
    // Run directly because ExpectRefused only wraps a list of steps, while this mistake lies in
    // the profile beside them. Both steps are good, so the key alone must cause the refusal.
    ProgramRun run(dir.path(), dir.filePath("state"));
    const ProgramResult result =
        run.Run("profile", R"({"profile": {"Misc": {"Brow\u0000ser": "x"}}, "steps": [{"open": "page.htm"},
            {"save": "done.htm"}]})");
    EXPECT_EQ(result.nExit, 2);
    EXPECT_TRUE(result.err.contains(profileKey.fragment)) << result.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("done.htm")));
}

TEST_F(ScriptMistakesTest, MistakesMetWhileRunningStopAtTheirStep) {
    // These steps are well formed; they go wrong only against the open page or the dialogs that
    // really appear. With 6 bytes of text, 6 is the last valid position and 7 is outside, and
    // position 2 falls between the two bytes of the accented letter.
    const Mistake mistakes[] = {
        {"before the start", R"({"select": [-5, -7]})", "outside the text, which has 6 bytes"},
        {"beyond the end", R"({"select": [0, 7]})", "outside the text"},
        {"inside a UTF-8 character", R"({"select": [2, 2]})",
         "position 2 of the selection lies inside a UTF-8"},
        {"an entry no moment used",
         R"({"command": 57664, "dialogs": [{"dialog": 100, "do": [["ok"]]}, {"dialog": "message", "answer": "yes"}]})",
         "dialogs entry 1 (message) was not used"},
        {"an entry on a step that opens nothing", R"({"select": [0, 1], "dialogs": [{"dialog": 100}]})",
         "dialogs entry 0 (dialog 100) was not used"},
    };
    // Here the save comes after the mistake, unlike in the test above: the page has to be open
    // before the mistake can be met, and a missing done.htm shows that the run went no further.
    for (const Mistake& m : mistakes)
        ExpectRefused(m, QByteArray(R"({"open": "page.htm"}, )") + m.step +
                             R"(, {"type": "X"}, {"save": "done.htm"})");

    // The end of the text may be given as -1, and a selection may end right after a character.
    ProgramRun run(dir.path(), dir.filePath("state"));
    // Selecting 3 to -1 takes "llo", and X replaces it. Selecting 1 to 3 then takes both bytes of
    // the accented letter, and e replaces them, which leaves "heX".
    const ProgramResult result = run.Run(
        "fine", R"({"steps": [{"open": "page.htm"}, {"select": [3, -1]}, {"type": "X"}, {"select": [1, 3]},
        {"type": "e"}, {"save": "done.htm"}]})");
    EXPECT_EQ(result.nExit, 0) << result.err.toStdString();
    QFile done(dir.filePath("done.htm"));
    ASSERT_TRUE(done.open(QIODevice::ReadOnly));
    EXPECT_EQ(done.readAll(), "heX");
}
