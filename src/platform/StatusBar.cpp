#include "platform/StatusBar.h"

#include "platform/Resources.h"
#include "resources/ids/Framework.h"
#include "resources/ids/Strings.h"
#include "resources/resource.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace {

// The X11 modifier bits of a key event's state: Lock is Caps Lock, Mod2 is Num Lock on every common
// keyboard map. Scroll Lock has no modifier bit, so its state is never known.
constexpr quint32 kLockMask = 0x02;
constexpr quint32 kMod2Mask = 0x10;

std::optional<quint32> g_modifiers;

class CLockKeyWatcher : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* object, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (QGuiApplication::platformName() == "xcb")
                NoteKeyEvent(*static_cast<QKeyEvent*>(event));
            break;
        case QEvent::ApplicationDeactivate:
            // Keys pressed in other programs are not seen: the state is no longer known.
            g_modifiers.reset();
            break;
        default:
            break;
        }
        return QObject::eventFilter(object, event);
    }
};

} // namespace

// A key event carries the modifier state from before the event. That is the state after it for every
// key but the lock keys themselves: pressing one turns its lock on when it was off, and off (at the
// release) when it was on; its release tells nothing new.
void NoteKeyEvent(const QKeyEvent& event) {
    if (event.isAutoRepeat())
        return;
    quint32 state = event.nativeModifiers();
    const quint32 lock =
        event.key() == Qt::Key_CapsLock ? kLockMask : (event.key() == Qt::Key_NumLock ? kMod2Mask : 0);
    if (lock) {
        if (event.type() == QEvent::KeyRelease)
            return;
        state ^= lock;
    }
    g_modifiers = state;
}

std::optional<bool> LockKeyState(LockKey key) {
    if (!g_modifiers || key == LockKey::Scroll)
        return std::nullopt;
    return (*g_modifiers & (key == LockKey::Caps ? kLockMask : kMod2Mask)) != 0;
}

void WatchLockKeys() {
    static CLockKeyWatcher* watcher = nullptr;
    if (!watcher && qApp) {
        watcher = new CLockKeyWatcher(qApp);
        qApp->installEventFilter(watcher);
    }
}

CStatusBar::CStatusBar(QWidget* parent)
    : QStatusBar(parent), m_pMessage(new QLabel(this)), m_pPosition(new QLabel(this)) {
    setObjectName("StatusBar");
    addWidget(m_pMessage, 1);
    m_pPosition->setFrameShape(QFrame::Panel);
    m_pPosition->setFrameShadow(QFrame::Sunken);
    m_pPosition->setMinimumWidth(
        m_pPosition->fontMetrics().horizontalAdvance(LoadQString(ID_INDICATOR_POSITION).arg(99999).arg(999)) +
        8);
    addPermanentWidget(m_pPosition);
    const UINT ids[3] = {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    for (int i = 0; i < 3; ++i) {
        m_pIndicators[i] = new QLabel(this);
        m_pIndicators[i]->setFrameShape(QFrame::Panel);
        m_pIndicators[i]->setFrameShadow(QFrame::Sunken);
        m_pIndicators[i]->setAlignment(Qt::AlignCenter);
        // Room for the text whether or not it shows, so that the panes do not jump.
        m_pIndicators[i]->setMinimumWidth(
            m_pIndicators[i]->fontMetrics().horizontalAdvance(LoadQString(ids[i])) + 8);
        addPermanentWidget(m_pIndicators[i]);
    }
    SetIdleMessage(AFX_IDS_IDLEMESSAGE);
    WatchLockKeys();
    UpdateIndicators();
}

CStatusBar::~CStatusBar() = default;

void CStatusBar::SetIdleMessage(UINT nIDString) {
    m_nIdleMessage = nIDString;
    m_pMessage->setText(m_loadingText.isEmpty() ? LoadQString(nIDString) : m_loadingText);
}

void CStatusBar::SetLoadingText(const QString& text) {
    if (text == m_loadingText)
        return;
    m_loadingText = text;
    SetIdleMessage(m_nIdleMessage);
}

QString CStatusBar::IdleMessage() const {
    return m_pMessage->text();
}

QString CStatusBar::IndicatorText(LockKey key) const {
    return m_pIndicators[static_cast<int>(key)]->text();
}

void CStatusBar::SetCaretPosition(int nLine, int nColumn) {
    const QString text = nLine > 0 ? LoadQString(ID_INDICATOR_POSITION).arg(nLine).arg(nColumn) : QString();
    if (m_pPosition->text() != text)
        m_pPosition->setText(text);
}

QString CStatusBar::CaretPositionText() const {
    return m_pPosition->text();
}

void CStatusBar::UpdateIndicators() {
    const UINT ids[3] = {ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    for (int i = 0; i < 3; ++i) {
        const std::optional<bool> on = LockKeyState(static_cast<LockKey>(i));
        const QString text = on.value_or(false) ? LoadQString(ids[i]) : QString();
        if (m_pIndicators[i]->text() != text)
            m_pIndicators[i]->setText(text);
    }
}
