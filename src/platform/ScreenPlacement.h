#pragma once
// Keeping a window whole on the screen it stands on.
#include <QPoint>
#include <QRect>

class QWidget;

// Where a frame goes, as little moved as it takes, to lie within the area; where it is larger, its left
// and top edges win.
QPoint FitInto(const QRect& frame, const QRect& area);
// Moves a shown window so that its frame lies within the available area of its screen; a window already
// inside keeps its place.
void KeepOnScreen(QWidget& window);
