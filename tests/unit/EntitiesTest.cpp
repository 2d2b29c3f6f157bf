// Convert to and from Entities: the text between tags changes, the markup never does, and the two are
// each other's reverse; in the editor each is one undo step on the selection or the whole text.
#include "ViewFixture.h"

#include "editor/Entities.h"
#include "resources/resource.h"

TEST(EntitiesTest, TextBetweenTagsChangesAndMarkupStays) {
    const struct {
        QString text, entities;
    } cases[] = {
        {u"caf\u00e9 \u20ac 5 < 6 & \"q\""_qs, "caf&eacute; &euro; 5 &lt; 6 &amp; &quot;q&quot;"},
        {u"<A HREF=\"caf\u00e9.html\" TITLE='a > b'>\u00e9</A>"_qs,
         u"<A HREF=\"caf\u00e9.html\" TITLE='a > b'>&eacute;</A>"_qs},
        {u"<!-- \u00e9 < --><P>\u2603 \U0001F600"_qs, u"<!-- \u00e9 < --><P>&#9731; &#128512;"_qs},
        {u"<SCRIPT>if (a < b && c) x = \"\u00e9\";</SCRIPT>\u00e9"_qs,
         u"<SCRIPT>if (a < b && c) x = \"\u00e9\";</SCRIPT>&eacute;"_qs},
        {"already &amp; &#233; &eacute; but & alone", "already &amp; &#233; &eacute; but &amp; alone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ToEntities(c.text), c.entities);
        EXPECT_EQ(ToEntities(c.entities), c.entities) << "twice changes nothing more";
    }
    EXPECT_EQ(FromEntities("caf&eacute; &#8364; &#x20AC; 5 &lt; 6 &amp; 7 <A TITLE=\"&eacute;\">"),
              u"caf\u00e9 \u20ac \u20ac 5 < 6 & 7 <A TITLE=\"&eacute;\">"_qs);
    // Text that shows markup or a reference stays text: decoding would make a tag or a reference of it.
    EXPECT_EQ(FromEntities("&lt;b&gt;bold&lt;/b&gt; &amp;copy; &amp;#233; &lt; 5"),
              "&lt;b>bold&lt;/b> &amp;copy; &amp;#233; < 5");
    // Unknown names and numbers that are no character stay as written.
    EXPECT_EQ(FromEntities("&nosuch; &#0; &#xD800; &#1114112; & ;"), "&nosuch; &#0; &#xD800; &#1114112; & ;");
}

TEST(EntitiesTest, RoundTripGivesTheTextBack) {
    const QString text =
        u"<P>Gr\u00fc\u00dfe, \u00a9 2026 \u2014 \u201cquoted\u201d <I>\u03b1 < \u03b2</I>"_qs;
    EXPECT_EQ(FromEntities(ToEntities(text)), text);
}

class EntitiesViewTest : public ViewTest {};

TEST_F(EntitiesViewTest, SelectionOrWholeTextAsOneUndoStep) {
    Load("<P>caf\xC3\xA9</P>\n<P>na\xC3\xAFve</P>\n");
    view->SetSel(0, 13);
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_TO_ENTITIES));
    EXPECT_EQ(Text(), "<P>caf&eacute;</P>\n<P>na\xC3\xAFve</P>\n");
    EXPECT_EQ(Sel(), std::make_pair(0, 19));
    view->SetSel(0, 0);
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_TO_ENTITIES));
    EXPECT_EQ(Text(), "<P>caf&eacute;</P>\n<P>na&iuml;ve</P>\n");
    view->Undo();
    EXPECT_EQ(Text(), "<P>caf&eacute;</P>\n<P>na\xC3\xAFve</P>\n");
    view->SetSel(0, 0);
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_FROM_ENTITIES));
    EXPECT_EQ(Text(), "<P>caf\xC3\xA9</P>\n<P>na\xC3\xAFve</P>\n");
}

TEST_F(EntitiesViewTest, ASelectionThatBeginsInsideATagLeavesTheTag) {
    Load("<p title=\"caf\xC3\xA9\">caf\xC3\xA9 &lt;b</p>");
    view->SetSel(9, 26); // from inside the title's value to the middle of "&lt;"
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_TO_ENTITIES));
    EXPECT_EQ(Text(), "<p title=\"caf\xC3\xA9\">caf&eacute; &lt;b</p>");
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_FROM_ENTITIES));
    EXPECT_EQ(Text(), "<p title=\"caf\xC3\xA9\">caf\xC3\xA9 &lt;b</p>");
}

TEST_F(EntitiesViewTest, ASingleByteDocumentKeepsItsCodePage) {
    // Windows-1252: 0xE9 is é; the snowman has no byte there and stays a reference.
    Load("<P>caf\xE9 &#9731; &eacute;</P>");
    view->SetSel(0, 0);
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_FROM_ENTITIES));
    EXPECT_EQ(Text(), "<P>caf\xE9 &#9731; \xE9</P>");
    ASSERT_TRUE(view->OnCmdMsg(ID_EDIT_TO_ENTITIES));
    EXPECT_EQ(Text(), "<P>caf&eacute; &#9731; &eacute;</P>");
}
