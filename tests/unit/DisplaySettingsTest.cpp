// Display settings: the font as the profile keeps it and its QFont, the tab-stop dialog, word wrap,
// and a choice made in one document window reaching another when that one is activated.
#include "DialogTestSupport.h"
#include "ScopedProfile.h"

#include "app/MainFrame.h"
#include "app/VelmarkApp.h"
#include "editor/DisplaySettings.h"
#include "editor/VelmarkView.h"
#include "platform/Document.h"
#include "platform/MDIChildWnd.h"
#include "platform/Profile.h"
#include "resources/ids/Shell.h"
#include "resources/resource.h"

#include <QFile>
#include <QFontInfo>
#include <QSettings>

namespace {
using namespace IDD_TABSTOPS;

// Answers the font picker with a given font (none: cancelled) and File New with the first type.
class FontOperator : public TestOperator {
public:
    bool ChooseFont(QFont& font) override {
        // Recorded before the answer is decided, so a test can see which font was offered even
        // when the picker is cancelled.
        offered = font;
        if (!chosen)
            return false;
        font = *chosen;
        return true;
    }
    bool ChooseFromList(const QString&, const QStringList&, int& index) override {
        index = 0;
        return true;
    }
    std::optional<QFont> chosen;
    QFont offered;
};

// Gives each test a temporary profile and a FontOperator; the application is created only by tests
// that call StartApp. The profile is declared first, so it is destroyed last, after everything
// that may use it.
class DisplaySettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tempProfile.IsValid());
        SetOperator(&op);
    }
    void TearDown() override {
        // The application goes first, while the operator is still installed, so that anything it
        // asks while closing still finds op alive.
        app.reset();
        SetOperator(nullptr);
    }
    // The keys of a profile section that exist, as the file has them.
    static QStringList Keys(const QString& section) {
        QSettings settings(profile::path(), QSettings::IniFormat);
        settings.beginGroup(section);
        return settings.childKeys();
    }
    static QFont Font(const char* family, double points, QFont::Weight weight = QFont::Normal,
                      bool bItalic = false) {
        QFont font(family);
        font.setPointSizeF(points);
        font.setWeight(weight);
        font.setItalic(bItalic);
        return font;
    }
    // Opens a document through the real File New command; FontOperator answers a question about
    // the type with the first entry, and the cast relies on that type having a CVelmarkView. The
    // check is an EXPECT because ASSERT cannot be used in a function that returns a value.
    CVelmarkView* NewDocumentView() {
        EXPECT_TRUE(app->GetMainFrame()->Commands().RunCommand(ID_FILE_NEW));
        return static_cast<CVelmarkView*>(app->GetMainFrame()->MDIGetActive()->GetView());
    }
    void StartApp() {
        app = std::make_unique<CVelmarkApp>();
        // The profile path goes in as an argument so that the application works on the same
        // temporary file that the tests read.
        ASSERT_TRUE(app->InitInstance({"--profile", profile::path()}));
    }

    ScopedProfile tempProfile;
    FontOperator op;
    std::unique_ptr<CVelmarkApp> app;
};
} // namespace

TEST(DisplayFontTest, DescriptionsMapToFontsAndBack) {
    struct Case {
        LOGFONT lf;
        double points;
        QFont::Weight weight;
        bool bItalic, bUnderline, bFixed;
    };
    // A negative height is the character height in pixels at 96 dpi, so points are three quarters
    // of it: 16 gives 12, 20 gives 15 and 13 gives 9.75. The fifth value, 1 in the last case, has
    // no field of its own in Case; only the round trip at the end of the loop checks it.
    const Case cases[] = {
        {{-16, FW_NORMAL, 0, 0, 0, FIXED_PITCH | FF_MODERN, "DejaVu Sans Mono"},
         12,
         QFont::Normal,
         false,
         false,
         true},
        {{-20, FW_BOLD, 1, 1, 0, VARIABLE_PITCH | FF_SWISS, "DejaVu Sans"},
         15,
         QFont::Bold,
         true,
         true,
         false},
        {{-13, 300, 0, 0, 1, VARIABLE_PITCH | FF_ROMAN, "DejaVu Serif"},
         9.75,
         QFont::Light,
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lf.lfFaceName);
        const QFont font = FontFromLogFont(c.lf);
        EXPECT_EQ(font.family().toStdString(), c.lf.lfFaceName);
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points);
        EXPECT_EQ(font.weight(), c.weight);
        EXPECT_EQ(font.italic(), c.bItalic);
        EXPECT_EQ(font.underline(), c.bUnderline);
        EXPECT_EQ(font.fixedPitch(), c.bFixed);
        // The way back must restore each member, including the fractional size: 9.75 points has to
        // become -13 again.
        EXPECT_EQ(LogFontFromFont(font), c.lf);
    }

    // "System" stands for the program's default: the fixed-width system font.
    const QFont system = FontFromLogFont({-16, FW_BOLD, 0, 0, 0, 0, "System"});
    EXPECT_EQ(system.family(), DefaultDisplayFont().family());
    EXPECT_TRUE(system.bold());
    EXPECT_EQ(FontFromLogFont({}).pointSizeF(), DefaultDisplayFont().pointSizeF());

    // A positive height is the cell, taller than the characters by the face's leading.
    const LOGFONT cell = LogFontFromFont(FontFromLogFont({40, 0, 0, 0, 0, 0, "DejaVu Sans"}));
    // The result comes back as a negative character height. The bounds are loose, between 25 and
    // 40, because the exact leading depends on the installed face.
    EXPECT_LT(cell.lfHeight, 0);
    EXPECT_GT(-cell.lfHeight, 25);
    EXPECT_LT(-cell.lfHeight, 40);
}

TEST_F(DisplaySettingsTest, FontKeysLoadAndSaveOnlyWhatChanged) {
    // Height 0: no font chosen, and no other key is read.
    WriteProfileInt("Font", "Weight", 700);
    LOGFONT lf;
    // A marker value: had the load gone on past the zero height, the 700 in the profile would have
    // replaced it.
    lf.lfWeight = 123;
    LoadFont("Font", lf);
    EXPECT_EQ(lf.lfHeight, 0);
    EXPECT_EQ(lf.lfWeight, 123);

    // A long name keeps its first 31 characters, never half of one; a missing name is "System".
    WriteProfileInt("Font", "Height", -16);
    // 257 is 0x101, so keeping only the low byte leaves 1.
    WriteProfileInt("Font", "Italic", 257);
    WriteProfileString("Font", "FaceName", std::string(40, 'a'));
    LoadFont("Font", lf);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_EQ(lf.lfItalic, 1) << "one byte";
    EXPECT_EQ(lf.lfFaceName, std::string(31, 'a'));
    // The limit counts characters, not bytes: 30 letters and one two-byte character make 31
    // characters in 32 bytes. A cut at 31 bytes would split that character.
    EXPECT_EQ(TruncateFaceName(std::string(30, 'b') + "\xc3\xa9\xc3\xa9"), std::string(30, 'b') + "\xc3\xa9");
    QFile::remove(profile::path());
    WriteProfileInt("Font", "Height", -16);
    LoadFont("Font", lf);
    EXPECT_EQ(lf.lfFaceName, "System");

    // Starting from no file, the keys found afterwards are exactly those that SaveFont wrote.
    // Height is equal in both descriptions and so stays out. Weight counts as changed only because
    // the load above replaced the earlier 700, which is also the value of FW_BOLD.
    QFile::remove(profile::path());
    LOGFONT saved = lf;
    lf.lfWeight = FW_BOLD;
    lf.lfFaceName = "DejaVu Sans";
    SaveFont("Font", lf, saved);
    EXPECT_EQ(Keys("Font"), QStringList({"FaceName", "Weight"}));
    // SaveFont brings saved up to date, which is why the second call finds no difference.
    EXPECT_EQ(saved, lf);
    SaveFont("Font", lf, saved);
    EXPECT_EQ(Keys("Font").size(), 2) << "nothing changed, nothing written";
}

TEST_F(DisplaySettingsTest, TabStopsDialogShowsCharactersAndWritesDialogUnits) {
    // The profile keeps dialog units, four to a character, so 20 units show as 5. The value must
    // be there before the view is constructed, because the view takes its tab width from it then.
    WriteProfileInt("Settings", "TabStops", 20);
    CVelmarkView view;
    EXPECT_EQ(view.tabWidth(), 5);
    op.script = [&](CDialog& d) {
        EXPECT_EQ(d.GetTemplateID(), IDD_TABSTOPS::ID);
        EXPECT_EQ(d.GetWindowText(), "Tabstop setting");
        EXPECT_EQ(d.GetDlgItem(IDC_TABWIDTH)->GetWindowText(), "5");
        d.ClickButton(3);
        EXPECT_FALSE(d.IsEnded());
        // Out of range: refused, the dialog stays open.
        for (const char* refused : {"0", "101", "x"}) {
            d.GetDlgItem(IDC_TABWIDTH)->SetWindowText(refused);
            d.ClickButton(IDOK);
            EXPECT_FALSE(d.IsEnded()) << refused;
        }
        d.GetDlgItem(IDC_TABWIDTH)->SetWindowText("8");
        d.ClickButton(IDOK);
    };
    view.OnCmdMsg(ID_VIEW_SET_TABSTOPS);
    EXPECT_TRUE(op.helpTopics.empty()) << "its Help button does nothing";
    // One message for each of the three refused texts; the Help button and the accepted 8 add
    // none.
    EXPECT_EQ(op.messages.size(), 3u);
    // 8 characters times 4 units; the shared s_nTabStops below holds units too, while tabWidth()
    // counts characters.
    EXPECT_EQ(GetProfileInt("Settings", "TabStops", 0), 32);
    EXPECT_EQ(view.tabWidth(), 8);
    EXPECT_EQ(CVelmarkView::s_nTabStops, 32);

    op.script = [&](CDialog& d) {
        d.GetDlgItem(IDC_TABWIDTH)->SetWindowText("2");
        d.ClickButton(IDCANCEL);
    };
    view.OnCmdMsg(ID_VIEW_SET_TABSTOPS);
    EXPECT_EQ(GetProfileInt("Settings", "TabStops", 0), 32);
    EXPECT_EQ(view.tabWidth(), 8);
}

TEST_F(DisplaySettingsTest, WordWrapKeepsTheViewAsItWasAndReachesNewWindows) {
    CDocument doc;
    CVelmarkView view;
    view.SetDocument(&doc);
    EXPECT_FALSE(view.IsWordWrap());
    view.SetTextBytes("one two three\r\nfour");
    // Characters 4 to 7 are the word "two". The tags go around this range, and the view remembers
    // it as its last one; the selection then moves to 2 to 9, so that the two pairs cannot be
    // mistaken for each other when both are checked after the toggle.
    view.SetSel(4, 7);
    view.InsertTags("<B>", "</B>", FALSE);
    view.SetSel(2, 9);
    view.SetModify(true);
    const QByteArray text = view.GetTextBytes();
    const QFont font = view.m_font;

    view.OnCmdMsg(ID_VIEW_WORD_WRAP);
    EXPECT_TRUE(view.IsWordWrap());
    CCmdUI cmdUI(ID_VIEW_WORD_WRAP);
    view.OnUpdateCmdMsg(cmdUI);
    EXPECT_TRUE(cmdUI.m_bChecked);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(GetProfileInt("Settings", "WordWrap", -1), 1);
    EXPECT_EQ(view.GetTextBytes(), text);
    int nStart = 0, nEnd = 0;
    view.GetSel(nStart, nEnd);
    EXPECT_EQ(std::make_pair(nStart, nEnd), std::make_pair(2, 9));
    EXPECT_TRUE(view.GetModify());
    EXPECT_EQ(view.m_font, font);
    EXPECT_EQ(std::make_pair(view.m_nLastStart, view.m_nLastEnd), std::make_pair(4, 7));
    EXPECT_FALSE(view.SetWordWrap(TRUE)) << "already wrapping";

    // A new window wraps as the last toggle left it; windows open before keep their own state.
    CVelmarkView next;
    EXPECT_TRUE(next.IsWordWrap());
    next.OnCmdMsg(ID_VIEW_WORD_WRAP);
    EXPECT_FALSE(next.IsWordWrap());
    EXPECT_TRUE(view.IsWordWrap());
    EXPECT_EQ(GetProfileInt("Settings", "WordWrap", -1), 0);
    EXPECT_FALSE(CVelmarkView::s_bWordWrap);
}

TEST_F(DisplaySettingsTest, CancellingTheFontDialogWritesNothing) {
    CVelmarkView view;
    view.OnCmdMsg(ID_VIEW_CHOOSE_FONT);
    // chosen is empty here, so the picker reports cancelling, yet it was still offered a font.
    EXPECT_EQ(op.offered, DefaultDisplayFont()) << "no font chosen yet: the program's default";
    EXPECT_EQ(view.m_font, DefaultDisplayFont());
    EXPECT_FALSE(QFile::exists(profile::path()));
}

TEST_F(DisplaySettingsTest, AChoiceInOneWindowShowsInAnotherWhenItIsActivated) {
    StartApp();
    CVelmarkView* first = NewDocumentView();
    CMDIChildWnd* firstChild = app->GetMainFrame()->MDIGetActive();
    CVelmarkView* second = NewDocumentView();
    ASSERT_NE(first, second);

    // The second window was opened last and is the active one, so the command reaches it and not
    // the first.
    op.chosen = Font("DejaVu Serif", 14, QFont::Bold, true);
    ASSERT_TRUE(app->GetMainFrame()->Commands().RunCommand(ID_VIEW_CHOOSE_FONT));
    EXPECT_EQ(second->m_font, *op.chosen);
    EXPECT_EQ(GetProfileString("Font", "FaceName"), "DejaVu Serif");
    // 14 * 96 / 72 is 18.67, which rounds to 19; the minus sign marks a character height.
    EXPECT_EQ(GetProfileInt("Font", "Height", 0), -19) << "14 points at 96 dpi, rounded";
    EXPECT_EQ(GetProfileInt("Font", "Weight", 0), 700);
    EXPECT_EQ(GetProfileInt("Font", "Italic", 0), 1);
    EXPECT_EQ(first->m_font, DefaultDisplayFont()) << "the other window waits for its activation";

    // This script stays installed to the end of the test, where another document is opened, so it
    // has to tell the tab-stop dialog from others by template number.
    op.script = [&](CDialog& d) {
        if (d.GetTemplateID() != IDD_TABSTOPS::ID)
            return; // a new document's own questions go unanswered
        d.GetDlgItem(IDC_TABWIDTH)->SetWindowText("3");
        d.ClickButton(IDOK);
    };
    ASSERT_TRUE(app->GetMainFrame()->Commands().RunCommand(ID_VIEW_SET_TABSTOPS));

    app->GetMainFrame()->ActivateChild(firstChild);
    ASSERT_EQ(app->GetMainFrame()->MDIGetActive(), firstChild);
    EXPECT_EQ(first->m_font.family(), "DejaVu Serif");
    // The first window gets its font from the stored whole-pixel height, so it shows 14.25 points,
    // while the second kept the exact 14 that was picked.
    EXPECT_DOUBLE_EQ(first->m_font.pointSizeF(), 19 * 0.75);
    EXPECT_TRUE(first->m_font.bold());
    EXPECT_TRUE(first->m_font.italic());
    EXPECT_EQ(first->font().family(), "DejaVu Serif") << "set into the control";
    EXPECT_EQ(first->tabWidth(), 3);

    // A window opened later starts with the chosen font.
    EXPECT_EQ(NewDocumentView()->m_font.family(), "DejaVu Serif");
}
