// The dialogs' field tables in both directions: a tag's attributes read into a dialog's members and
// written again give the same text, and what no field takes is handed back.
#include "ViewFixture.h"

#include "builders/BreaksDlg.h"
#include "builders/ExtensionImagesDlg.h"
#include "builders/FieldTable.h"
#include "builders/FormsDlg.h"
#include "builders/FramesDlg.h"
#include "builders/HeadElementsDlg.h"
#include "builders/HeadingsDlg.h"
#include "builders/ImageMapsDlg.h"
#include "builders/ImagesDlg.h"
#include "builders/LinksDlg.h"
#include "builders/ListsDlg.h"
#include "builders/MicrosoftTablesDlg.h"
#include "builders/MicrosoftTextDlg.h"
#include "builders/NetscapeListsDlg.h"
#include "builders/NetscapeTablesDlg.h"
#include "builders/NetscapeTextDlg.h"
#include "builders/StructureDlg.h"
#include "builders/Tables3Dlg.h"

#include <functional>
#include <optional>
#include <vector>

namespace {
// The attributes of a start tag with this attribute text, as the tag reader splits them.
std::vector<TagAttribute> ParseAttributes(const CString& text) {
    // The text must open with a space, as the table's texts do: " COMPACT" becomes "<X COMPACT>",
    // while without the space the first attribute would run into the tag name X.
    const std::optional<html::Tag> tag = html::ParseTag("<X" + text + ">");
    EXPECT_TRUE(tag.has_value()) << text;
    // EXPECT_TRUE above records a failure but does not leave the function, so a tag that did not
    // parse gives an empty list here instead of reading through an empty optional.
    return tag ? tag->attributes : std::vector<TagAttribute>();
}

// Reads the attributes into a new dialog, opened in the layout the reading asks for, and writes them.
template <class Dlg> CString RoundTrip(CVelmarkView& view, const CString& text, bool* pHtml3 = nullptr) {
    // A fresh dialog for each trip, so nothing read for one tag can show up in the text written
    // for another.
    Dlg dlg;
    const ReadResult result = ReadAttributes(dlg, ParseAttributes(text));
    // Checked apart from the text: an attribute that no field takes is reported here by name of
    // its cause, not only as a difference in the written string.
    EXPECT_TRUE(result.unread.empty());
    // The test is made at compile time because only dialogs derived from CExpandDialog are known
    // to have m_bExpanded; an ordinary if would not compile for the others. The flag has to be set
    // between reading and writing, since the dialog is written in the layout it then has.
    if constexpr (std::is_base_of_v<CExpandDialog, Dlg>)
        dlg.m_bExpanded = result.bHtml3;
    if (pHtml3)
        *pHtml3 = result.bHtml3;
    // Only the text of the written result is compared; whatever else WriteAttributes returns is
    // dropped.
    return WriteAttributes(view, dlg).text;
}

// An INPUT writes only what its type takes.
template <class Dlg> CString InputTrip(CVelmarkView& view, const CString& text, bool*) {
    // The third parameter has no name and is never written through, so the caller's flag keeps the
    // value it had. That is why the INPUT rows of the table expect false.
    Dlg dlg;
    EXPECT_TRUE(ReadAttributes(dlg, ParseAttributes(text)).unread.empty());
    // WriteAttributes asks the predicate about a control by its number. The dialog must be read
    // first, because TypeTakes is asked of the dialog as the tag filled it, its TYPE included.
    // Capturing by reference is enough, as the dialog outlives the call.
    return WriteAttributes(view, dlg, [&dlg](UINT nControl) { return dlg.TypeTakes(nControl); }).text;
}

// Supplies the view and the document that writing needs; both come from ViewTest, and this class
// adds only the document's path.
class FieldTableTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        // Set after the base set-up, so that the fixture is ready and its own set-up cannot
        // replace the path.
        doc.SetPathName("/web/docs/index.htm");
    }
};
} // namespace

// Runs each row's text through its dialog and expects the same characters back. The comparison is
// exact, so a row lists its attributes in the order the dialog writes them and with the writer's
// own quoting: DINGBAT="disc" is quoted, WRAP=vert is not. A row in another order would fail even
// if every value were read correctly.
TEST_F(FieldTableTest, AttributesReadBackAreWrittenAsTheyWere) {
    using Trip = std::function<CString(CVelmarkView&, const CString&, bool*)>;
    // One row of the table. RoundTrip and InputTrip share one signature so that either fits in
    // trip; RoundTrip's default argument is lost inside a std::function, so the loop passes all
    // three arguments.
    struct Case {
        // Only a label for failure messages; the dialog under test is chosen by the template
        // argument in trip.
        const char* pszDialog;
        Trip trip;
        CString text;
        // What the reading should report about the layout. It depends on the attributes as well as
        // the dialog: UL with DINGBAT and others gives true, UL with COMPACT alone gives false.
        bool bHtml3;
    };
    // Several rows pin down spelling that must survive the trip. WIDTH=50% keeps its percent sign
    // beside a plain WIDTH=300, "#00ff00" keeps its lower-case digits, and RANGE writes CLASS with
    // a space before the equals sign, which the reader must also accept. Rows named "collapsed"
    // use the same dialog as the row before them but with fewer attributes, to reach the other
    // layout.
    const Case cases[] = {
        {"UL", RoundTrip<CUnorderedListDlg>,
         " COMPACT SRC=\"http://example.org/b.gif\" DINGBAT=\"disc\" WRAP=vert PLAIN CLEAR=\"20 en\"", true},
        {"UL collapsed", RoundTrip<CUnorderedListDlg>, " COMPACT", false},
        {"OL", RoundTrip<COrderedListDlg>, " COMPACT CONTINUE SEQNUM=3 CLEAR=all", true},
        {"LI", RoundTrip<CListItemDlg>,
         " SRC=\"http://example.org/b.gif\" DINGBAT=\"disc\" SKIP=2 CLEAR=left", true},
        {"DL", RoundTrip<CDefinitionListDlg>, " COMPACT CLEAR=right", true},
        {"DIR", RoundTrip<CDirMenuDlg>, " COMPACT", false},
        {"H1", RoundTrip<CHeadingDlg>,
         " ALIGN=center CLEAR=all DINGBAT=\"folder\" SRC=\"http://example.org/h.gif\" NOWRAP SKIP=2 SEQNUM=7",
         true},
        {"P", RoundTrip<CParagraphDlg>, " CLEAR=\"10 en\" ALIGN=left NOWRAP", true},
        {"PRE", RoundTrip<CPreformattedDlg>, " WIDTH=40", false},
        {"Netscape BODY", RoundTrip<CBodyNetscapeDlg>,
         " BACKGROUND=\"http://example.org/p.gif\" BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" VLINK=\"#123456\"",
         false},
        {"Netscape HR", RoundTrip<CHorizontalRuleNetscapeDlg>, " ALIGN=left WIDTH=50% SIZE=3 NOSHADE", false},
        {"Netscape HR pixels", RoundTrip<CHorizontalRuleNetscapeDlg>, " WIDTH=300", false},
        {"Netscape FONT", RoundTrip<CFontNetscapeDlg>, " SIZE=\"+2\" COLOR=\"#00FF00\"", false},
        {"Netscape FONT absolute", RoundTrip<CFontNetscapeDlg>, " SIZE=5", false},
        // Two attributes of one name, each read into its own field; a lone number type is not a bullet.
        {"Netscape LI", RoundTrip<CListItemNetscapeDlg>, " TYPE=square TYPE=A VALUE=4", false},
        {"Netscape LI number", RoundTrip<CListItemNetscapeDlg>, " TYPE=i", false},
        {"Netscape OL", RoundTrip<COrderedListNetscapeDlg>, " TYPE=I START=5 COMPACT", false},
        {"TABLE", RoundTrip<CTableDlg>,
         " ALIGN=center WIDTH=90 UNITS=en CLEAR=left NOFLOW NOWRAP BORDER DP=\",\" COLSPEC=\"C10\"", false},
        {"TD", RoundTrip<CTableCellDlg>,
         " ALIGN=left VALIGN=top NOWRAP DP=\".\" ROWSPAN=2 COLSPAN=4 AXIS=\"x\"", false},
        {"Netscape TABLE", RoundTrip<CTableNetscapeDlg>, " WIDTH=75% BORDER=1 CELLSPACING=2 CELLPADDING=3",
         false},
        {"Netscape TD", RoundTrip<CTableCellNetscapeDlg>,
         " WIDTH=40 ALIGN=right VALIGN=middle NOWRAP ROWSPAN=2", false},
        // Every colour by digits before every colour by name.
        {"Microsoft BODY", RoundTrip<CBodyMicrosoftDlg>,
         " BACKGROUND=\"http://example.org/w.gif\" BGPROPERTIES=FIXED BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\""
         " TEXT=\"Black\" ALINK=\"Red\" TOPMARGIN=4",
         false},
        {"Microsoft FONT", RoundTrip<CFontMicrosoftDlg>, " SIZE=\"-1\" COLOR=\"Navy\" FACE=\"Arial,Verdana\"",
         false},
        {"BGSOUND", RoundTrip<CBackgroundSoundDlg>, " SRC=\"http://example.org/s.wav\" LOOP=infinite", false},
        {"MARQUEE", RoundTrip<CMarqueeDlg>,
         " ALIGN=top HEIGHT=20% WIDTH=300 HSPACE=2 VSPACE=3 LOOP=5 BEHAVIOR=slide DIRECTION=left "
         "SCROLLAMOUNT=4"
         " SCROLLDELAY=90 BGCOLOR=\"#C0C0C0\"",
         false},
        {"TAB", RoundTrip<CTabDlg>, " ID=t1 INDENT=4 TO=t0 ALIGN=right DP=\",\"", false},
        {"SPOT", RoundTrip<CSpotDlg>, " ID=\"here\"", false},
        {"HR", RoundTrip<CHorizontalRuleDlg>, " SRC=\"http://example.org/r.gif\" CLEAR=all", true},
        {"A", RoundTrip<CHypertextLinkDlg>,
         " HREF=\"http://example.org/\" NAME=\"n\" TITLE=\"t\" REL=next REV=prev SHAPE=\"circle 1,2,3\"",
         true},
        {"Netscape A", RoundTrip<CHypertextLinkNetscapeDlg>, " HREF=\"http://example.org/\" TARGET=\"_top\"",
         false},
        {"META", RoundTrip<CMetaDlg>, " CONTENT=\"5\" HTTP-EQUIV=\"Refresh\" NAME=\"n\"", false},
        {"RANGE", RoundTrip<CRangeDlg>, " FROM=\"a\" TO=\"b\" CLASS =\"c\"", false},
        {"Netscape BASE", RoundTrip<CBaseNetscapeDlg>, " HREF=\"http://example.org/\" TARGET=\"main\"",
         false},
        {"ID CLASS LANG", RoundTrip<CIdClassLangDlg>, " ID=\"i\" CLASS=\"c\" LANG=en", false},
        {"IMG", RoundTrip<CImageDlg>,
         " SRC=\"http://example.org/i.gif\" ALIGN=top ALT=\"a\" ISMAP WIDTH=10 HEIGHT=20 UNITS=en", true},
        {"IMG collapsed", RoundTrip<CImageDlg>, " SRC=\"http://example.org/i.gif\" ALT=\"a\"", false},
        {"FIG", RoundTrip<CFigureDlg>,
         " SRC=\"http://example.org/f.gif\" ALIGN=left WIDTH=5 CLEAR=all NOFLOW "
         "IMAGEMAP=\"http://example.org/m\"",
         false},
        {"OVERLAY", RoundTrip<CFigureOverlayDlg>, " SRC=\"http://example.org/o.gif\" X=1 Y=2 UNITS=pixels",
         false},
        {"Netscape IMG", RoundTrip<CImageNetscapeDlg>,
         " SRC=\"http://example.org/i.gif\" ALIGN=left BORDER=0 VSPACE=1 HSPACE=2 "
         "USEMAP=\"http://example.org/m\"",
         false},
        {"Microsoft IMG", RoundTrip<CImageMicrosoftDlg>,
         " SRC=\"http://example.org/i.gif\" WIDTH=3 VSPACE=1 BORDER=x DYNSRC=\"http://example.org/v.avi\""
         " START=fileopen CONTROLS LOOP=2",
         false},
        {"MAP", RoundTrip<CMapDlg>, " NAME=\"m\"", false},
        {"Netscape AREA", RoundTrip<CAreaNetscapeDlg>,
         " COORDS=\"1,2,30,40\" HREF=\"http://example.org/\" NOHREF TARGET=\"t\"", false},
        {"Microsoft AREA", RoundTrip<CAreaMicrosoftDlg>, " SHAPE=\"circle\" COORDS=\"5,5,3\" NOHREF", false},
        {"FRAMESET", RoundTrip<CFramesetDlg>, " ROWS=\"20%,*\" COLS=\"100,2*\"", false},
        {"FRAME", RoundTrip<CFrameDlg>,
         " SRC=\"http://example.org/f.htm\" NAME=\"f\" MARGINWIDTH=1 MARGINHEIGHT=2 SCROLLING=\"no\" "
         "NORESIZE",
         false},
        {"FORM", RoundTrip<CFormDlg>,
         " METHOD=GET ACTION=\"http://example.org/q\" ENCTYPE=\"text/plain\" SCRIPT=\"http://example.org/s\"",
         true},
        {"Netscape FORM", RoundTrip<CFormNetscapeDlg>,
         " METHOD=POST ACTION=\"http://example.org/q\" TARGET=\"t\"", false},
        {"INPUT", InputTrip<CInputDlg>, " NAME=\"q\" TYPE=text VALUE=\"v\" SIZE=10 MAXLENGTH=20", false},
        {"INPUT image", InputTrip<CInputDlg>,
         " NAME=\"q\" TYPE=image SRC=\"http://example.org/b.gif\" ALIGN=top", false},
        {"HTML 3 INPUT", InputTrip<CInputHtml3Dlg>,
         " NAME=\"r\" TYPE=range VALUE=\"5\" MIN=1 MAX=9 ERROR=\"e\" DISABLED", false},
        {"HTML 3 INPUT file", InputTrip<CInputHtml3Dlg>, " NAME=\"f\" TYPE=file ACCEPT=\"\"", false},
        {"SELECT", RoundTrip<CSelectDlg>,
         " NAME=\"s\" MULTIPLE SIZE=3 SRC=\"http://example.org/s.gif\" ALIGN=left WIDTH=1 HEIGHT=2 UNITS=en"
         " ERROR=\"e\" DISABLED",
         true},
        {"OPTION", RoundTrip<COptionDlg>, " VALUE=\"v\" SELECTED", false},
        {"TEXTAREA", RoundTrip<CTextAreaDlg>, " NAME=\"t\" ROWS=4 COLS=40 ALIGN=top DISABLED", true},
        // A colour by its digits or by its name.
        {"Microsoft TABLE", RoundTrip<CTableMicrosoftDlg>,
         " ALIGN=left VALIGN=top WIDTH=80 CLEAR=\"2 en\" NOFLOW NOWRAP DP=\",\" COLSPEC=\"L20\" BORDER=2"
         " BGCOLOR=\"#FF0000\" BORDERCOLOR=\"Blue\" BORDERCOLORLIGHT=\"#00ff00\" BORDERCOLORDARK=\"Black\"",
         false},
        {"Microsoft TR", RoundTrip<CTableRowMicrosoftDlg>, " ALIGN=right DP=\".\" NOWRAP BGCOLOR=\"Aqua\"",
         false},
        {"Microsoft TD", RoundTrip<CTableCellMicrosoftDlg>,
         " VALIGN=bottom NOWRAP ROWSPAN=2 COLSPAN=3 AXIS=\"a\" AXES=\"b\" BORDER=1 "
         "BORDERCOLORDARK=\"#000000\"",
         false},
    };
    for (const Case& c : cases) {
        // Every row fails on the same two lines below, so the label is what tells which dialog was
        // at fault.
        SCOPED_TRACE(c.pszDialog);
        // Starts at false in each round, because InputTrip leaves it untouched; declared outside
        // the loop it would carry over the previous row's answer.
        bool bHtml3 = false;
        // Must run before the next check, since the trip is what fills bHtml3. Both checks are
        // EXPECT, so one bad row does not hide the rows after it.
        EXPECT_EQ(c.trip(*view, c.text, &bHtml3), c.text);
        EXPECT_EQ(bHtml3, c.bHtml3);
    }
}

// The round trips start from new dialogs and cannot show that reading clears old values. This test
// reads into a dialog that already holds some, then looks at the members themselves and at the
// attributes left over.
TEST_F(FieldTableTest, ReadingSetsEveryFieldAndHandsBackTheRest) {
    CUnorderedListDlg dlg;
    // These three members get values the tag does not give them: COMPACT and WRAP are absent from
    // it, and CLEAR is present with another value. A reading that touched only the attributes it
    // found would leave the first two standing.
    dlg.m_bCompact = TRUE;
    dlg.m_strWrap = "horiz";
    dlg.m_nClear = 1;
    // Names in any case; the order of the tag is not the order of the fields.
    const std::vector<TagAttribute> attributes =
        ParseAttributes(" TYPE=disc clear=\"20 pixels\" Dingbat=\"folder\" ID=\"x\" plain");
    const ReadResult result = ReadAttributes(dlg, attributes);

    EXPECT_FALSE(dlg.m_bCompact); // absent: clear
    EXPECT_EQ(dlg.m_strWrap, "");
    // An attribute without a value, and in lower case, still ticks its field.
    EXPECT_TRUE(dlg.m_bPlain);
    EXPECT_EQ(dlg.m_strDingbat, "folder");
    // One attribute fills three members: "20 pixels" is split at the space into the amount "20"
    // and the units "pixels", and the choice becomes 3, replacing the 1 set above.
    EXPECT_EQ(dlg.m_nClear, 3);
    EXPECT_EQ(dlg.m_strClearBy, "20");
    EXPECT_EQ(dlg.m_strClearUnits, "pixels");
    EXPECT_TRUE(result.bHtml3);
    // An ASSERT, because the next two lines index the list and must not run if it is shorter.
    ASSERT_EQ(result.unread.size(), 2u);
    // The leftovers keep the order of the tag, TYPE before ID, although attributes that fields
    // took stood between them.
    EXPECT_EQ(result.unread[0].name, "TYPE");
    // The value is handed back without the quotes it had in the tag.
    EXPECT_EQ(result.unread[1].value, "x");
}
