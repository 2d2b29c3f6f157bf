#pragma once
// The controls' background work (the wrapping of the lines not yet laid out, after a load or a change
// of width) kept out of the way of the user. A control runs it in slices from a zero-time timer of its
// own, one slice per pass of the event loop, each sized by its own estimate to about 10 ms (more while
// the estimate lags). A key that comes during a pass waits for the slice in progress; and the paint the
// key causes waited for one more, since the timer fires again before the paint. So input anywhere in
// the program holds every control's slices back until the input's paint is done and the burst of
// typing it belongs to has paused: keys a quarter of a second apart or closer find no slice running,
// and the first key of a burst waits at most for one slice.
//
// The controls' timers are not reachable through QScintilla's interface: a control made and watched is
// asked for idle work once, and the timer it makes for it is seen made. The timers of other controls
// are left alone.
//
// A slice that changes the heights of wrapped lines may change the vertical scroll bar's range, and the
// control then paints its whole view again (3-17 ms in 100 MiB of wrapped lines), though it wrapped only
// lines off screen. The views' paints are held during a slice; a view whose screen the slice changed
// (the line at its top, the heights of the lines shown, or the colours of lines not coloured yet) is
// painted again in full.
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

class QChildEvent;
class QsciScintillaBase;

class CIdlePacer : public QObject {
public:
    // The one pacer, watching the application's events from its first call.
    static CIdlePacer& Instance();

    // How long the slices wait after input before they go on: longer than the time between keys
    // when typing.
    static constexpr int kHoldMs = 250;
    bool IsHolding() const { return m_resume.isActive(); }
    // How many controls' idle timers have been seen.
    std::size_t KnownTimers() const { return m_timers.size(); }
    // A control, just made (before it had idle work), whose slices are paced, and whose view is painted again
    // after a slice only when the slice changed its screen.
    void Watch(QsciScintillaBase* pControl);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CIdlePacer();
    // Stops the timers and holds them for kHoldMs from now.
    void Hold();
    void StopTimers();
    void Resume();
    // Whether watched is the idle timer of a watched control.
    bool IsIdleTimer(QObject* watched);
    // Remembers what a control's own object makes, for Watch.
    void NoteNewTimer(QObject* watched, const QChildEvent& event);
    // The slice that event starts, with the watched views' paints held.
    void RunSlice(QObject* timer, QEvent* event);

    struct Timer {
        QPointer<QTimer> timer;
        bool bStopped = false;
    };
    std::vector<Timer> m_timers;
    std::vector<QPointer<QsciScintillaBase>> m_controls;
    QPointer<QObject> m_newChild;
    QTimer m_resume;
};
