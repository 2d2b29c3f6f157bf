// Preferences: the values shown on a fresh profile, what OK writes, the history trim when the size
// shrinks, the refused sizes, and the command with no document open.
#include "DialogTestSupport.h"
#include "ScopedProfile.h"

#include "app/MainFrame.h"
#include "app/Preferences.h"
#include "app/VelmarkApp.h"
#include "platform/Profile.h"
#include "resources/ids/Shell.h"
#include "resources/resource.h"

#include <QFile>

namespace {
using namespace IDD_PREFERENCES;

class PreferencesTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_TRUE(tempProfile.IsValid());
    }
    static bool ProfileWritten() { return QFile::exists(profile::path()); }
    ScopedProfile tempProfile;
};
} // namespace

TEST_F(PreferencesTest, FreshProfileShowsTheDefaultsAndOkWritesWhatWasShown) {
    op.script = [&](CDialog& d) {
        EXPECT_EQ(d.GetTemplateID(), IDD_PREFERENCES::ID);
        EXPECT_EQ(d.GetWindowText(), "Preferences");
        EXPECT_EQ(Text(d, IDC_BROWSER), "");
        EXPECT_EQ(d.GetDlgItem(IDC_RELATIVE_PATH)->GetCheck(), 1);
        EXPECT_EQ(d.GetDlgItem(IDC_UNIX_SLASHES)->GetCheck(), 1);
        EXPECT_EQ(d.GetDlgItem(IDC_UNIX_SLASHES)->GetWindowText(), "Convert \\'s to /'s");
        EXPECT_EQ(Text(d, IDC_URL_NUMBER), "10");
        d.ClickButton(IDC_HELP);
        EXPECT_EQ(op.helpTopics, std::vector<UINT>{0x20000 + IDD_PREFERENCES::ID});
        d.ClickButton(IDOK);
    };
    OnPreferences();
    // The empty browser path is written too, and the slash key now agrees with what was shown.
    EXPECT_EQ(GetProfileString("Misc", "Browser", "missing"), "");
    EXPECT_EQ(GetProfileInt("Editing", "RelativePath", -1), 1);
    EXPECT_EQ(GetProfileInt("Editing", "URLNumber", -1), 10);
    EXPECT_EQ(GetProfileInt("Editing", "Unix Slashes", -1), 1);

    // The values as the user leaves them; the browser path exactly as typed.
    op.script = [&](CDialog& d) {
        SetText(d, IDC_BROWSER, R"(/opt/my browser/run "x")");
        d.GetDlgItem(IDC_RELATIVE_PATH)->SetCheck(0);
        SetText(d, IDC_URL_NUMBER, " 100 ");
        d.ClickButton(IDOK);
    };
    OnPreferences();
    EXPECT_EQ(GetProfileString("Misc", "Browser"), R"(/opt/my browser/run "x")");
    EXPECT_EQ(GetProfileInt("Editing", "RelativePath", -1), 0);
    EXPECT_EQ(GetProfileInt("Editing", "URLNumber", -1), 100);
    EXPECT_EQ(GetProfileInt("Editing", "Unix Slashes", -1), 1);
}

// The line end of a document without one and the standard-tags question: LF and on while the keys are
// missing; OK writes what is shown, and the dialog shows what the profile holds.
TEST_F(PreferencesTest, LineEndAndStandardTagsChoices) {
    struct Case {
        int nLineEnd; // -1: left as shown
        int nTags;
        CString strWritten;
        int nWritten;
    };
    const Case cases[] = {{-1, -1, "LF", 1}, {1, 0, "CRLF", 0}, {-1, -1, "CRLF", 0}, {0, 1, "LF", 1}};
    CString strShown = "LF";
    int nShown = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strWritten + std::to_string(c.nWritten));
        op.script = [&](CDialog& d) {
            EXPECT_EQ(d.GetDlgItem(IDC_LINE_END_LF)->GetCheck(), strShown == "LF" ? 1 : 0);
            EXPECT_EQ(d.GetDlgItem(IDC_LINE_END_CRLF)->GetCheck(), strShown == "CRLF" ? 1 : 0);
            EXPECT_EQ(d.GetDlgItem(IDC_STANDARD_TAGS)->GetCheck(), nShown);
            if (c.nLineEnd >= 0)
                d.ClickButton(c.nLineEnd == 1 ? IDC_LINE_END_CRLF : IDC_LINE_END_LF);
            if (c.nTags >= 0)
                d.GetDlgItem(IDC_STANDARD_TAGS)->SetCheck(c.nTags);
            d.ClickButton(IDOK);
        };
        OnPreferences();
        EXPECT_EQ(GetProfileString("Settings", "LineEnd", "missing"), c.strWritten);
        EXPECT_EQ(GetProfileInt("Settings", "StandardTags", -1), c.nWritten);
        strShown = c.strWritten;
        nShown = c.nWritten;
    }
}

TEST_F(PreferencesTest, ThePreviewLoadsAndRunsNothingUntilTheUserAllowsIt) {
    // Both off on a fresh profile; each box writes its own key.
    for (const auto& [nBox, pszKey] :
         {std::pair{IDC_PREVIEW_NETWORK, "AllowNetwork"}, {IDC_PREVIEW_SCRIPTS, "AllowScripts"}}) {
        SCOPED_TRACE(pszKey);
        QFile::remove(profile::path());
        op.script = [&](CDialog& d) {
            EXPECT_EQ(d.GetDlgItem(IDC_PREVIEW_NETWORK)->GetCheck(), 0);
            EXPECT_EQ(d.GetDlgItem(IDC_PREVIEW_SCRIPTS)->GetCheck(), 0);
            d.GetDlgItem(nBox)->SetCheck(1);
            d.ClickButton(IDOK);
        };
        OnPreferences();
        EXPECT_EQ(GetProfileInt("Preview", "AllowNetwork", -1), nBox == IDC_PREVIEW_NETWORK ? 1 : 0);
        EXPECT_EQ(GetProfileInt("Preview", "AllowScripts", -1), nBox == IDC_PREVIEW_SCRIPTS ? 1 : 0);
    }
}

TEST_F(PreferencesTest, ShrinkingTheHistoryFreesTheSlotsBeyondTheNewSize) {
    struct Case {
        int nOld;
        const char* newSize;
        int nKept; // slots 0..nKept-1 keep their entries, the rest of the ten are free
    };
    for (const Case& c : {Case{10, "3", 3}, Case{5, "8", 10}, Case{10, "10", 10}}) {
        SCOPED_TRACE(c.newSize);
        QFile::remove(profile::path());
        WriteProfileInt("Editing", "URLNumber", c.nOld);
        for (int i = 0; i < 10; ++i)
            WriteProfileString("URLs", std::to_string(i), "u" + std::to_string(i));
        op.script = [&](CDialog& d) {
            SetText(d, IDC_URL_NUMBER, c.newSize);
            d.ClickButton(IDOK);
        };
        OnPreferences();
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(GetProfileString("URLs", std::to_string(i)), i < c.nKept ? "u" + std::to_string(i) : "")
                << "slot " << i;
    }
}

TEST_F(PreferencesTest, SizesOutsideOneToHundredAreRefusedAndTheDialogStaysOpen) {
    for (const char* size : {"0", "101", "-5", "ten", ""}) {
        SCOPED_TRACE(size);
        op.messages.clear();
        bool bStayedOpen = false;
        op.script = [&](CDialog& d) {
            SetText(d, IDC_URL_NUMBER, size);
            d.ClickButton(IDOK);
            bStayedOpen = !d.IsEnded();
            EXPECT_EQ(d.GetFocusID(), IDC_URL_NUMBER);
            d.ClickButton(IDCANCEL);
        };
        OnPreferences();
        EXPECT_TRUE(bStayedOpen);
        EXPECT_EQ(op.messages.size(), 1u);
        EXPECT_FALSE(ProfileWritten());
    }
}

TEST_F(PreferencesTest, BrowseFillsThePathAndCancelWritesNothing) {
    op.chosenFile = "/usr/bin/firefox-esr";
    op.script = [&](CDialog& d) {
        SetText(d, IDC_BROWSER, "typed before");
        d.ClickButton(IDC_BROWSE_BROWSER);
        EXPECT_EQ(Text(d, IDC_BROWSER), "/usr/bin/firefox-esr");
        d.ClickButton(IDCANCEL);
    };
    OnPreferences();
    ASSERT_EQ(op.fileRequests.size(), 1u);
    EXPECT_EQ(op.fileRequests[0].title, "Please specify your browser executable");
    EXPECT_EQ(op.fileRequests[0].defaultExtension, "exe");
    EXPECT_FALSE(ProfileWritten());
}

TEST_F(PreferencesTest, TheApplicationRunsItWithNoDocumentOpen) {
    CVelmarkApp app;
    ASSERT_TRUE(app.InitInstance({"--profile", profile::path()}));
    ASSERT_TRUE(app.GetMainFrame()->GetChildren().empty());
    UINT nRan = 0;
    op.script = [&](CDialog& d) {
        nRan = d.GetTemplateID();
        SetText(d, IDC_URL_NUMBER, "7");
        d.ClickButton(IDOK);
    };
    EXPECT_TRUE(app.GetMainFrame()->Commands().QueryCommand(ID_PREFERENCES).m_bEnabled);
    EXPECT_TRUE(app.GetMainFrame()->Commands().RunCommand(ID_PREFERENCES));
    EXPECT_EQ(nRan, IDD_PREFERENCES::ID);
    EXPECT_EQ(GetProfileInt("Editing", "URLNumber", -1), 7);
}

// The help while typing: the lists and the end tag after "</" on, the end tag after '>' off, while the
// keys are missing; OK writes the boxes as the user leaves them.
TEST_F(PreferencesTest, TypingHelpChoices) {
    const UINT boxes[] = {IDC_COMPLETION, IDC_CLOSE_END_TAG, IDC_INSERT_END_TAG};
    op.script = [&](CDialog& d) {
        for (const UINT nBox : boxes)
            EXPECT_EQ(d.GetDlgItem(nBox)->GetCheck(), nBox == IDC_INSERT_END_TAG ? 0 : 1) << nBox;
        for (const UINT nBox : boxes)
            d.GetDlgItem(nBox)->SetCheck(nBox == IDC_INSERT_END_TAG ? 1 : 0);
        d.ClickButton(IDOK);
    };
    OnPreferences();
    EXPECT_EQ(GetProfileInt("Settings", "Completion", -1), 0);
    EXPECT_EQ(GetProfileInt("Settings", "CloseEndTag", -1), 0);
    EXPECT_EQ(GetProfileInt("Settings", "InsertEndTag", -1), 1);
}
