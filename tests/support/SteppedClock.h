#pragma once
// The program's clock for a test of a wait: it moves only when the program
// sleeps on it, by exactly the time asked, so the wait's outcome never
// depends on how busy the machine is. In place while it lives.

#include "FatalFailures.h"
#include "platform/Clock.h"

#include <functional>
#include <utility>

class SteppedClock : public platform::Clock {
public:
    static constexpr int64_t kStart = 7'000'000;
    SteppedClock() { platform::setClock(this); }
    ~SteppedClock() override { platform::setClock(nullptr); }
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;

    int64_t milliseconds() override { return m_now; }
    // Past a point no wait with a limit reaches, it calls `runaway` once, so
    // that a wait without one ends all the same.
    void sleep(int64_t ms) override
    {
        m_now += ms;
        ++m_sleeps;
        // Called from the program's wait: a fatal failure in a callback ends
        // the callback, never the wait (FatalFailures.h).
        if (onSleep)
            fatalfailures::calledBack(onSleep);
        if (m_now - kStart > 10 * 60 * 1000 && runaway)
            fatalfailures::calledBack(std::exchange(runaway, nullptr));
    }
    int64_t waited() const { return m_now - kStart; }
    int sleeps() const { return m_sleeps; }
    std::function<void()> runaway;
    std::function<void()> onSleep;

private:
    int64_t m_now = kStart;
    int m_sleeps = 0;
};
