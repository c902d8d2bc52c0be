/*
 * Keeps one handler table for each event kind, keyed by the watched object. Each registration goes
 * through watch(), which installs this filter once per object and clears its entries from all four
 * tables when the object is destroyed. eventFilter looks up the watched object in the table for
 * the event's type and calls a copy of that handler. Only the key handler can consume an event;
 * every other event always goes on to the widget.
 */
#include "WidgetEvents.h"

namespace platform {

void WidgetEvents::watch(QObject* widget)
{
    // An object already in any table has the filter and the destroyed connection, so both are set
    // up only once per object.
    if (!m_lost.contains(widget) && !m_got.contains(widget) && !m_keys.contains(widget) && !m_mouse.contains(widget)) {
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, this, [this, widget] {
            m_lost.remove(widget);
            m_got.remove(widget);
            m_keys.remove(widget);
            m_mouse.remove(widget);
        });
    }
}

void WidgetEvents::onLostFocus(QObject* widget, std::function<void(Qt::FocusReason)> handler)
{
    watch(widget);
    // Registering the same kind again replaces the earlier handler, because QHash::insert keeps
    // one value per key.
    m_lost.insert(widget, std::move(handler));
}

void WidgetEvents::onGotFocus(QObject* widget, std::function<void(Qt::FocusReason)> handler)
{
    watch(widget);
    m_got.insert(widget, std::move(handler));
}

void WidgetEvents::onKeyPress(QObject* widget, std::function<bool(QKeyEvent*)> handler)
{
    watch(widget);
    m_keys.insert(widget, std::move(handler));
}

void WidgetEvents::onMouseDown(QObject* widget, std::function<void(Qt::MouseButton)> handler)
{
    watch(widget);
    m_mouse.insert(widget, std::move(handler));
}

bool WidgetEvents::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            break;
        if (auto it = m_lost.constFind(watched); it != m_lost.constEnd()) {
            const auto handler = *it; // the handler may change the filter's tables
            handler(reason);
        }
        break;
    }
    case QEvent::FocusIn:
        if (auto it = m_got.constFind(watched); it != m_got.constEnd()) {
            const auto handler = *it;
            handler(static_cast<QFocusEvent*>(event)->reason());
        }
        break;
    case QEvent::KeyPress:
        if (auto it = m_keys.constFind(watched); it != m_keys.constEnd()) {
            const auto handler = *it;
            // The key handler's answer becomes the filter's answer: true stops the key before the
            // widget sees it.
            return handler(static_cast<QKeyEvent*>(event));
        }
        break;
    case QEvent::MouseButtonPress:
        if (auto it = m_mouse.constFind(watched); it != m_mouse.constEnd()) {
            const auto handler = *it;
            handler(static_cast<QMouseEvent*>(event)->button());
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
