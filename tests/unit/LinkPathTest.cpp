// Link targets made relative to the document's folder, in both path styles; the conversion's settings,
// and the link attributes' message and history.
#include "RecordingOperator.h"
#include "ViewFixture.h"
#include "builders/HeadingsDlg.h"

#include "dialogs/UrlHistory.h"
#include "editor/AttributeFragments.h"
#include "editor/ConvertLinkPath.h"
#include "editor/LinkPath.h"
#include "platform/Operator.h"
#include "platform/Profile.h"

#include <QFileInfo>

namespace {

struct LinkCase {
    CString url;
    LinkKind kind;
    CString result; // for LinkKind::Relative, and the file name for LinkKind::Document
};

void CheckLinks(const CString& doc, const std::vector<LinkCase>& cases) {
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.url);
        CString result = "untouched";
        EXPECT_EQ(MakeRelativeLink(c.url, doc, result), c.kind);
        EXPECT_EQ(result, c.kind == LinkKind::Other ? CString("untouched") : c.result);
    }
}

} // namespace

TEST(LinkPathTest, WindowsStyle) {
    CheckLinks("C:\\WEB\\DOCS\\INDEX.HTM",
               {
                   {"C:\\Web\\Img\\Logo.gif", LinkKind::Relative, "..\\Img\\Logo.gif"},
                   {"C:\\WEB\\DOCS\\page2.htm", LinkKind::Relative, "page2.htm"},
                   {"C:\\web\\docs\\sub\\x.htm", LinkKind::Relative, "sub\\x.htm"},
                   {"C:\\WEB\\DOCS", LinkKind::Relative, "..\\DOCS"},
                   {"C:\\", LinkKind::Relative, "..\\..\\"},
                   {"c:\\web\\docs\\index.htm", LinkKind::Document, "INDEX.HTM"},
                   {"D:\\PICS\\a.gif", LinkKind::Other, ""},
                   {"http://www.example.com/a.htm", LinkKind::Other, ""},
                   {"..\\img\\a.gif", LinkKind::Other, ""},
                   {"C:a.gif", LinkKind::Other, ""},
                   {"\\\\server\\share\\a.gif", LinkKind::Other, ""},
                   {"", LinkKind::Other, ""},
                   {"C:", LinkKind::Other, ""},
               });
}

TEST(LinkPathTest, PosixStyle) {
    CheckLinks("/web/docs/index.htm",
               {
                   {"/web/img/logo.gif", LinkKind::Relative, "../img/logo.gif"},
                   {"/web/docs/page2.htm", LinkKind::Relative, "page2.htm"},
                   {"/web/docs/sub/x.htm", LinkKind::Relative, "sub/x.htm"},
                   {"/web/docs", LinkKind::Relative, "../docs"},
                   {"/", LinkKind::Relative, "../../"},
                   {"/web/docs/index.htm", LinkKind::Document, "index.htm"},
                   // Names compare as the file system does: another case is another folder.
                   {"/Web/Docs/page2.htm", LinkKind::Relative, "../../Web/Docs/page2.htm"},
                   {"/web/docs/INDEX.HTM", LinkKind::Relative, "INDEX.HTM"},
                   // Links through "." and ".." or a symbolic link are taken as written.
                   {"/web/./docs/a.htm", LinkKind::Relative, ".././docs/a.htm"},
                   {"/web/docs/../img/a.gif", LinkKind::Relative, "../img/a.gif"},
                   {"http://www.example.com/a.htm", LinkKind::Other, ""},
                   {"../img/a.gif", LinkKind::Other, ""},
                   {"img/a.gif", LinkKind::Other, ""},
               });
}

TEST(LinkPathTest, DeepPathsHaveNoFixedLimit) {
    CString doc = "/";
    CString url = "/";
    for (int i = 0; i < 40; ++i) {
        doc += "d" + std::to_string(i) + "/";
        url += "d" + std::to_string(i) + "/";
    }
    doc += "index.htm";
    url += "deeper/a.gif";
    CString result;
    ASSERT_EQ(MakeRelativeLink(url, doc, result), LinkKind::Relative);
    EXPECT_EQ(result, "deeper/a.gif");
    ASSERT_EQ(MakeRelativeLink("/x.gif", doc, result), LinkKind::Relative);
    CString up;
    for (int i = 0; i < 40; ++i)
        up += "../";
    EXPECT_EQ(result, up + "x.gif");
}

namespace {

class ConvertLinkPathTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        SetOperator(&recorder);
    }
    void TearDown() override { SetOperator(nullptr); }
    CRecordingOperator recorder;
};

} // namespace

TEST_F(ConvertLinkPathTest, PreferencesDecideTheConversion) {
    // The folders from /tmp down need not exist: only the first folder of a path is looked for.
    doc.SetPathName("/tmp/web/docs/index.htm");
    struct Case {
        int relative, slashes; // -1: key missing
        CString url, result;
    };
    const Case cases[] = {
        {-1, -1, "/tmp/web/img/logo.gif", "../img/logo.gif"},
        {-1, -1, "..\\img\\a.gif", "..\\img\\a.gif"}, // slashes are off until the preferences are saved
        {1, 1, "..\\img\\a.gif", "../img/a.gif"},
        {0, 1, "/tmp/web/img/logo.gif", "/tmp/web/img/logo.gif"},
        {0, 1, "C:\\a\\b.gif", "C:/a/b.gif"},
        {1, 1, "/tmp/web/docs/index.htm", "index.htm"},
        {1, 1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        if (c.relative >= 0)
            WriteProfileInt("Editing", "RelativePath", c.relative);
        if (c.slashes >= 0)
            WriteProfileInt("Editing", "Unix Slashes", c.slashes);
        EXPECT_EQ(ConvertedAttribute(*view, "SRC", c.url).text, " SRC=\"" + c.result + "\"");
    }
    EXPECT_TRUE(recorder.messages.isEmpty());
}

// "/" is also a web site's root: a path whose first folder is not on this machine is a site's URL and
// stays as written (slashes as the setting says), and so does one from "//", another site's; one whose
// first folder is here is a local file.
TEST_F(ConvertLinkPathTest, SiteRootPathsStayAsWritten) {
    for (const char* missing : {"/cgi-bin", "/images"})
        ASSERT_FALSE(QFileInfo::exists(missing)) << missing;
    doc.SetPathName("/tmp/site/docs/index.htm");
    WriteProfileInt("Editing", "Unix Slashes", 1);
    const std::pair<CString, CString> cases[] = {
        {"/cgi-bin/join.pl", "/cgi-bin/join.pl"},
        {"/images/logo.gif", "/images/logo.gif"},
        {"/images\\logo.gif", "/images/logo.gif"},
        {"/logo.gif", "/logo.gif"},
        {"/", "/"},
        {"//cdn.example.com/lib.js", "//cdn.example.com/lib.js"},
        {"//tmp/site/img/a.gif", "//tmp/site/img/a.gif"}, // another site, though this machine has /tmp
        {"/tmp/site/img/a.gif", "../img/a.gif"},
        {"/tmp/site/docs/index.htm", "index.htm"},
    };
    for (const auto& [url, result] : cases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(ConvertedAttribute(*view, "SRC", url).text, " SRC=\"" + result + "\"");
    }
    EXPECT_TRUE(recorder.messages.isEmpty());
}

// The conversion alone: only a relative path asked for in a document without a path needs the message.
TEST(LinkConversionTest, UnsavedDocumentIsReportedNotShown) {
    struct Case {
        CString doc;
        LinkSettings settings;
        CString result;
        BOOL bUnsaved;
    };
    const Case cases[] = {
        {"", {TRUE, TRUE}, "C:/img/a.gif", TRUE},
        {"", {TRUE, FALSE}, "C:\\img\\a.gif", TRUE},
        {"", {FALSE, TRUE}, "C:/img/a.gif", FALSE},
        {"C:\\web\\index.htm", {TRUE, TRUE}, "../img/a.gif", FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc + " " + std::to_string(c.settings.bRelativePath) +
                     std::to_string(c.settings.bUnixSlashes));
        const ConvertedLink link = ConvertLinkPath("C:\\img\\a.gif", c.doc, c.settings);
        EXPECT_EQ(link.strText, c.result);
        EXPECT_EQ(link.bUnsavedDocument, c.bUnsaved);
    }
}

TEST_F(ConvertLinkPathTest, RecordsTheUrlAsGivenInTheOrderWritten) {
    doc.SetPathName("/web/docs/index.htm");
    // Written in one expression: the targets keep the order of the text, and building records nothing.
    const LinkedText both = LinkAttribute(*view, "SRC", "/web/img/Logo.gif") +
                            LinkAttribute(*view, "SRC", "") + LinkAttribute(*view, "HREF", "/web/b.htm");
    EXPECT_EQ(both.text, " SRC=\"/web/img/Logo.gif\" HREF=\"/web/b.htm\"");
    EXPECT_TRUE(ReadUrlHistory().empty());
    RecordLinks(both.links);
    EXPECT_EQ(ReadUrlHistory(), (std::vector<CString>{"/web/img/Logo.gif", "/web/b.htm"}));
    // A heading's image source is recorded where its field table writes it, after the earlier ones.
    CHeadingDlg heading;
    heading.m_bExpanded = TRUE;
    heading.m_strSrc = "/web/img/h.gif";
    RecordLinks(WriteAttributes(*view, heading).links);
    EXPECT_EQ(ReadUrlHistory(), (std::vector<CString>{"/web/img/Logo.gif", "/web/b.htm", "/web/img/h.gif"}));
}

TEST_F(ConvertLinkPathTest, UnsavedDocumentWarnsOncePerField) {
    WriteProfileInt("Editing", "Unix Slashes", 1);
    const LinkedText href = LinkAttribute(*view, "HREF", "http://example.com/");
    const LinkedText src = LinkAttribute(*view, "SRC", "C:\\img\\a.gif");
    EXPECT_EQ(href.text, " HREF=\"http://example.com/\"");
    EXPECT_EQ(src.text, " SRC=\"C:/img/a.gif\"");
    EXPECT_TRUE(recorder.messages.isEmpty()) << "told when the tag is inserted, not while it is built";
    RecordLinks((href + src).links);
    ASSERT_EQ(recorder.messages.size(), 2);
    EXPECT_EQ(recorder.messages[0],
              "You must save your document before Velmark can generate a relative path.  The pathname now "
              "being returned will be absolute, and you will probably have to alter this path for your page "
              "to work properly.");
}
