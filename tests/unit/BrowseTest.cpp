// The Browse buttons: the seven kinds' filters as Qt reads them, titles, default extension and initial
// name, and the procedure that writes the chosen path into the field.
#include "DialogTestSupport.h"

#include "dialogs/Browse.h"
#include "resources/ids/Common.h"

#include <QDir>
#include <QRegularExpression>

namespace {
// The patterns Qt's file dialog takes from one filter entry: those in its last parentheses, split at blanks.
QStringList QtPatterns(const QString& entry) {
    // The first group is greedy and the pattern is anchored at both ends, so the second group
    // takes the last parentheses of the entry: "HTM files (*.htm)" gives "*.htm". A character
    // outside the listed set makes the match fail.
    static const QRegularExpression re(R"(^(.*)\(([a-zA-Z0-9_.,*? +;#\-\[\]@\{\}/!<>\$%&=^~:\|]*)\)$)");
    const auto match = re.match(entry);
    // An entry without such parentheses counts as one pattern, blanks included.
    return match.hasMatch() ? match.captured(2).split(' ', Qt::SkipEmptyParts) : QStringList{entry};
}

// The file name matches when one of the entry's patterns does, so ".htm" and ".h3m" can share an
// entry.
bool Matches(const QString& entry, const QString& file) {
    return QDir::match(QtPatterns(entry), file);
}
} // namespace

TEST(BrowseTest, FiltersOfTheSevenKinds) {
    struct Case {
        BrowseKind kind;
        QString filter;
    };
    // The filters are compared as whole strings, so the order of the entries and the ";;" between
    // them count as well as the patterns.
    const Case cases[] = {
        {BrowseKind::HtmlFile, "All HTML files (*.htm *.h3m *.html);;HTM files (*.htm);;HTML files (*.html);;"
                               "All files (*)"},
        {BrowseKind::Picture, "JPEG files (*.jpg);;GIF files (*.gif);;All files (*)"},
        {BrowseKind::PageOrPicture,
         "All HTML files (*.htm *.h3m *.html);;HTM files (*.htm);;HTML files (*.html);;"
         "JPEG files (*.jpg);;GIF files (*.gif);;All files (*)"},
        {BrowseKind::ImageMap, "Image Map files (*.imp);;All files (*)"},
        {BrowseKind::Sound, "Wave files (*.wav);;Sun AU files (*.au);;MIDI files (*.mid);;All files (*)"},
        {BrowseKind::Video, "AVI files (*.avi);;All files (*)"},
        {BrowseKind::Program, "Program files (*.exe *.com)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const FileDialogRequest request = MakeBrowseRequest(c.kind);
        EXPECT_EQ(request.filter, c.filter);
        EXPECT_TRUE(request.bOpen);
        // Program is the one kind with its own title, a default extension and an initial name; the
        // other six share one title and leave both texts empty.
        const bool bProgram = c.kind == BrowseKind::Program;
        EXPECT_EQ(request.title, bProgram ? "Please specify your browser executable"
                                          : "Please specify the file you wish to link to");
        EXPECT_EQ(request.defaultExtension, bProgram ? "exe" : "");
        EXPECT_EQ(request.initialPath, bProgram ? "*.exe" : "");
    }
}

TEST(BrowseTest, ConvertedPatternsMatchAsTheirTextsSay) {
    // Splitting at ";;" gives the entries in filter order: index 0 is all HTML files and index 3
    // is all files.
    const QStringList html = MakeBrowseRequest(BrowseKind::HtmlFile).filter.split(";;");
    EXPECT_TRUE(Matches(html[0], "page.htm"));
    EXPECT_TRUE(Matches(html[0], "page.h3m"));
    EXPECT_TRUE(Matches(html[0], "page.html"));
    EXPECT_FALSE(Matches(html[0], "page.jpg"));
    // README has no dot, so this holds for "*" but would fail for "*.*".
    EXPECT_TRUE(Matches(html[3], "README")) << "all files, with or without an extension";
    // The blanks around the program filter's "|" do not spoil its patterns.
    const QString program = MakeBrowseRequest(BrowseKind::Program).filter;
    // This filter is a single entry, so it goes to Matches without a split.
    EXPECT_TRUE(Matches(program, "browser.exe"));
    EXPECT_TRUE(Matches(program, "browser.com"));
    EXPECT_FALSE(Matches(program, "browser"));
}

class BrowseProcedureTest : public DialogTest {
protected:
    // Registered once for the whole suite. The test opens the dialog by the same 9005 and reaches
    // its two controls through IDC_URL and IDC_BROWSE, so the numbers in this text have to agree
    // with those constants.
    static void SetUpTestSuite() {
        Register(R"({"id": 9005, "caption": "Browse", "controls": [
            {"id": 1036, "kind": "combo", "label": "URL to link to:", "style": ["dropdown", "sorted"]},
            {"id": 1003, "kind": "button", "text": "&Browse", "beside": 1036}]})");
    }
};

TEST_F(BrowseProcedureTest, ChosenPathReplacesTheFieldCancelLeavesIt) {
    CDialog dlg(9005);
    // The handler has to be in place before DoModal, since the script clicks the button while the
    // dialog is running.
    dlg.OnCommand(IDC_BROWSE, [&] { Browse(&dlg, BrowseKind::HtmlFile, IDC_URL); });
    // The first click finds no chosen file, which stands for a cancelled file dialog, so the typed
    // text stays. The second click finds a path and replaces the text with it.
    op.script = [&](CDialog& d) {
        SetText(d, IDC_URL, "typed before");
        d.ClickButton(IDC_BROWSE);
        EXPECT_EQ(Text(d, IDC_URL), "typed before");
        op.chosenFile = "/home/user/site/index.html";
        d.ClickButton(IDC_BROWSE);
        EXPECT_EQ(Text(d, IDC_URL), "/home/user/site/index.html");
    };
    dlg.DoModal();
    // The cancelled click asked for a file too, hence two requests. The assertion stops the test
    // before index 0 is read from an empty list.
    ASSERT_EQ(op.fileRequests.size(), 2u);
    EXPECT_EQ(op.fileRequests[0].title, "Please specify the file you wish to link to");
}
