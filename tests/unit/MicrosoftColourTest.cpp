// The colour rows of the Microsoft dialogs, all nineteen: each row's Select button opens the picker on
// its own hex edit and writes the choice there, its list holds the colour names, and a row given both
// ways is refused with the focus on its hex edit. The numbers stand twice (the row fragment's
// numberings and ids/MicrosoftColour.h); a row wired to another's edit shows here. And the preview
// boxes of the colour rows, Netscape and Microsoft, showing the colour a row holds.
#include "DialogTestSupport.h"

#include "builders/MicrosoftTablesDlg.h"
#include "builders/MicrosoftTextDlg.h"
#include "builders/NetscapeTextDlg.h"
#include "dialogs/Colour.h"

#include <functional>
#include <memory>

namespace {
class MicrosoftColourTest : public DialogTest {};

// Gives a function that makes the dialog, not the dialog itself, so a case table creates none and
// each pass of the loop gets a fresh one with empty state from earlier cases left behind.
template <class Dlg> std::function<std::unique_ptr<CDialog>()> Make() {
    return [] { return std::make_unique<Dlg>(); };
}
} // namespace

TEST_F(MicrosoftColourTest, EachRowPicksIntoItsOwnEditAndRefusesTwoColours) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CDialog>()> make;
        MicrosoftColourIds row;
    };
    const Case cases[] = {
        {"body background", Make<CBodyMicrosoftDlg>(), IDC_COLOUR::BODY_BACKGROUND},
        {"body text", Make<CBodyMicrosoftDlg>(), IDC_COLOUR::BODY_TEXT},
        {"body link", Make<CBodyMicrosoftDlg>(), IDC_COLOUR::BODY_LINK},
        {"body visited link", Make<CBodyMicrosoftDlg>(), IDC_COLOUR::BODY_VISITED_LINK},
        {"body active link", Make<CBodyMicrosoftDlg>(), IDC_COLOUR::BODY_ACTIVE_LINK},
        {"font", Make<CFontMicrosoftDlg>(), IDC_COLOUR::SINGLE},
        {"marquee", Make<CMarqueeDlg>(), IDC_COLOUR::SINGLE},
        {"table background", Make<CTableMicrosoftDlg>(), IDC_COLOUR::TABLE_BACKGROUND},
        {"table border", Make<CTableMicrosoftDlg>(), IDC_COLOUR::TABLE_BORDER},
        {"table light", Make<CTableMicrosoftDlg>(), IDC_COLOUR::TABLE_LIGHT},
        {"table dark", Make<CTableMicrosoftDlg>(), IDC_COLOUR::TABLE_DARK},
        {"row background", Make<CTableRowMicrosoftDlg>(), IDC_COLOUR::TABLE_BACKGROUND},
        {"row border", Make<CTableRowMicrosoftDlg>(), IDC_COLOUR::TABLE_BORDER},
        {"row light", Make<CTableRowMicrosoftDlg>(), IDC_COLOUR::TABLE_LIGHT},
        {"row dark", Make<CTableRowMicrosoftDlg>(), IDC_COLOUR::TABLE_DARK},
        {"cell background", Make<CTableCellMicrosoftDlg>(), IDC_COLOUR::TABLE_BACKGROUND},
        {"cell border", Make<CTableCellMicrosoftDlg>(), IDC_COLOUR::TABLE_BORDER},
        {"cell light", Make<CTableCellMicrosoftDlg>(), IDC_COLOUR::TABLE_LIGHT},
        {"cell dark", Make<CTableCellMicrosoftDlg>(), IDC_COLOUR::TABLE_DARK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        op.messages.clear();
        // The picker's answer differs from the 102030 typed below, so the colour offered to the
        // picker and the colour it returns can't be mistaken for each other.
        op.chosenColour = QColor(0xAB, 0xCD, 0xEF);
        const auto pDlg = c.make();
        op.script = [&](CDialog& d) {
            // The edit is filled before Select is pressed because the picker must open on the
            // colour the row already holds: 102030 has to arrive as red 0x10, green 0x20, blue
            // 0x30.
            SetText(d, c.row.nHexID, "102030");
            ASSERT_TRUE(d.ClickButton(c.row.nSelectID));
            EXPECT_EQ(op.colourOffered, QColor(0x10, 0x20, 0x30));
            EXPECT_EQ(Text(d, c.row.nHexID), "ABCDEF");
            EXPECT_EQ(d.GetDlgItem(c.row.nNameID)->GetCount(), static_cast<int>(g_colourNames.size()));
            // The hex edit still holds ABCDEF from the picker, so choosing a name gives the row
            // its second colour and OK has to refuse.
            ASSERT_TRUE(d.ChooseItem(c.row.nNameID, "Aqua"));
            d.ClickButton(IDOK);
            EXPECT_FALSE(d.IsEnded());
            EXPECT_EQ(d.GetFocusID(), c.row.nHexID);
        };
        pDlg->DoModal();
        // Stops the case here if there is no message, since the next check reads the first one; a
        // second message would fail too.
        ASSERT_EQ(op.messages.size(), 1u);
        EXPECT_EQ(op.messages[0].text,
                  "Please clear either the hex value control or the colour list control.  "
                  "You cannot specify two colours at once!");
    }
}

TEST_F(MicrosoftColourTest, PreviewBoxesShowTheColourTheRowHolds) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CDialog>()> make;
        // nNameID is 0 for a row tested without a name list, and the steps that choose a name are
        // then skipped.
        UINT nHexID, nNameID, nSelectID, nBoxID;
    };
    const Case cases[] = {
        {"Netscape body background", Make<CBodyNetscapeDlg>(), 1042, 0, 1038, 1045},
        {"Netscape body active link", Make<CBodyNetscapeDlg>(), 1026, 0, 1041, 1030},
        {"Netscape font", Make<CFontNetscapeDlg>(), 1188, 0, 1187, 1046},
        {"Microsoft body text", Make<CBodyMicrosoftDlg>(), 1043, 1160, 1039, 1046},
        {"marquee, whose digits are plain text", Make<CMarqueeDlg>(), 1188, 1196, 1187, 1046},
        {"table dark", Make<CTableMicrosoftDlg>(), 1049, 1192, 1041, 1048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        op.chosenColour = QColor(0xAB, 0xCD, 0xEF);
        const auto pDlg = c.make();
        op.script = [&](CDialog& d) {
            QWidget* pBox = d.GetDlgItem(c.nBoxID)->GetWidget();
            // Read before any text is set, so it is the box's look with no colour held; the later
            // checks compare against it instead of a fixed colour, which could differ with the
            // style.
            const QColor none = pBox->palette().color(QPalette::Disabled, QPalette::Base);
            // Reads the palette anew at each call, as the colour changes with every step of the
            // script.
            const auto shown = [&] { return pBox->palette().color(QPalette::Disabled, QPalette::Base); };
            SetText(d, c.nHexID, "ff8000"); // as typed, either case
            EXPECT_EQ(shown(), QColor(0xFF, 0x80, 0x00));
            SetText(d, c.nHexID, "ff80"); // not a colour yet: the box's own look
            EXPECT_EQ(shown(), none);
            ASSERT_TRUE(d.ClickButton(c.nSelectID));
            EXPECT_EQ(shown(), QColor(0xAB, 0xCD, 0xEF)) << "picked";
            if (c.nNameID != 0) {
                // The hex edit is emptied first so that the name is the row's only colour;
                // otherwise the picked ABCDEF would still stand beside it.
                SetText(d, c.nHexID, "");
                ASSERT_TRUE(d.ChooseItem(c.nNameID, "Teal"));
                EXPECT_EQ(shown(), QColor(0x00, 0x80, 0x80)) << "named";
                ASSERT_TRUE(d.ChooseItem(c.nNameID, ""));
                EXPECT_EQ(shown(), none);
            }
            d.EndDialog(IDCANCEL);
        };
        pDlg->DoModal();
    }
}
