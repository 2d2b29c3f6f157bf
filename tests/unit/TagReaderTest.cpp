// The tag reader: tags split into name and attributes as hand-written pages have them, start and end
// tags paired by HTML's rules, and every scan kept to its bound.
#include "html/TagReader.h"

#include <gtest/gtest.h>

#include <string>

using namespace html;

namespace {

// "a=1 b='2'" for a tag's attributes: name, '=', the value in the quote it had; a flag has no '='.
std::string Attributes(const Tag& tag) {
    std::string text;
    for (const TagAttribute& attribute : tag.attributes) {
        text += text.empty() ? "" : " ";
        text += attribute.name;
        if (attribute.bHasValue)
            text += "=" + std::string(attribute.quote ? 1 : 0, attribute.quote) + attribute.value +
                    std::string(attribute.quote ? 1 : 0, attribute.quote);
    }
    return text;
}

// The text around the first "|", which marks the position asked about.
struct Marked {
    std::string text;
    int nPos;
    explicit Marked(std::string marked) : text(std::move(marked)), nPos(static_cast<int>(text.find('|'))) {
        text.erase(static_cast<size_t>(nPos), 1);
    }
};

// A 100 MB text that is never held: a paragraph of words repeated, and a table at its very end.
class LongText : public TagText {
public:
    static constexpr int kLength = 100 * 1024 * 1024;
    static constexpr std::string_view kTail = "<TABLE BORDER=1><TR><TD>cell</TD></TR></TABLE>";
    int Length() const override { return kLength; }
    std::string Range(int nStart, int nEnd) const override {
        std::string bytes;
        for (int p = nStart; p < nEnd; ++p) {
            const int nTail = p - (kLength - static_cast<int>(kTail.size()));
            bytes += nTail >= 0 ? kTail[static_cast<size_t>(nTail)] : "words and more words "[p % 21];
        }
        return bytes;
    }
};

} // namespace

TEST(TagReaderTest, SplitsHandWrittenTags) {
    struct Case {
        const char* text;
        TagKind kind;
        const char* name;
        const char* attributes;
    };
    const Case cases[] = {
        {"<TABLE BORDER=1 WIDTH=\"50%\">", TagKind::Start, "TABLE", "BORDER=1 WIDTH=\"50%\""},
        {"<td align=left nowrap>", TagKind::Start, "td", "align=left nowrap"},
        {"<img src='a b.gif' alt='x > y'>", TagKind::Start, "img", "src='a b.gif' alt='x > y'"},
        {"<A HREF=\"a.htm\" onMouseOver=\"go(1)\" data-x=\"\">", TagKind::Start, "A",
         "HREF=\"a.htm\" onMouseOver=\"go(1)\" data-x=\"\""},
        {"<Font\r\n  Size = +2\tcolor=\"#FF0000\">", TagKind::Start, "Font", "Size=+2 color=\"#FF0000\""},
        {"<BR/>", TagKind::Start, "BR", ""},
        {"<hr noshade />", TagKind::Start, "hr", "noshade"},
        {"</Table >", TagKind::End, "Table", ""},
        {"<!--- a <B>comment</B> --->", TagKind::Comment, "", ""},
        {"<!DOCTYPE html PUBLIC \"-//IETF//DTD HTML 2.0//EN\">", TagKind::Declaration, "DOCTYPE", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Tag> tag = ParseTag(c.text, 10);
        ASSERT_TRUE(tag.has_value());
        EXPECT_EQ(tag->kind, c.kind);
        EXPECT_EQ(tag->name, c.name);
        EXPECT_EQ(Attributes(*tag), c.attributes);
        EXPECT_EQ(tag->nStart, 10);
        EXPECT_EQ(tag->nEnd, 10 + static_cast<int>(std::string_view(c.text).size()));
    }
    EXPECT_TRUE(ParseTag("<BR/>")->bSelfClosing);
    EXPECT_EQ(ParseTag("<td align=left nowrap>")->Find("ALIGN")->value, "left");
    EXPECT_EQ(ParseTag("<td align=left nowrap>")->Element(), "TD");
    for (const char* notATag : {"< b>", "<>", "<3", "<A HREF=\"open", "<B", "<!-- open"})
        EXPECT_FALSE(ParseTag(notATag).has_value()) << notATag;
}

TEST(TagReaderTest, FindsTheTagAtAPosition) {
    struct Case {
        const char* marked;
        const char* tag; // the tag found, or nullptr for none
    };
    const Case cases[] = {
        {"text <B|>bold</B>", "<B>"},
        {"text |<B>bold</B>", "<B>"},
        {"text <B>|bold</B>", "<B>"},
        {"text <B>bo|ld</B>", nullptr},
        {"<IMG ALT=\"a > b\" SR|C=x.gif>", "<IMG ALT=\"a > b\" SRC=x.gif>"},
        {"<IMG ALT=\"1 < 2\" |SRC=x.gif>", "<IMG ALT=\"1 < 2\" SRC=x.gif>"},
        {"if a < b th|en", nullptr},
        {"<P>x</|P>", "</P>"},
        {"<!-- <B> | -->", nullptr},
        {"<!-- <B|> --> x </B>", "<!-- <B> -->"},
        {"<P><A TITLE=\"a<b|>c\" HREF=\"x.htm\">link</A>", "<A TITLE=\"a<b>c\" HREF=\"x.htm\">"},
        {"<A ALT='<i>' TITLE=\"<b>\" HR|EF=x>", "<A ALT='<i>' TITLE=\"<b>\" HREF=x>"},
        {"|", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        const Marked m(c.marked);
        const StringTagText text(m.text);
        const std::optional<Tag> tag = TagReader(text).TagAt(m.nPos);
        if (!c.tag) {
            EXPECT_FALSE(tag.has_value() && tag->IsElement());
            continue;
        }
        ASSERT_TRUE(tag.has_value());
        EXPECT_EQ(
            m.text.substr(static_cast<size_t>(tag->nStart), static_cast<size_t>(tag->nEnd - tag->nStart)),
            c.tag);
    }
}

// Each case: the text with the start tag asked about marked by "|" just before its '<', and what follows
// the element's extent ("" for the end of the text), or "open" when no end is found.
TEST(TagReaderTest, PairsStartAndEndTagsByHtmlRules) {
    struct Case {
        const char* marked;
        ElementEnd::How how;
        const char* after; // the text right after where the element ends
    };
    using How = ElementEnd::How;
    const Case cases[] = {
        {"|<B>bold <I>both</I></B> after", How::EndTag, " after"},
        {"|<b>bold</B> after", How::EndTag, " after"},
        {"|<BR> after", How::Void, " after"},
        {"|<IMG SRC=x.gif><P>", How::Void, "<P>"},
        {"|<P>one<P>two", How::Implied, "<P>two"},
        {"|<P>one<TABLE>", How::Implied, "<TABLE>"},
        {"<DIV>|<P>one</DIV> after", How::Implied, "</DIV> after"},
        {"|<P>one<B>x</B></P>.", How::EndTag, "."},
        {"<UL>|<LI>one<LI>two</UL>", How::Implied, "<LI>two</UL>"},
        {"<UL>|<LI>one <UL><LI>inner</UL> more</UL>", How::Implied, "</UL>"},
        {"|<UL><LI>one<LI>two</UL>.", How::EndTag, "."},
        {"<DL>|<DT>term<DD>item</DL>", How::Implied, "<DD>item</DL>"},
        {"<SELECT>|<OPTION>a<OPTION>b</SELECT>", How::Implied, "<OPTION>b</SELECT>"},
        {"<TR>|<TH>head<TD>data</TR>", How::Implied, "<TD>data</TR>"},
        {"<TR>|<TD><P>para<TD>next", How::Implied, "<TD>next"},
        {"<TABLE>|<TR><TD>a<TR><TD>b</TABLE>", How::Implied, "<TR><TD>b</TABLE>"},
        {"|<TABLE><TR><TD><TABLE><TR><TD>in</TD></TR></TABLE></TD></TR></TABLE>.", How::EndTag, "."},
        {"<TD>|<TABLE><TR><TD>in</TABLE>out</TD>", How::EndTag, "out</TD>"},
        {"<TR>|<TD>outer<TABLE><TR><TD>inner</TABLE></TD></TR>", How::EndTag, "</TR>"},
        {"<UL>|<LI>a<UL><LI>b</UL></LI></UL>", How::EndTag, "</UL>"},
        {"|<DIV>a <!-- </DIV> --> b</DIV>.", How::EndTag, "."},
        {"|<SCRIPT>if (a</b) x = '</DIV>';</SCRIPT>.", How::EndTag, "."},
        {"|<DIV>no end", How::Unknown, ""},
        {"|<DIV><B>x</DIV>.", How::EndTag, "."},
        {"|<B>x</I></B>.", How::EndTag, "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        const Marked m(c.marked);
        const StringTagText text(m.text);
        const TagReader reader(text);
        const std::optional<Tag> start = reader.TagAt(m.nPos);
        ASSERT_TRUE(start.has_value());
        const ElementEnd end = reader.EndOf(*start, text.Length());
        EXPECT_EQ(end.how, c.how);
        EXPECT_EQ(m.text.substr(static_cast<size_t>(end.nPosition)), c.after);
        // An end tag leads back to the start tag it closes.
        if (end.endTag) {
            const std::optional<Tag> back = reader.StartOf(*end.endTag, 0);
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(back->nStart, start->nStart);
        }
    }
}

// The innermost element around a range, and the one still open at a position, by the text of its start
// tag ("" for none).
TEST(TagReaderTest, FindsTheElementAroundAndTheOneStillOpen) {
    struct Case {
        const char* marked;
        const char* around;
        const char* open;
    };
    const Case cases[] = {
        {"<B>bo|ld</B>", "<B>", "<B>"},
        {"<B>bold</B>|", "", ""},
        {"<UL><LI>one<LI>t|wo</UL>", "<LI>", "<LI>"},
        {"<UL><LI>one</UL>|", "", ""},
        {"<P>a<H1>x</H1>|b", "", ""},
        {"<DIV><P>a<H1>x</H1>|b</DIV>", "<DIV>", "<DIV>"},
        {"<TABLE><TR><TD><TABLE><TR><TD>in</TD></TR></TABLE>|</TD></TR></TABLE>", "<TD>", "<TD>"},
        {"<TABLE><TR><TD>a<TD>b|", "<TD>", "<TD>"},
        {"<TABLE BORDER=1>\r\n<CAPTION>c</CAPTION>\r\n|", "<TABLE BORDER=1>", "<TABLE BORDER=1>"},
        {"<P>a <BR> b <IMG SRC=x> c|", "<P>", "<P>"},
        {"<DIV>x <!-- <B> --> |y</DIV>", "<DIV>", "<DIV>"},
        {"<B>a</B> <I>b|", "<I>", "<I>"},
        {"<I>a <B>b</B> c|</I>", "<I>", "<I>"},
        {"<TD ALIGN=le|ft>x</TD>", "<TD ALIGN=left>", ""},
        {"<P><A TITLE=\"a<b>c\" HREF=\"x.htm\">li|nk</A> more", "<A TITLE=\"a<b>c\" HREF=\"x.htm\">",
         "<A TITLE=\"a<b>c\" HREF=\"x.htm\">"},
        {"<DIV>a</FONT> b|</DIV>", "<DIV>", "<DIV>"},
        {"<DIV><FONT>a</FONT></FONT> b|", "<DIV>", "<DIV>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        const Marked m(c.marked);
        const StringTagText text(m.text);
        const TagReader reader(text);
        auto startText = [&](const std::optional<Element>& element) {
            if (!element)
                return std::string();
            const Tag& tag = element->startTag;
            return m.text.substr(static_cast<size_t>(tag.nStart), static_cast<size_t>(tag.nEnd - tag.nStart));
        };
        EXPECT_EQ(startText(reader.ElementAround(m.nPos, m.nPos, 0)), c.around);
        if (*c.open) {
            EXPECT_EQ(startText(reader.OpenElementAt(m.nPos, 0)), c.open);
        }
    }
}

TEST(TagReaderTest, TheElementAroundAWholeElementIsItsParent) {
    const std::string text = "<UL>\r\n<LI><B>one</B>\r\n</UL>";
    const StringTagText source(text);
    const TagReader reader(source);
    const int nBold = static_cast<int>(text.find("<B>"));
    const std::optional<Element> bold = reader.ElementAround(nBold + 4, nBold + 4, 0);
    ASSERT_TRUE(bold.has_value());
    EXPECT_EQ(bold->Extent(), nBold + 10);
    const std::optional<Element> item = reader.ElementAround(nBold, bold->Extent(), 0);
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->startTag.Element(), "LI");
    EXPECT_EQ(item->end.how, ElementEnd::How::Implied);
    const std::optional<Element> list = reader.ElementAround(item->startTag.nStart, item->Extent(), 0);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->startTag.Element(), "UL");
    EXPECT_FALSE(reader.ElementAround(0, static_cast<int>(text.size()), 0).has_value());
}

// The tag at the end of 100 MB is found by reading a few blocks near it, never the text before them.
TEST(TagReaderTest, TheScanForTheTagAtAPositionIsLocal) {
    const LongText text;
    const TagReader reader(text);
    const int nCell = LongText::kLength - static_cast<int>(LongText::kTail.size()) + 24;
    const std::optional<Tag> cell = reader.TagAt(nCell - 2);
    ASSERT_TRUE(cell.has_value());
    EXPECT_EQ(cell->name, "TD");
    ASSERT_TRUE(reader.EndOf(*cell, text.Length()).endTag.has_value());
    // In plain text no '<' is found, and the search back stops at the longest tag.
    EXPECT_FALSE(reader.TagAt(LongText::kLength / 2).has_value());
    EXPECT_LE(reader.BytesFetched(), kMaxTagLength + 4 * 4096);
}

// Text full of '<' that start no tag: each one tried reads forward for its '>', and all of them
// together read no more than the scan's budget.
TEST(TagReaderTest, TheScanForTheTagAtAPositionStaysInItsBudget) {
    std::string text;
    while (text.size() < 60000)
        text += "a<b ";
    const StringTagText source(text);
    const TagReader reader(source);
    EXPECT_FALSE(reader.TagAt(static_cast<int>(text.size())).has_value());
    EXPECT_LE(reader.BytesFetched(), kMaxTagLength + TagReader::kTagAtBudget + 4 * 4096);
}
