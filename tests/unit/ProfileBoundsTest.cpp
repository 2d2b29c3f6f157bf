// Values read from the profile are held to their ranges where they are read, so that no profile can
// make the program loop for long, overflow an int, or allocate without bound.
#include "DialogTestSupport.h"
#include "ScopedProfile.h"

#include "app/Preferences.h"
#include "app/WindowPlacement.h"
#include "dialogs/UrlHistory.h"
#include "editor/DisplaySettings.h"
#include "platform/Profile.h"

#include "platform/MDIFrameWnd.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include <climits>

namespace {
constexpr UINT IDC_URL_NUMBER = 1181;

class ProfileBoundsTest : public DialogTest {
protected:
    ScopedProfile tempProfile;
};
} // namespace

TEST_F(ProfileBoundsTest, AHugeHistorySizeIsHeldToAHundred) {
    WriteProfileString("Editing", "URLNumber", "2000000000");
    // One link more than the hundred slots: u0 is pushed out, which leaves u1 in slot 0 and u100
    // in slot 99.
    for (int i = 0; i < 101; ++i)
        AddUrlToHistory("u" + std::to_string(i));
    EXPECT_EQ(GetProfileString("URLs", "0"), "u1") << "a hundred slots, the oldest gone";
    EXPECT_EQ(GetProfileString("URLs", "99"), "u100");
    EXPECT_EQ(GetProfileString("URLs", "100"), "");
    EXPECT_EQ(ReadUrlHistory().size(), 100u);

    // Preferences shows the held size, and shrinking it trims a hundred slots, not two billion.
    op.script = [&](CDialog& d) {
        EXPECT_EQ(Text(d, IDC_URL_NUMBER), "100");
        // Shrinking cuts from the end of the list: of u1 to u100 the first two slots stay, and
        // slot 99 reads as empty afterwards.
        SetText(d, IDC_URL_NUMBER, "2");
        d.ClickButton(IDOK);
    };
    OnPreferences();
    EXPECT_EQ(ReadUrlHistory(), (std::vector<CString>{"u1", "u2"}));
    EXPECT_EQ(GetProfileString("URLs", "99"), "");
}

TEST_F(ProfileBoundsTest, TheHistoryAndPreferencesHoldTheSizeToTheirOwnRanges) {
    // Off for the history (below 1), the smallest size Preferences takes for the dialog.
    for (const char* size : {"0", "-2147483648"}) {
        SCOPED_TRACE(size);
        WriteProfileString("Editing", "URLNumber", size);
        AddUrlToHistory("u");
        EXPECT_TRUE(ReadUrlHistory().empty());
        op.script = [&](CDialog& d) {
            EXPECT_EQ(Text(d, IDC_URL_NUMBER), "1");
            d.ClickButton(IDCANCEL);
        };
        OnPreferences();
        // The size is held only as it is read; the text in the profile stays out of range until
        // something writes it.
        EXPECT_EQ(GetProfileString("Editing", "URLNumber"), size) << "cancel leaves it";
    }
}

TEST_F(ProfileBoundsTest, WindowRectanglesFitTheScreens) {
    // Each number starts at a fixed place, 0, 5, 10 and 15, and runs to the end of its digits. So
    // the third is 2147483647 and the fourth, starting inside it, is 83647.
    EXPECT_EQ(ParseWindowRect("-999 0000 2147483647"), (RECT{-999, 0, INT_MAX, 83647}));
    // From those four places 30, 25, 20 and 15 nines remain, each too large for an int.
    EXPECT_EQ(ParseWindowRect(CString(30, '9')), (RECT{INT_MAX, INT_MAX, INT_MAX, INT_MAX}))
        << "held to an int, not undefined";
    EXPECT_EQ(ParseWindowRect("-" + CString(30, '9')).left, INT_MIN);

    const std::vector<QRect> one{QRect(0, 0, 1920, 1080)};
    const std::vector<QRect> two{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    struct Case {
        const char* name;
        RECT rect;
        std::vector<QRect> screens;
        RECT fitted;
    };
    // The size is held first, to between one pixel and the screen's size; the place changes only
    // if the result would lie off the screens. With a width of 1920, left -999 gives right 921,
    // still partly visible, so left stays. A window of 600 by 400 beyond the right edge moves to
    // 1920 - 600 = 1320. Past the second screen, which ends at 3200 and 1024, it lands at 2600 and
    // 624. A bottom above the top counts as one pixel of height.
    const Case cases[] = {
        {"on the screen: unchanged", {22, 11, 622, 411}, one, {22, 11, 622, 411}},
        {"partly off the screen: unchanged", {-100, -4, 500, 400}, one, {-100, -4, 500, 400}},
        {"an int apart", {-999, 0, INT_MAX, 83647}, one, {-999, 0, 921, 1080}},
        {"99999 by 99999", {0, 0, 99999, 99999}, one, {0, 0, 1920, 1080}},
        {"beyond the right edge: moved on, whole", {5000, 100, 5600, 500}, one, {1320, 100, 1920, 500}},
        {"above and left: moved on, whole", {-3000, -2000, -2400, -1600}, one, {0, 0, 600, 400}},
        {"on the second screen: unchanged", {2000, 100, 2600, 500}, two, {2000, 100, 2600, 500}},
        {"past the second screen: onto it", {4000, 900, 4600, 1300}, two, {2600, 624, 3200, 1024}},
        {"no width: one pixel", {10, 10, 10, 5}, one, {10, 10, 11, 11}},
        {"extremes of an int", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, one, {0, 0, 1920, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FitWindowRect(c.rect, c.screens), c.fitted);
    }

    // A real window given the extremes (as a script's "place" may) lands on its screen, no larger than it.
    QMainWindow window;
    // The width INT_MAX - INT_MIN does not fit in an int, so plain int arithmetic on this
    // rectangle would overflow.
    SetWindowPlacement(window, WINDOWPLACEMENT{0, SW_SHOWNORMAL, RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX}});
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.intersects(window.geometry()));
    EXPECT_LE(window.width(), screen.width());
    EXPECT_LE(window.height(), screen.height());
}

TEST_F(ProfileBoundsTest, FontHeightAndTabStopsAreHeld) {
    struct Case {
        const char* height;
        int nHeight;
    };
    // The sign of the height survives the limit: the lowest int becomes -kMaxFontHeight, not the
    // positive limit, and -16 passes unchanged.
    const Case cases[] = {{"-2147483648", -kMaxFontHeight}, {"2147483647", kMaxFontHeight}, {"-16", -16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        WriteProfileString("Font", "Height", c.height);
        WriteProfileString("Font", "Weight", "-2147483648");
        LOGFONT lf;
        LoadFont("Font", lf);
        EXPECT_EQ(lf.lfHeight, c.nHeight);
        // A negative weight is held to 0.
        EXPECT_EQ(lf.lfWeight, 0);
    }
    // A description that did not come through the profile is held as well.
    LOGFONT extreme;
    // INT_MIN has no positive counterpart in an int, so its sign cannot simply be dropped to get a
    // pixel size.
    extreme.lfHeight = INT_MIN;
    EXPECT_LE(QFontInfo(FontFromLogFont(extreme)).pixelSize(), kMaxFontHeight + 1);

    // Too large a value gives 400 and too small a one gives 4, so a negative tab stop never
    // reaches the caller.
    WriteProfileString("Settings", "TabStops", "2000000000");
    EXPECT_EQ(LoadTabStops(), 400);
    WriteProfileString("Settings", "TabStops", "-5");
    EXPECT_EQ(LoadTabStops(), 4);
}
