#include "platform/IdlePacer.h"

#include <Qsci/qsciscintillabase.h>

#include <QChildEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstring>

namespace {
using Base = QsciScintillaBase;

long Send(const Base& control, unsigned int message, unsigned long wParam = 0) {
    return control.SendScintilla(message, wParam);
}

// What a control shows, as far as its background work can change it: the document line at its top and
// how far into it the view starts, the display lines of the document lines shown (their heights), the
// horizontal scroll and the size of the view (a scroll bar that comes or goes resizes it; a real screen is
// never all zeros: it shows a line). Empty when the lines shown (and
// the one after them, whose folding the margin draws) are not all coloured yet: colouring them may change the
// screen.
using Screen = std::array<long, 6>;

Screen ScreenOf(const Base& control) {
    const long top = Send(control, Base::SCI_GETFIRSTVISIBLELINE);
    const long topLine = Send(control, Base::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(top));
    const long topStart = Send(control, Base::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(topLine));
    const long bottomLine = Send(control, Base::SCI_DOCLINEFROMVISIBLE,
                                 static_cast<unsigned long>(top + Send(control, Base::SCI_LINESONSCREEN)));
    const long afterShown =
        Send(control, Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(bottomLine + 2));
    if (Send(control, Base::SCI_GETENDSTYLED) <
        (afterShown < 0 ? Send(control, Base::SCI_GETLENGTH) : afterShown))
        return {};
    const long shownHeight =
        Send(control, Base::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(bottomLine + 1)) - topStart;
    const QSize size = control.viewport()->size();
    return {topLine,      top - topStart, shownHeight, Send(control, Base::SCI_GETXOFFSET),
            size.width(), size.height()};
}
} // namespace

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
    std::erase_if(m_timers, [](const Timer& t) { return !t.timer; });
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [watched](const Timer& t) { return t.timer == watched; });
}

void CIdlePacer::NoteNewTimer(QObject* watched, const QChildEvent& event) {
    // The control's own object (QScintilla's class behind the widget, owned by no QObject) makes its
    // idle timer when it first has idle work, and no other child. The child is told of before it is
    // a QTimer.
    if (!std::strcmp(watched->metaObject()->className(), "QsciScintillaQt"))
        m_newChild = event.child();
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
    case QEvent::ChildAdded:
        NoteNewTimer(watched, *static_cast<QChildEvent*>(event));
        break;
    case QEvent::Timer:
        if (!IsIdleTimer(watched))
            break;
        // A slice due while input holds them waits: the timer stops until the hold ends. The control
        // still counts its idle work as running, so a change meanwhile does not start it again.
        if (IsHolding())
            StopTimers();
        else
            RunSlice(watched, event);
        return true;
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

void CIdlePacer::Watch(QsciScintillaBase* pControl) {
    std::erase_if(m_controls, [](const QPointer<QsciScintillaBase>& p) { return !p; });
    m_controls.emplace_back(pControl);
    // Wrapping asked for, and given up at once, is idle work: the control makes its idle timer now,
    // and it is known as this control's. (Its one slice finds nothing to do.)
    m_newChild = nullptr;
    const long nWrap = pControl->SendScintilla(Base::SCI_GETWRAPMODE);
    pControl->SendScintilla(Base::SCI_SETWRAPMODE, static_cast<unsigned long>(Base::SC_WRAP_WORD));
    pControl->SendScintilla(Base::SCI_SETWRAPMODE, static_cast<unsigned long>(nWrap));
    if (auto* timer = qobject_cast<QTimer*>(m_newChild.data()))
        m_timers.push_back({timer});
    m_newChild = nullptr;
}

void CIdlePacer::RunSlice(QObject* timer, QEvent* event) {
    struct Held {
        QPointer<QsciScintillaBase> control;
        Screen screen;
    };
    std::vector<Held> held;
    for (const QPointer<QsciScintillaBase>& control : m_controls) {
        QWidget* viewport = control ? control->viewport() : nullptr;
        // Updates held by someone else are left to them; a view not coloured through its screen is
        // not held at all.
        if (!viewport || !viewport->isVisible() || !viewport->updatesEnabled())
            continue;
        const Screen screen = ScreenOf(*control);
        if (screen == Screen{})
            continue;
        // The attribute alone: setUpdatesEnabled(true) would paint the view again when it is cleared.
        viewport->setAttribute(Qt::WA_UpdatesDisabled, true);
        held.push_back({control, screen});
    }
    timer->event(event);
    for (const Held& h : held) {
        if (!h.control)
            continue;
        h.control->viewport()->setAttribute(Qt::WA_UpdatesDisabled, false);
        if (ScreenOf(*h.control) != h.screen)
            h.control->viewport()->update();
    }
}
