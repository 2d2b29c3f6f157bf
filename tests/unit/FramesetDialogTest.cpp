// Add Row and Add Col append to the end of their edit wherever the user left the caret or a selection
// in it, which a scripted run, setting whole texts, cannot arrange.
#include "DialogTestSupport.h"

#include "builders/FramesDlg.h"
#include "resources/ids/Frames.h"

namespace {
class FramesetDialogTest : public DialogTest {};
} // namespace

TEST_F(FramesetDialogTest, AddRowAndColAppendAtTheEndWhateverIsSelected) {
    struct Case {
        UINT nEdit, nButton;
        const char* typed;
        int nStart, nEnd; // the caret or selection in the edit before the button is pressed
        const char* result;
    };
    using namespace IDD_FRAMESET;
    const Case cases[] = {
        {IDC_ROWS, IDC_ADD_ROW, "", 0, 0, "25%"},
        {IDC_ROWS, IDC_ADD_ROW, "10,20", 0, 0, "10,20,25%"},
        {IDC_COLS, IDC_ADD_COL, "10,20", 1, 4, "10,20,25%"},
        {IDC_COLS, IDC_ADD_COL, "é,*", 1, 1, "é,*,25%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CFramesetDlg dlg;
        op.script = [&](CDialog& d) {
            if (d.GetTemplateID() == IDD_FRAME_SIZE::ID) {
                SetText(d, IDD_FRAME_SIZE::IDC_VALUE, "25");
                d.GetDlgItem(IDD_FRAME_SIZE::IDC_PERCENTAGE)->SetCheck(1);
                d.ClickButton(IDOK);
                return;
            }
            SetText(d, c.nEdit, c.typed);
            d.GetDlgItem(c.nEdit)->SetSel(c.nStart, c.nEnd);
            d.ClickButton(c.nButton);
            d.ClickButton(IDOK);
        };
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(c.nEdit == IDC_ROWS ? dlg.m_strRows : dlg.m_strCols, c.result);
        EXPECT_EQ(c.nEdit == IDC_ROWS ? dlg.m_strCols : dlg.m_strRows, "");
    }
}
