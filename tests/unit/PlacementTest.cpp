// The main window's placement in the profile: the rectangle's format, and the state it comes back in.
#include "ScopedProfile.h"

#include "app/WindowPlacement.h"
#include "platform/MDIFrameWnd.h"
#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <QMainWindow>

// Checks how a window's placement goes to the profile and back, first as text, then as show state
// and flags, and last through real windows. The keys and the temporary profile are made anew for
// each test, so no test sees another's entries, but the cases within one test write over the same
// keys.
class PlacementTest : public ::testing::Test {
protected:
    const PlacementKeys keys{"Window size", "Rect", "iconized", "maximized"};
    ScopedProfile tempProfile;
};

TEST_F(PlacementTest, RectangleFormat) {
    struct Case {
        RECT rect;
        CString text;
    };
    // Each edge takes exactly four characters, with a minus sign counting as one: -4 becomes -004,
    // and the range is -999 to 9999. That is why -5000 is written as -999 and 12345 as 9999.
    const Case cases[] = {
        {{22, 11, 622, 411}, "0022 0011 0622 0411"},
        {{-4, -4, 1028, 772}, "-004 -004 1028 0772"},
        {{0, 0, 9999, -999}, "0000 0000 9999 -999"},
        {{-5000, 0, 12345, 0}, "-999 0000 9999 0000"}, // held to four characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatWindowRect(c.rect), c.text);
    }
    EXPECT_EQ(ParseWindowRect("-004 -004 1028 0772"), (RECT{-4, -4, 1028, 772}));
    EXPECT_EQ(ParseWindowRect("0022 0011"), (RECT{22, 11, 0, 0})) << "a short text reads as zeros";
    EXPECT_EQ(ParseWindowRect("12"), (RECT{12, 0, 0, 0}));
}

TEST_F(PlacementTest, FirstRunHasNothingToRestore) {
    EXPECT_FALSE(ReadWindowPlacement(keys).has_value());
}

TEST_F(PlacementTest, ProfileKeysFollowTheShowState) {
    struct Case {
        const char* name;
        int showCmd;
        UINT flags;
        int iconized, maximized;
        // What is read back may differ from what was written: a minimised window returns as
        // SW_SHOWMINNOACTIVE, and a maximised one written with flags 0 returns with
        // WPF_RESTORETOMAXIMIZED.
        int readShow;
        UINT readFlags;
    };
    const Case cases[] = {
        {"normal", SW_SHOWNORMAL, 0, 0, 0, SW_SHOWNORMAL, 0},
        {"maximised", SW_SHOWMAXIMIZED, 0, 0, 1, SW_SHOWMAXIMIZED, WPF_RESTORETOMAXIMIZED},
        {"minimised", SW_SHOWMINIMIZED, 0, 1, 0, SW_SHOWMINNOACTIVE, 0},
        {"minimised from maximised", SW_SHOWMINIMIZED, WPF_RESTORETOMAXIMIZED, 1, 1, SW_SHOWMINNOACTIVE,
         WPF_RESTORETOMAXIMIZED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteWindowPlacement(keys, WINDOWPLACEMENT{c.flags, c.showCmd, RECT{22, 11, 622, 411}});
        EXPECT_EQ(GetProfileString("Window size", "Rect"), "0022 0011 0622 0411");
        // The default of -1 tells a key that was never written from one written as 0.
        EXPECT_EQ(GetProfileInt("Window size", "iconized", -1), c.iconized);
        EXPECT_EQ(GetProfileInt("Window size", "maximized", -1), c.maximized);
        const auto read = ReadWindowPlacement(keys);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->showCmd, c.readShow);
        EXPECT_EQ(read->flags, c.readFlags);
        EXPECT_EQ(read->rcNormalPosition, (RECT{22, 11, 622, 411}));
    }
}

// Round trips through real windows: what one window writes, the next one comes back in.
TEST_F(PlacementTest, WindowRoundTrips) {
    struct Case {
        const char* name;
        Qt::WindowStates state;
    };
    const Case cases[] = {
        {"normal", Qt::WindowNoState},
        {"maximised", Qt::WindowMaximized},
        {"minimised from maximised", Qt::WindowMinimized | Qt::WindowMaximized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // This window is destroyed at the end of the block, so the second one can get its
            // state only from the profile.
            QMainWindow before;
            before.setGeometry(40, 30, 500, 300);
            before.show();
            before.setWindowState(c.state);
            WriteWindowPlacement(keys, GetWindowPlacement(before));
        }
        // The text holds edges, not a size: left 40 plus width 500 gives 540, and top 30 plus
        // height 300 gives 330. The maximised and minimised cases must write this same normal
        // rectangle.
        EXPECT_EQ(GetProfileString("Window size", "Rect"), "0040 0030 0540 0330");
        QMainWindow after;
        SetWindowPlacement(after, *ReadWindowPlacement(keys));
        EXPECT_EQ(after.windowState(), c.state);
        // Clearing the state brings out the normal geometry, which a maximised or minimised window
        // doesn't show.
        after.setWindowState(Qt::WindowNoState);
        EXPECT_EQ(after.geometry(), QRect(40, 30, 500, 300)) << "restoring gives the saved rectangle";
    }
}
