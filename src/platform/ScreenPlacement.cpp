/*
 * Clamps a window's frame into its screen's available area and moves the window by the difference.
 */
#include "platform/ScreenPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

QPoint FitInto(const QRect& frame, const QRect& area) {
    // QRect's right() is left() + width() - 1, hence the + 1; the outer max lets left and top win.
    return {std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())),
            std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()))};
}

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect frame = window.frameGeometry();
    const QPoint at = FitInto(frame, screen->availableGeometry());
    if (at != frame.topLeft())
        window.move(window.pos() + (at - frame.topLeft()));
}
