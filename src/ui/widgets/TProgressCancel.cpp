/*
 * Offers a cancel button while a long run works in the interface thread. offer(true) clears the
 * request and installs an application-wide event filter that holds back user input to everything
 * but the button and refuses window closes. requested() pumps events at most about every 40 ms and
 * reports a click. offer(false) removes the filter and hides the button.
 */
#include "TProgressCancel.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>

TProgressCancel::TProgressCancel(QObject *parent)
    : QObject(parent)
    , m_button(new QPushButton(tr("Annuler")))
{
    m_button->setObjectName(QStringLiteral("btnProgressCancel"));
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->hide();
    connect(m_button, &QPushButton::clicked, this, [this] {
        // Clicks while no run is offered are ignored.
        if (m_offered)
            m_requested = true;
    });
}

TProgressCancel::~TProgressCancel()
{
    // The filter is installed only while offered, so it is removed only then.
    if (m_offered)
        qApp->removeEventFilter(this);
}

void TProgressCancel::offer(bool on)
{
    if (on == m_offered)
        return;
    m_offered = on;
    if (on) {
        m_requested = false;
        m_sinceEvents.invalidate();
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
    if (m_button)
        m_button->setVisible(on);
}

bool TProgressCancel::requested()
{
    if (!m_offered)
        return false;
    // Example: polled every 5 ms, events are processed on the first call and then about once every
    // eight calls.
    if (!m_sinceEvents.isValid() || m_sinceEvents.elapsed() >= 40) {
        QApplication::processEvents(QEventLoop::AllEvents);
        m_sinceEvents.start();
    }
    return m_requested;
}

bool TProgressCancel::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Drop:
        // The run goes on: only the button answers. Input reaches the
        // window (QWindow) first, which hands it to the widget under it.
        return watched != m_button.data() && !watched->isWindowType();
    case QEvent::Close:
        // No window closes under the run.
        event->ignore();
        return true;
    default:
        return false;
    }
}
