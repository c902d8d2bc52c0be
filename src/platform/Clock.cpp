/*
 * Supplies the program's time: a clock installed by setClock, or else a system clock built on
 * QElapsedTimer and QThread::msleep.
 */
#include "Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>

namespace platform {

namespace {
class SystemClock : public Clock {
public:
    int64_t milliseconds() override
    {
        // Started on the first call, so readings count from the first query rather than from
        // program start.
        static QElapsedTimer timer = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return timer.elapsed();
    }
    void sleep(int64_t ms) override
    {
        if (ms > 0)
            QThread::msleep(static_cast<unsigned long>(ms));
    }
};

// Null means the system clock is in force; setClock(nullptr) returns to it.
std::atomic<Clock*> clockSet{nullptr};

Clock& clockInForce()
{
    static SystemClock system;
    Clock* set = clockSet.load();
    return set ? *set : system;
}
} // namespace

void setClock(Clock* clock) { clockSet.store(clock); }

int64_t milliseconds() { return clockInForce().milliseconds(); }

void processPendingEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void sleepMilliseconds(int64_t ms)
{
    // Zero or negative durations return at once and never reach the clock in force.
    if (ms > 0)
        clockInForce().sleep(ms);
}

} // namespace platform
