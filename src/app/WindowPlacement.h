#pragma once
// The placement of a top-level window as the profile keeps it: the normal (restored) rectangle, and
// whether the window was minimised or maximised. Kept apart from the frame so that the format and the
// choice of show state can be checked without a display.
#include "platform/CString.h"

#include <QRect>

#include <optional>
#include <vector>

class QWidget;

struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const RECT&) const = default;
};

constexpr UINT WPF_RESTORETOMAXIMIZED = 0x0002;

struct WINDOWPLACEMENT {
    UINT flags = 0;
    int showCmd = 0; // SW_SHOWNORMAL, SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED or SW_SHOWMINNOACTIVE
    RECT rcNormalPosition;
};

// The profile keys of one window's placement.
struct PlacementKeys {
    CString section;
    CString rectKey;
    CString iconizedKey;
    CString maximizedKey;
};

// "%04d %04d %04d %04d" of left, top, right, bottom. Each value is held to -999 .. 9999 so that it
// keeps its four characters and the reader finds it at its place.
CString FormatWindowRect(const RECT& rect);
// The four numbers at character positions 0, 5, 10 and 15, each read as atoi reads it (one beyond an int
// is held to the int's range).
RECT ParseWindowRect(const CString& text);

// The rectangle a window takes on these screens (their available areas): at least one pixel wide and
// high, no larger than the screen it covers most (or, covering none, the nearest one), and moved wholly
// onto that screen when it meets none of them.
RECT FitWindowRect(const RECT& rect, const std::vector<QRect>& screens);

// The placement to apply at the first activation, from the profile; nullopt when no rectangle is saved.
std::optional<WINDOWPLACEMENT> ReadWindowPlacement(const PlacementKeys& keys);
// Writes the rectangle, then "iconized", then "maximized", as the show state decides.
void WriteWindowPlacement(const PlacementKeys& keys, const WINDOWPLACEMENT& placement);

// The placement of a window as it stands, and applying one (showing the window in its state, its
// rectangle fitted to the screens).
WINDOWPLACEMENT GetWindowPlacement(const QWidget& window);
void SetWindowPlacement(QWidget& window, const WINDOWPLACEMENT& placement);
