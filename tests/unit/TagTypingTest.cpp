// Help while HTML is typed: the names offered for each declared standard and inside a start tag, the end
// tags that may follow "</" with optional end tags left open, the case of the document, and on a real
// shown view the lists, the end tags put in, their undo, and each Preferences choice turned off.
#include "ViewFixture.h"

#include "html/Completion.h"
#include "html/Standards.h"
#include "platform/Profile.h"
#include "resources/resource.h"

#include <QApplication>
#include <QTest>

#include <algorithm>

using namespace html;

namespace {

bool Lists(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<Standard> StandardOf(const std::string& text) {
    return DocumentStandard(StringTagText(text));
}

// The DOCTYPE line the document-type dialog writes for a standard.
std::string DocTypeOf(Standard standard) {
    for (const DocTypeLine& line : DocTypeLines())
        if (line.standard == standard)
            return line.pszLine;
    return {};
}

} // namespace

TEST(CompletionTest, ElementNamesAreThoseOfTheDeclaredStandard) {
    struct Case {
        std::string doctype; // empty: none declared
        std::vector<std::string> offered;
        std::vector<std::string> notOffered;
    };
    const Case cases[] = {
        {DocTypeOf(Standard::Html2),
         {"A", "IMG", "UL", "FORM"},
         {"TABLE", "FIG", "FONT", "MARQUEE", "FRAMESET"}},
        {DocTypeOf(Standard::Html3), {"A", "TABLE", "FIG", "NOTE"}, {"FONT", "MARQUEE", "FRAMESET"}},
        {DocTypeOf(Standard::Netscape), {"A", "FONT", "FRAMESET", "CENTER"}, {"FIG", "MARQUEE"}},
        {DocTypeOf(Standard::Microsoft), {"A", "MARQUEE", "BGSOUND"}, {"FIG", "FRAMESET"}},
        {"<!DOCTYPE html>\n", {"A", "FIG", "FONT", "MARQUEE", "FRAMESET"}, {}},
        {"", {"A", "FIG", "FONT", "MARQUEE", "FRAMESET"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doctype);
        const std::vector<std::string> names = ElementNames(StandardOf(c.doctype + "<HTML>"), false);
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
        for (const std::string& name : c.offered)
            EXPECT_TRUE(Lists(names, name)) << name;
        for (const std::string& name : c.notOffered)
            EXPECT_FALSE(Lists(names, name)) << name;
    }
    EXPECT_TRUE(Lists(ElementNames(std::nullopt, true), "marquee"));
}

TEST(CompletionTest, InsideAStartTagItsAttributesAreOfferedLessThoseWritten) {
    struct Case {
        std::string typed;
        std::optional<Standard> standard;
        std::vector<std::string> offered;
        std::vector<std::string> notOffered;
    };
    const Case cases[] = {
        {"<IMG SRC=\"a.gif\" ", Standard::Html2, {"ALT", "ALIGN", "ISMAP"}, {"SRC", "WIDTH", "LOWSRC"}},
        {"<img src='a b.gif' ", Standard::Netscape, {"ALT", "WIDTH", "BORDER"}, {"SRC", "DYNSRC"}},
        {"<IMG\n", Standard::Microsoft, {"SRC", "DYNSRC"}, {"LOWSRC"}},
        {"<P ", Standard::Html3, {"ALIGN", "CLEAR"}, {}},
        {"<A HREF=x.html NAME=top ", std::nullopt, {"TITLE"}, {"HREF", "NAME"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const StringTagText text(c.typed);
        const std::optional<OpenStartTag> tag = StartTagBefore(text, text.Length());
        ASSERT_TRUE(tag);
        const std::vector<std::string> names = AttributeNames(c.standard, tag->name, tag->attributes, false);
        for (const std::string& name : c.offered)
            EXPECT_TRUE(Lists(names, name)) << name;
        for (const std::string& name : c.notOffered)
            EXPECT_FALSE(Lists(names, name)) << name;
    }
    // No start tag is being typed: in a quoted value, after a tag's end, in text, in an end tag, right
    // after the '<'.
    for (const std::string typed : {"<A TITLE=\"one ", "<B> ", "text ", "</B ", "< ", "<IMG SRC=a.gif>x "}) {
        const StringTagText text(typed);
        EXPECT_FALSE(StartTagBefore(text, text.Length())) << typed;
    }
}

TEST(CompletionTest, EndTagsCloseTheInnermostOpenElementPastOptionalEnds) {
    struct Case {
        std::string before; // the text before "</"
        std::vector<std::string> names;
        size_t nPreferred;
    };
    const Case cases[] = {
        {"<P>Some <B>bold", {"B"}, 0},
        {"<UL><LI>one<LI>two", {"LI", "UL"}, 1},
        {"<TABLE><TR><TD>a<TD>b<TR><TD>c", {"TD", "TR", "TABLE"}, 2},
        {"<html><body><p>one<p>two", {"p", "body", "html"}, 0},
        {"<DL><DT>term<DD>said<!-- <I> -->", {"DD", "DL"}, 1},
        {"<DIV><BR><IMG SRC=a.gif><Em>x</Em>", {"DIV"}, 0},
        {"<B>x</B>", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        const std::string typed = c.before + "</";
        const EndTagChoice choice = EndTagsAt(StringTagText(typed), static_cast<int>(c.before.size()));
        EXPECT_EQ(choice.names, c.names);
        EXPECT_EQ(choice.nPreferred, c.nPreferred);
    }
}

TEST(CompletionTest, AStartTagEndedByGreaterThanGetsItsEndTagWhereItHasOne) {
    struct Case {
        std::string text; // the caret at "|"
        std::optional<std::string> endTag;
    };
    const Case cases[] = {
        {"<B>|", "</B>"},
        {"<a href=\"x>y\">|", "</a>"},
        {"<Table BORDER>|\r\n", "</Table>"},
        {"<BR>|", std::nullopt},
        {"<IMG SRC=a.gif>|", std::nullopt},
        {"<LI>|", std::nullopt},
        {"<P>|", std::nullopt},
        {"<B/>|", std::nullopt},
        {"</B>|", std::nullopt},
        {"<!-- x -->|", std::nullopt},
        {"a > b|", std::nullopt},
        {"<EM>|</em>", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        const size_t caret = text.find('|');
        text.erase(caret, 1);
        EXPECT_EQ(EndTagAfterStartTag(StringTagText(text), static_cast<int>(caret)), c.endTag);
    }
}

TEST(CompletionTest, LowerCaseOnlyWhereMostTagsAreWrittenSo) {
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"no tags at all", false},
        {"<!DOCTYPE html><html><body><p>x</p></body></html>", true},
        {"<HTML><BODY><p>x</p></BODY></HTML>", false},
        {"<h1>x</h1><P><b>y</b>", true},
        {"<!-- <b><i><u> --><B>x</B>", false},
    };
    for (const auto& [text, bLower] : cases)
        EXPECT_EQ(IsLowerCaseDocument(StringTagText(text)), bLower) << text;
    // Only the start of the text counts: lower-case tags beyond it do not.
    const std::string text = "<HTML>" + std::string(kCaseReach, ' ') + "<b></b><i></i>";
    EXPECT_FALSE(IsLowerCaseDocument(StringTagText(text)));
}

namespace {

class TagTypingTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        view->resize(600, 400);
        view->show();
        QApplication::processEvents();
    }
    // Loads text, puts the caret at its end and types keys.
    void TypeAtEnd(const CString& text, const char* keys) {
        Load(text);
        view->SetSel(view->GetTextLength(), view->GetTextLength());
        QTest::keyClicks(view.get(), keys);
    }
    bool ListShown() const { return view->SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE) != 0; }
    int Caret() const { return Sel().second; }
};

} // namespace

TEST_F(TagTypingTest, TheListNarrowsAsTypingGoesOnEnterTakesANameEscapeClosesIt) {
    // Lower case in a lower-case document: the name replaces what was typed of it.
    TypeAtEnd("<p>one</p>\n", "<tabl");
    ASSERT_TRUE(ListShown());
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(Text(), "<p>one</p>\n<table");

    // A blank inside the start tag offers its attributes; typing goes on through the list.
    QTest::keyClicks(view.get(), " bo");
    ASSERT_TRUE(ListShown());
    QTest::keyClick(view.get(), Qt::Key_Tab);
    EXPECT_EQ(Text(), "<p>one</p>\n<table border");
    QTest::keyClicks(view.get(), "=1 ");
    ASSERT_TRUE(ListShown());
    QTest::keyClick(view.get(), Qt::Key_Escape);
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(Text(), "<p>one</p>\n<table border=1 ");

    // A key that ends a name closes the list and goes in as typed; upper case in an upper-case document.
    TypeAtEnd("<HTML>\n", "<b>x");
    EXPECT_FALSE(ListShown());
    EXPECT_EQ(Text(), "<HTML>\n<b>x");
    TypeAtEnd("<HTML>\n", "<tabl");
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(Text(), "<HTML>\n<TABLE");
}

TEST_F(TagTypingTest, SlashAfterLessThanCompletesTheEndTagAsOneUndoStep) {
    TypeAtEnd("<UL><LI>one<LI>two", "</");
    EXPECT_EQ(Text(), "<UL><LI>one<LI>two</UL>");
    EXPECT_EQ(Caret(), static_cast<int>(Text().size()));
    EXPECT_TRUE(doc.IsModified());
    view->OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(Text(), "<UL><LI>one<LI>two<");

    // The name as its start tag has it; nothing open, nothing added.
    TypeAtEnd("<p>a <Em>b", "</");
    EXPECT_EQ(Text(), "<p>a <Em>b</Em>");
    TypeAtEnd("<B>x</B> ", "</");
    EXPECT_EQ(Text(), "<B>x</B> </");

    // An end tag typed out is there once: the keys that spell what was put in pass over it, and those of
    // another name replace what is left of it.
    const std::pair<const char*, const char*> typedOut[] = {{"</UL>", "</UL>"},
                                                            {"</ul> x", "</UL> x"},
                                                            {"</LI>", "</LI>"},
                                                            {"</U2", "</U2"},
                                                            {"</ x", "</UL> x"}};
    for (const auto& [keys, written] : typedOut) {
        TypeAtEnd("<UL><LI>one", keys);
        EXPECT_EQ(Text(), CString("<UL><LI>one") + written) << keys;
    }
}

TEST_F(TagTypingTest, GreaterThanInsertsTheEndTagBehindTheCaretWhenChosen) {
    TypeAtEnd("", "<B>");
    EXPECT_EQ(Text(), "<B>") << "off by default";

    WriteProfileInt(profile::kInsertEndTag, 1);
    TypeAtEnd("x ", "<B>");
    EXPECT_EQ(Text(), "x <B></B>");
    EXPECT_EQ(Caret(), 5);
    QTest::keyClicks(view.get(), "bold");
    EXPECT_EQ(Text(), "x <B>bold</B>");
    view->OnCmdMsg(ID_EDIT_UNDO);
    view->OnCmdMsg(ID_EDIT_UNDO);
    EXPECT_EQ(Text(), "x <B");
    TypeAtEnd("", "<BR>");
    EXPECT_EQ(Text(), "<BR>");
}

TEST_F(TagTypingTest, EachChoiceTurnedOffInPreferencesLeavesTheKeysAsTyped) {
    WriteProfileInt(profile::kCloseEndTag, 0);
    // Closing off, the list offers the end tags instead, the preferred one chosen.
    TypeAtEnd("<UL><LI>one", "</");
    EXPECT_EQ(Text(), "<UL><LI>one</");
    ASSERT_TRUE(ListShown());
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(Text(), "<UL><LI>one</UL>");

    WriteProfileInt(profile::kCompletion, 0);
    for (const char* keys : {"<", "</", "<IMG "}) {
        TypeAtEnd("<UL><LI>one", keys);
        EXPECT_FALSE(ListShown()) << keys;
        EXPECT_EQ(Text(), CString("<UL><LI>one") + keys);
    }
}
