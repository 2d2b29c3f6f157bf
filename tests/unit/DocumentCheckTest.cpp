// Check Document on small pages: each known problem gives its finding at its line, a clean page of every
// standard gives none, and local links are looked for on disk.
#include "check/DocumentCheck.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// A few elements of each standard, as the element catalogue gives them.
class CTestVocabulary : public CVocabulary {
public:
    bool HasElement(html::Standard standard, std::string_view element) const override {
        // An element counts as known when it is listed under HTML 2 or under the standard asked
        // for, so P is known in each standard but MARQUEE only in the Microsoft one.
        return Find(standard, element) != nullptr;
    }
    bool HasAttribute(html::Standard standard, std::string_view element,
                      std::string_view attribute) const override {
        const std::set<std::string>* attributes = Find(standard, element);
        // An element that is not found has no attributes, hence the null test before the lookup.
        return attributes && attributes->count(std::string(attribute));
    }
    std::vector<Element> Elements() const override {
        std::vector<Element> all;
        for (const auto& [standard, elements] : m_elements)
            for (const auto& [name, attributes] : elements)
                all.push_back({name, name == "SPOT" || name == "IMG" || name == "BR"});
        return all;
    }

private:
    // Returns a pointer into m_elements, or null when neither table has the element. The pointer
    // stays good as long as the vocabulary lives, since nothing changes the map. For HTML 2 itself
    // the same table is merely searched twice.
    const std::set<std::string>* Find(html::Standard standard, std::string_view element) const {
        for (html::Standard s : {html::Standard::Html2, standard}) {
            const auto elements = m_elements.find(s);
            if (elements == m_elements.end())
                continue;
            const auto it = elements->second.find(std::string(element));
            if (it != elements->second.end())
                return &it->second;
        }
        return nullptr;
    }
    using Elements_ = std::map<std::string, std::set<std::string>>;
    std::map<html::Standard, Elements_> m_elements = {
        {html::Standard::Html2,
         {{"HTML", {}},
          {"HEAD", {}},
          {"TITLE", {}},
          {"BODY", {}},
          {"P", {}},
          {"B", {}},
          {"BR", {}},
          {"A", {"HREF", "NAME"}},
          {"IMG", {"SRC", "ALT"}}}},
        {html::Standard::Html3, {{"FIG", {"SRC"}}, {"SPOT", {"ID"}}, {"BODY", {"BACKGROUND"}}}},
        {html::Standard::Microsoft, {{"MARQUEE", {}}, {"BODY", {"BGCOLOR"}}}},
    };
};

const CTestVocabulary kVocabulary;

std::string Page(const std::string& docType, const std::string& body) {
    return docType + "\n<HTML>\n<HEAD>\n<TITLE>Page</TITLE>\n</HEAD>\n<BODY>\n" + body +
           "\n</BODY>\n</HTML>\n";
}
const std::string kHtml20 = "<!DOCTYPE html PUBLIC \"-//IETF//DTD HTML 2.0//EN\">";
const std::string kHtml30 = "<!DOCTYPE html PUBLIC \"-//IETF//DTD HTML 3.0//EN\">";
const std::string kMicrosoft = "<!DOCTYPE html PUBLIC \"-//Microsoft Corp.//DTD HTML//EN\">";
const std::string kHtml5 = "<!DOCTYPE html>";

// Without links the page is checked as one that was never saved and has no site root.
Findings Check(const std::string& text, const LinkBase& links = {}) {
    CheckRequest request;
    request.text = text;
    request.links = links;
    return CheckDocument(request, kVocabulary);
}

// One line of text for each finding, and an empty string for none, so that comparing with "" also
// prints whatever was found unexpectedly.
std::string Describe(const Findings& findings) {
    std::string all;
    for (const Finding& f : findings)
        all += std::to_string(f.nLine) + ":" + std::to_string(f.nColumn) + " " + SeverityName(f.severity) +
               " " + f.message + " [" + f.element + "]\n";
    return all;
}

} // namespace

TEST(DocumentCheckTest, EachKnownProblemGivesItsFinding) {
    struct Case {
        std::string name, page;
        int nLine;
        Severity severity;
        std::string message; // a part of the finding's message
        std::string element;
    };
    const std::vector<Case> cases = {
        {"unclosed table", Page(kHtml30, "<P>x\n<TABLE><TR><TD>a"), 8, Severity::Warning, "missing </table>",
         "TABLE"},
        {"misnested", Page(kHtml20, "<P><B><A HREF=\"#x\" NAME=\"x\">y</B></A>"), 7, Severity::Warning,
         "</b>", "B"},
        {"unknown element", Page(kHtml20, "<P>\n<BLOOP>x</BLOOP>"), 8, Severity::Error,
         "<bloop> is not recognized", "BLOOP"},
        {"duplicate attribute", Page(kHtml20, "<P><A NAME=\"a\" NAME=\"b\">q</A>"), 7, Severity::Warning,
         "repeated attribute", "A"},
        {"missing alt", Page(kHtml20, "<P><IMG SRC=\"http://example.org/a.gif\">"), 7, Severity::Warning,
         "lacks \"alt\"", "IMG"},
        {"element of another standard", Page(kHtml20, "<MARQUEE>m</MARQUEE>"), 7, Severity::Warning,
         "<MARQUEE> is not an element of HTML 2.0.", "MARQUEE"},
        {"attribute of another standard",
         kHtml30 + "\n<HTML><HEAD><TITLE>t</TITLE></HEAD>\n<BODY BGCOLOR=\"#ffffff\">\n</BODY></HTML>", 3,
         Severity::Warning, "<BODY> has no attribute BGCOLOR in HTML 3.0.", "BODY"},
        {"missing anchor", Page(kHtml20, "<P><A HREF=\"#nowhere\">q</A>"), 7, Severity::Error,
         "HREF names an anchor that the page does not have: #nowhere", "A"},
        {"no document type", Page("", "<P>x"), 1, Severity::Warning, "No document type line", ""},
        {"html 5 knows its own", Page(kHtml5, "<center>x</center>"), 7, Severity::Warning,
         "<center> element removed from HTML5", "CENTER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + "\n" + c.page);
        const Findings findings = Check(c.page);
        // Looks for the first finding with the expected words; a page may give other findings as
        // well, and these do not fail the case.
        const auto it = std::find_if(findings.begin(), findings.end(), [&](const Finding& f) {
            return f.message.find(c.message) != std::string::npos;
        });
        // Must be an ASSERT, because the lines below dereference the iterator.
        ASSERT_NE(it, findings.end()) << Describe(findings);
        EXPECT_EQ(it->nLine, c.nLine) << Describe(findings);
        EXPECT_EQ(it->severity, c.severity);
        EXPECT_EQ(it->element, c.element);
    }
}

TEST(DocumentCheckTest, CleanPagesOfEveryStandardGiveNone) {
    // Each page uses only elements that its own standard has in the test vocabulary. The first
    // also links to an anchor on the same element, which must count as present, and the web
    // address in the second is not looked for.
    const std::vector<std::string> pages = {
        Page(kHtml20, "<P>Some <B>bold</B> text.<BR>\n<A NAME=\"top\" HREF=\"#top\">top</A>"),
        Page(kHtml30, "<FIG SRC=\"http://example.org/x.gif\">\n<P>caption\n</FIG>\n<SPOT ID=\"here\">"),
        Page(kMicrosoft, "<MARQUEE>news</MARQUEE>"),
        Page(kHtml5, "<p>Some <b>bold</b> text.</p>"),
        // Another standard's declaration: structure only, and no word of a missing one.
        Page("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">", "<P>Some <MARQUEE>news</MARQUEE>"),
    };
    for (const std::string& page : pages) {
        SCOPED_TRACE(page);
        EXPECT_EQ(Describe(Check(page)), "");
    }
}

TEST(DocumentCheckTest, PositionsFollowTheTextsLines) {
    // CR LF lines, a tab before the tag, and a two-byte character: the offset is the tag's own.
    const std::string page = kHtml20 + "\r\n<HTML><HEAD><TITLE>t</TITLE></"
                                       "HEAD><BODY>\r\n<P>\xC3\xA9\t<BLOOP>x</BLOOP>\r\n</BODY></HTML>\r\n";
    const Findings findings = Check(page);
    ASSERT_FALSE(findings.empty());
    const Finding& f = findings.front();
    // The offset counts bytes, so the two-byte character before the tag moves it by two; substr
    // works in bytes as well and must land exactly on the tag.
    EXPECT_EQ(page.substr(static_cast<std::size_t>(f.nOffset), 6), "<BLOOP") << Describe(findings);
    EXPECT_EQ(f.nLine, 3);
    // Columns count characters: the P tag takes 1 to 3, the accented letter 4 and the tab 5, so
    // the tag starts at 6. The tab is one column wide, and a CR LF pair ends one line, not two.
    EXPECT_EQ(f.nColumn, 6);
}

TEST(DocumentCheckTest, LocalLinksAreLookedForOnDisk) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("site/img"));
    // Opening for writing creates the empty file, and the temporary QFile closes it at once; only
    // its existence matters to the check.
    QFile(dir.filePath("site/img/logo.gif")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("site/there.html")).open(QIODevice::WriteOnly);
    const std::string folder = dir.filePath("site").toStdString();
    const std::string page =
        Page(kHtml20, "<P><IMG SRC=\"img/logo.gif\" ALT=\"a\">\n"
                      "<IMG SRC=\"img/gone.gif\" ALT=\"b\">\n"
                      "<A HREF=\"there.html#part\">t</A> <A HREF=\"there%20not.html?q=1\">n</A>\n"
                      "<A HREF=\"/img/logo.gif\">root</A> <A HREF=\"/img/none.gif\">none</A>\n"
                      "<A HREF=\"http://example.org/gone.gif\">w</A> <A HREF=\"mailto:a@b\">m</A>");
    // The page's folder and the site root are the same folder here, so img/logo.gif and
    // /img/logo.gif both lead to the one file.
    const Findings findings = Check(page, {folder, folder});
    std::vector<std::string> missing;
    for (const Finding& f : findings)
        if (f.message.find("does not exist") != std::string::npos)
            missing.push_back(std::to_string(f.nLine) + " " + f.message);
    // The message quotes the link as the page has it, with %20 and the query still in place, in
    // the order of the page.
    EXPECT_EQ(missing,
              (std::vector<std::string>{"8 SRC names a file that does not exist: img/gone.gif",
                                        "9 HREF names a file that does not exist: there%20not.html?q=1",
                                        "10 HREF names a file that does not exist: /img/none.gif"}))
        << Describe(findings);
    // Never saved and without a site root, a relative link cannot be looked for, and a site-root path
    // whose first folder is not on this machine is a URL of the site.
    EXPECT_EQ(
        Describe(Check(Page(kHtml20, "<A HREF=\"img/x.gif\">a</A> <A HREF=\"/no-such-folder/x\">b</A>"))),
        "");
}
