#pragma once
// A window acted on as a person would act on it: once it is there, never
// after a time. A modal dialog runs an event loop of its own; what a test
// does to it runs in that loop, queued as the dialog shows, and waits there
// for the state it needs. A state that never comes holds the test, and the
// test's own time limit turns that into a failure; no time decides a run.
// A fatal failure in what runs there closes the dialog, and every dialog
// shown after it, and ends every wait (FatalFailures.h).

#include "FatalFailures.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>

// Runs the event loop until `done` holds, waking for events only. After a
// fatal failure it waits no more: it ends the test at the test's own level,
// and a dialog's handler in the dialog's loop.
inline void runUntil(const std::function<bool()>& done)
{
    while (!fatalfailures::stopping() && !done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    fatalfailures::stopHere();
}

// Runs the event loop until nothing is left to do now: what was posted or
// queued has run, and what that posted in turn; timers not yet due wait.
inline void runUntilIdle()
{
    while (!fatalfailures::stopping() && QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {}
    fatalfailures::stopHere();
}

// A window closed as its close box does, a dialog as cancelled, whatever
// loop it runs.
inline void closeWindow(QWidget& window)
{
    if (auto* dialog = qobject_cast<QDialog*>(&window))
        dialog->done(QDialog::Rejected);
    else
        window.close();
}

// Closes the pop-ups and modal windows open, the innermost first, which ends
// the loop each of them runs. One that stays open ends the round.
inline void closeEveryModalWindow()
{
    while (QWidget* open = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                             : QApplication::activeModalWidget()) {
        closeWindow(*open);
        if (open == QApplication::activePopupWidget() || open == QApplication::activeModalWidget())
            return;
    }
}

// While it lives, hands each window of type T that shows to `atShow` as Qt
// shows it (before the window's own loop runs, so nothing it started has
// been answered yet), and then to `inItsLoop` from the event loop that shows
// it, once the showing is done. A fatal failure in either ends it and closes
// the window; after one in the test, a window that shows is closed at once.
template <class T>
class WhenShown : public QObject {
public:
    explicit WhenShown(std::function<void(T&)> inItsLoop, std::function<void(T&)> atShow = {})
        : m_inItsLoop(std::move(inItsLoop)), m_atShow(std::move(atShow))
    {
        qApp->installEventFilter(this);
    }
    ~WhenShown() override { qApp->removeEventFilter(this); }
    WhenShown(const WhenShown&) = delete;
    WhenShown& operator=(const WhenShown&) = delete;

    // How many windows it was handed.
    int shown() const { return m_shown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* window = qobject_cast<T*>(watched);
        if (!window || !window->isWindow())
            return false;
        ++m_shown;
        if (m_atShow && !fatalfailures::stopping())
            fatalfailures::calledBack([&] { m_atShow(*window); });
        QMetaObject::invokeMethod(
            window,
            [self = QPointer<WhenShown>(this), shown = QPointer<T>(window)] {
                if (self && shown && self->m_inItsLoop && !fatalfailures::stopping())
                    fatalfailures::calledBack([&] { self->m_inItsLoop(*shown); });
                if (shown && fatalfailures::stopping())
                    closeWindow(*shown);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void(T&)> m_inItsLoop;
    std::function<void(T&)> m_atShow;
    int m_shown = 0;
};
