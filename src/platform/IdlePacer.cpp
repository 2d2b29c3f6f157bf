#include "platform/IdlePacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cstring>

CIdlePacer& CIdlePacer::Instance() {
    static CIdlePacer* pacer = new CIdlePacer; // lives as long as the application's event loop
    return *pacer;
}

CIdlePacer::CIdlePacer() {
    m_resume.setSingleShot(true);
    m_resume.setInterval(kHoldMs);
    connect(&m_resume, &QTimer::timeout, this, [this] { Resume(); });
    QCoreApplication::instance()->installEventFilter(this);
}

bool CIdlePacer::IsIdleTimer(QObject* watched) {
    auto* timer = qobject_cast<QTimer*>(watched);
    // The control's own object (QScintilla's class behind the widget) owns no other QTimer.
    if (!timer || !timer->parent() ||
        std::strcmp(timer->parent()->metaObject()->className(), "QsciScintillaQt"))
        return false;
    std::erase_if(m_timers, [](const Timer& t) { return !t.timer; });
    if (std::none_of(m_timers.begin(), m_timers.end(), [timer](const Timer& t) { return t.timer == timer; }))
        m_timers.push_back({timer});
    return true;
}

bool CIdlePacer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        Hold();
        break;
    case QEvent::MouseMove:
        // A drag; a mouse passing over the window is no input to wait for.
        if (static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton)
            Hold();
        break;
    case QEvent::Timer:
        // A slice due while input holds them waits: the timer stops until the hold ends. The control
        // still counts its idle work as running, so a change meanwhile does not start it again.
        if (IsHolding() && IsIdleTimer(watched)) {
            StopTimers();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void CIdlePacer::Hold() {
    StopTimers();
    m_resume.start();
}

void CIdlePacer::StopTimers() {
    for (Timer& t : m_timers)
        if (t.timer && t.timer->isActive()) {
            t.timer->stop();
            t.bStopped = true;
        }
}

void CIdlePacer::Resume() {
    for (Timer& t : m_timers)
        if (t.timer && t.bStopped)
            t.timer->start(0);
    for (Timer& t : m_timers)
        t.bStopped = false;
}
