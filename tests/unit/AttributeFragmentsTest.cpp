// The CLEAR attribute and the heading attribute set.
#include "ViewFixture.h"

#include "builders/HeadingsDlg.h"
#include "platform/Profile.h"

namespace {
// The heading's attribute set, written from its field table in the HTML 3 layout, its link targets
// recorded.
CString BlockAttributes(CVelmarkView& view, CString strAlign, CString strClearBy, CString strDingbat,
                        BOOL bNoWrap, int nClear, CString strSrc, CString strClearUnits, CString strSkip,
                        CString strSeqNum) {
    CHeadingDlg dlg;
    dlg.m_bExpanded = TRUE;
    dlg.m_strAlign = strAlign;
    dlg.m_strClearBy = strClearBy;
    dlg.m_strDingbat = strDingbat;
    dlg.m_bNoWrap = bNoWrap;
    dlg.m_nClear = nClear;
    dlg.m_strSrc = strSrc;
    dlg.m_strClearUnits = strClearUnits;
    dlg.m_strSkip = strSkip;
    dlg.m_strSeqNum = strSeqNum;
    // Recorded as the command records them once the tag is built.
    const LinkedText written = WriteAttributes(view, dlg);
    RecordLinks(written.links);
    return written.text;
}
} // namespace

TEST_F(ViewTest, ClearAttribute) {
    struct Case {
        int nClear;
        CString by, units, result;
    };
    const Case cases[] = {
        {-1, "20", "pixels", ""},           // no button selected
        {0, "20", "pixels", " CLEAR=left"}, // amount and unit ignored
        {1, "", "", " CLEAR=right"},
        {2, "5", "en", " CLEAR=all"},
        {3, "20", "pixels", " CLEAR=\"20 pixels\""},
        {3, "20", "", ""},               // By: without a unit gives nothing
        {3, "", "en", " CLEAR=\" en\""}, // the amount is used as it is, also empty
        {4, "20", "pixels", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nClear);
        EXPECT_EQ(view->BuildClearAttribute(c.nClear, c.by, c.units), c.result);
    }
}

TEST_F(ViewTest, BlockAttributes) {
    WriteProfileInt("Editing", "Unix Slashes", 1);
    doc.SetPathName("/tmp/web/docs/index.htm");

    EXPECT_EQ(BlockAttributes(*view, "", "", "", FALSE, -1, "", "", "", ""), "");
    EXPECT_EQ(BlockAttributes(*view, "center", "", "folder", FALSE, 2, "", "", "", "3"),
              " ALIGN=center CLEAR=all DINGBAT=\"folder\" SEQNUM=3");
    // Only the image source is a link target: made relative and recorded; the rest stays as typed.
    EXPECT_EQ(BlockAttributes(*view, "left", "10", "a\\b", TRUE, 3, "/tmp/web/img/h.gif", "en", "2", "7"),
              " ALIGN=left CLEAR=\"10 en\" DINGBAT=\"a\\b\" SRC=\"../img/h.gif\" NOWRAP SKIP=2 SEQNUM=7");
    EXPECT_EQ(GetProfileString("URLs", "0"), "/tmp/web/img/h.gif");
}
