#pragma once
// Keeping a window whole on the screen it stands on.
class QWidget;

// Moves a shown window, as little as it takes, so that its frame lies within the available area of its
// screen; a window already inside keeps its place.
void KeepOnScreen(QWidget& window);
