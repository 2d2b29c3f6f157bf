#include "app/WindowPlacement.h"

#include "platform/MDIFrameWnd.h"
#include "platform/Profile.h"

#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
int Hold(int value) {
    return std::clamp(value, -999, 9999);
}

int NumberAt(const CString& text, std::size_t position) {
    return position < text.size() ? std::atoi(text.c_str() + position) : 0;
}
} // namespace

CString FormatWindowRect(const RECT& rect) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d %04d %04d %04d", Hold(rect.left), Hold(rect.top),
                  Hold(rect.right), Hold(rect.bottom));
    return buffer;
}

RECT ParseWindowRect(const CString& text) {
    return RECT{NumberAt(text, 0), NumberAt(text, 5), NumberAt(text, 10), NumberAt(text, 15)};
}

std::optional<WINDOWPLACEMENT> ReadWindowPlacement(const PlacementKeys& keys) {
    const CString text = GetProfileString(keys.section, keys.rectKey, profile::kWindowRect.pszDefault);
    if (text.empty())
        return std::nullopt;
    WINDOWPLACEMENT placement;
    placement.rcNormalPosition = ParseWindowRect(text);
    const bool bIconized =
        GetProfileInt(keys.section, keys.iconizedKey, profile::kWindowIconized.nDefault) != 0;
    const bool bMaximized =
        GetProfileInt(keys.section, keys.maximizedKey, profile::kWindowMaximized.nDefault) != 0;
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
        nMaximized = placement.flags != 0 ? 1 : 0;
        break;
    default:
        break;
    }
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
    const QRect normal = placement.showCmd == SW_SHOWNORMAL || !window.normalGeometry().isValid()
                             ? window.geometry()
                             : window.normalGeometry();
    placement.rcNormalPosition =
        RECT{normal.left(), normal.top(), normal.left() + normal.width(), normal.top() + normal.height()};
    return placement;
}

void SetWindowPlacement(QWidget& window, const WINDOWPLACEMENT& placement) {
    const RECT& rc = placement.rcNormalPosition;
    window.setGeometry(rc.left, rc.top, std::max(rc.right - rc.left, 1), std::max(rc.bottom - rc.top, 1));
    switch (placement.showCmd) {
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: {
        // Shown minimised without taking the focus; restoring it maximises it when it was maximised.
        Qt::WindowStates state = Qt::WindowMinimized;
        if (placement.flags & WPF_RESTORETOMAXIMIZED)
            state |= Qt::WindowMaximized;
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
