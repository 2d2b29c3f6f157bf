#pragma once
// The frame's status bar: the message pane ("For Help, press F1" when idle, the prompt of the
// highlighted command otherwise, which Qt's status tips put there), the caret's line and column, and
// the CAP, NUM and SCRL indicators.
// An indicator shows its text while its lock key is on, and stays empty when it is off or when the
// platform does not tell the key's state.
#include "platform/CString.h"

#include <QStatusBar>

#include <optional>

class QKeyEvent;
class QLabel;

enum class LockKey { Caps, Num, Scroll };

class CStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit CStatusBar(QWidget* parent = nullptr);
    ~CStatusBar() override;

    // The idle text of the message pane (string 57345, or 57346 in help mode).
    void SetIdleMessage(UINT nIDString);
    QString IdleMessage() const;
    // While not empty, the message pane shows text in place of the idle text (a document loading).
    void SetLoadingText(const QString& text);
    QString IndicatorText(LockKey key) const;
    // Shows the lock keys as last reported (nullopt: not known).
    void UpdateIndicators();
    // The caret's line and column (from 1) in the position pane (string 59140); 0 empties it.
    void SetCaretPosition(int nLine, int nColumn);
    QString CaretPositionText() const;

private:
    QLabel* m_pMessage;
    UINT m_nIdleMessage = 0;
    QString m_loadingText;
    QLabel* m_pPosition;
    QLabel* m_pIndicators[3];
};

// The state of a lock key as far as the platform has told it: known from the key events the
// application sees on X11, forgotten when the application loses the focus.
std::optional<bool> LockKeyState(LockKey key);
// Takes the lock-key state from an X11 key event (the watcher passes each one on).
void NoteKeyEvent(const QKeyEvent& event);
// Installs the watcher of key events that LockKeyState reads (once per application).
void WatchLockKeys();
