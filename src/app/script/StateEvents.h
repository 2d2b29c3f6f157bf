#pragma once
// The events of a scripted run that describe what the program shows: commands' states, the menu bar,
// the window and its documents, the profile.
#include <QJsonArray>
#include <QJsonObject>

#include <vector>

class CMainFrame;

QJsonObject CommandStates(CMainFrame& frame, const QJsonArray& commands);
QJsonArray MenuBar(CMainFrame& frame);
QJsonObject FrameState(CMainFrame& frame);
QJsonObject ProfileSections();
