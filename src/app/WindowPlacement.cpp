/*
 * Carries a window's position and state between the widget, a WINDOWPLACEMENT and the profile.
 * Saving takes the normal rectangle even from a maximised or minimised window and writes it as
 * text with fixed columns; reading cuts the text at the same columns. SetWindowPlacement fits the
 * rectangle to the screens present now before it shows the window. Right and bottom are exclusive
 * edges throughout, so width is always right minus left.
 */
#include "app/WindowPlacement.h"

#include "platform/MDIFrameWnd.h"
#include "platform/Profile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {
int Hold(int value) {
    // The widest range that fits four characters, sign included. A value of -1000 would take five
    // and push the later numbers out of the columns ParseWindowRect reads.
    return std::clamp(value, -999, 9999);
}

// Read as atoi reads a number, but a number beyond an int is held to its end instead of being undefined.
int NumberAt(const CString& text, std::size_t position) {
    // Text that ends early gives 0 for the missing numbers. Otherwise reading stops at the first
    // character that is no digit, here normally the blank between two columns.
    if (position >= text.size())
        return 0;
    const long long value = std::strtoll(text.c_str() + position, nullptr, 10);
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The area two rectangles share (0 when they do not meet), and the squared distance between them.
qint64 Overlap(qint64 left, qint64 top, qint64 width, qint64 height, const QRect& screen) {
    const qint64 w = std::min(left + width, qint64{screen.left()} + screen.width()) -
                     std::max(left, qint64{screen.left()});
    const qint64 h =
        std::min(top + height, qint64{screen.top()} + screen.height()) - std::max(top, qint64{screen.top()});
    // Both sides are tested, since two negative ones would multiply to a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}
double Distance(qint64 left, qint64 top, qint64 width, qint64 height, const QRect& screen) {
    // The gap on each axis is 0 where the spans meet: a window starting at 2000 beside a screen
    // covering 0 to 1920 has a dx of 80. The squares are taken in double because a gap near 2^32
    // squared does not fit in 64 bits.
    const double dx = static_cast<double>(std::max(
        {qint64{0}, screen.left() - (left + width), left - (qint64{screen.left()} + screen.width())}));
    const double dy = static_cast<double>(
        std::max({qint64{0}, screen.top() - (top + height), top - (qint64{screen.top()} + screen.height())}));
    return dx * dx + dy * dy;
}
} // namespace

RECT FitWindowRect(const RECT& rect, const std::vector<QRect>& screens) {
    // In 64 bits: the corners of a rectangle read from a profile or a script may lie an int apart.
    qint64 left = rect.left;
    qint64 top = rect.top;
    // A reversed or empty rectangle becomes one pixel wide or high, so it can still overlap a
    // screen.
    qint64 width = std::max<qint64>(qint64{rect.right} - rect.left, 1);
    qint64 height = std::max<qint64>(qint64{rect.bottom} - rect.top, 1);
    if (!screens.empty()) {
        // The screen the window covers most, else the nearest one.
        const QRect* pScreen = &screens.front();
        for (const QRect& screen : screens) {
            const qint64 overlap = Overlap(left, top, width, height, screen);
            const qint64 best = Overlap(left, top, width, height, *pScreen);
            // Distance counts only while neither screen is touched. Both comparisons are strict,
            // so on a tie the earlier screen stays.
            if (overlap > best ||
                (best == 0 && overlap == 0 &&
                 Distance(left, top, width, height, screen) < Distance(left, top, width, height, *pScreen)))
                pScreen = &screen;
        }
        const QRect& screen = *pScreen;
        // Cut to size before the overlap is tested, because shrinking can take the window off the
        // screen. On a screen from 0 to 1920, a window at -3000 that is 4000 wide reaches 1000;
        // cut to 1920 it ends at -1080 and has to be moved.
        width = std::min<qint64>(width, screen.width());
        height = std::min<qint64>(height, screen.height());
        // A window still partly visible keeps its place. One wholly outside is moved just far
        // enough in: 800 wide at 2500 on a screen 0 to 1920 goes to 1120. The size cut above keeps
        // the upper end of each clamp from falling below the lower.
        if (Overlap(left, top, width, height, screen) == 0) {
            left = std::clamp<qint64>(left, screen.left(), qint64{screen.left()} + screen.width() - width);
            top = std::clamp<qint64>(top, screen.top(), qint64{screen.top()} + screen.height() - height);
        }
    }
    // Held to the coordinates a window can have.
    constexpr qint64 kLimit = 1 << 24;
    // With position and size both held to 2^24, right and bottom stay within 2^25 and the casts to
    // int lose nothing.
    left = std::clamp(left, -kLimit, kLimit);
    top = std::clamp(top, -kLimit, kLimit);
    width = std::min(width, kLimit);
    height = std::min(height, kLimit);
    return RECT{static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + width),
                static_cast<int>(top + height)};
}

CString FormatWindowRect(const RECT& rect) {
    // Four columns of four characters and three blanks take 19 characters and the closing null.
    // The corners 10, 20, 810, 620 give "0010 0020 0810 0620".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d %04d %04d %04d", Hold(rect.left), Hold(rect.top),
                  Hold(rect.right), Hold(rect.bottom));
    return buffer;
}

RECT ParseWindowRect(const CString& text) {
    // Each column starts five characters after the last: four for the number, one for the blank.
    return RECT{NumberAt(text, 0), NumberAt(text, 5), NumberAt(text, 10), NumberAt(text, 15)};
}

std::optional<WINDOWPLACEMENT> ReadWindowPlacement(const PlacementKeys& keys) {
    const CString text = GetProfileString(keys.section, keys.rectKey, profile::kWindowRect.pszDefault);
    // No saved rectangle means no placement at all, whatever the two state values say.
    if (text.empty())
        return std::nullopt;
    WINDOWPLACEMENT placement;
    placement.rcNormalPosition = ParseWindowRect(text);
    const bool bIconized =
        GetProfileInt(keys.section, keys.iconizedKey, profile::kWindowIconized.nDefault) != 0;
    const bool bMaximized =
        GetProfileInt(keys.section, keys.maximizedKey, profile::kWindowMaximized.nDefault) != 0;
    // Iconized is tested first, so with both values set the window starts minimised and the flag
    // remembers that restoring should maximise it.
    if (bIconized) {
        placement.showCmd = SW_SHOWMINNOACTIVE;
        placement.flags = bMaximized ? WPF_RESTORETOMAXIMIZED : 0;
    } else if (bMaximized) {
        placement.showCmd = SW_SHOWMAXIMIZED;
        placement.flags = WPF_RESTORETOMAXIMIZED;
    } else {
        placement.showCmd = SW_SHOWNORMAL;
    }
    return placement;
}

void WriteWindowPlacement(const PlacementKeys& keys, const WINDOWPLACEMENT& placement) {
    int nIconized = 0;
    int nMaximized = 0;
    switch (placement.showCmd) {
    case SW_SHOWMAXIMIZED:
        nMaximized = 1;
        break;
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        nIconized = 1;
        // For a minimised window the flags tell whether it was maximised before;
        // ReadWindowPlacement turns the pair back into the same state.
        nMaximized = placement.flags != 0 ? 1 : 0;
        break;
    default:
        break;
    }
    // The three values go into the profile in one rewrite of it.
    CProfileUpdate update;
    WriteProfileString(keys.section, keys.rectKey, FormatWindowRect(placement.rcNormalPosition));
    WriteProfileInt(keys.section, keys.iconizedKey, nIconized);
    WriteProfileInt(keys.section, keys.maximizedKey, nMaximized);
}

WINDOWPLACEMENT GetWindowPlacement(const QWidget& window) {
    WINDOWPLACEMENT placement;
    const Qt::WindowStates state = window.windowState();
    if (state & Qt::WindowMinimized) {
        placement.showCmd = SW_SHOWMINIMIZED;
        placement.flags = (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) ? WPF_RESTORETOMAXIMIZED : 0;
    } else if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // A full-screen window comes back maximised.
        placement.showCmd = SW_SHOWMAXIMIZED;
    } else {
        placement.showCmd = SW_SHOWNORMAL;
    }
    // The geometry of a maximised window is the full screen; saving that would lose the size to
    // restore to. It serves only for a normal window or when Qt has no valid normal geometry.
    const QRect normal = placement.showCmd == SW_SHOWNORMAL || !window.normalGeometry().isValid()
                             ? window.geometry()
                             : window.normalGeometry();
    // Left plus width, not QRect::right(), which is one less and would shrink the window by a
    // pixel at each save and restore.
    placement.rcNormalPosition =
        RECT{normal.left(), normal.top(), normal.left() + normal.width(), normal.top() + normal.height()};
    return placement;
}

void SetWindowPlacement(QWidget& window, const WINDOWPLACEMENT& placement) {
    std::vector<QRect> screens;
    for (const QScreen* pScreen : QGuiApplication::screens())
        screens.push_back(pScreen->availableGeometry());
    const RECT rc = FitWindowRect(placement.rcNormalPosition, screens);
    // Set before the state, so that a window shown maximised or minimised has this rectangle to
    // return to.
    window.setGeometry(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    switch (placement.showCmd) {
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: {
        // Shown minimised without taking the focus; restoring it maximises it when it was maximised.
        Qt::WindowStates state = Qt::WindowMinimized;
        if (placement.flags & WPF_RESTORETOMAXIMIZED)
            state |= Qt::WindowMaximized;
        // Kept and put back after show, so that later calls of show activate the window as before.
        const bool bWasSet = window.testAttribute(Qt::WA_ShowWithoutActivating);
        window.setAttribute(Qt::WA_ShowWithoutActivating, true);
        window.setWindowState(state);
        window.show();
        window.setAttribute(Qt::WA_ShowWithoutActivating, bWasSet);
        break;
    }
    case SW_SHOWMAXIMIZED:
        window.setWindowState(Qt::WindowMaximized);
        window.show();
        break;
    default:
        window.setWindowState(Qt::WindowNoState);
        window.show();
        break;
    }
}
