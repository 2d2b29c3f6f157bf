#include "platform/ScreenPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    // The frame's left and top edges win where the window is larger than the screen.
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top())
        window.move(window.pos() + QPoint(x - frame.left(), y - frame.top()));
}
