#pragma once
#include <cstdint>

namespace platform {

// The time the program's waits go by (Pause, the tries for a leased file):
// the system's steady clock and real sleeps, unless a test puts a clock of
// its own in place, so that no test of a wait depends on how busy the
// machine is.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds from a fixed point.
    virtual int64_t milliseconds() = 0;
    // Lets `ms` milliseconds pass on this clock.
    virtual void sleep(int64_t ms) = 0;
};
// Puts `clock` in place of the system's for every wait that reads the time
// after (nullptr: the system's again). For tests, set while no wait runs.
void setClock(Clock* clock);

// Milliseconds since the program's clock started; never wraps in practice.
int64_t milliseconds();

// Lets the application process its pending window messages.
void processPendingEvents();

// Sleeps the calling thread for ms milliseconds.
void sleepMilliseconds(int64_t ms);

} // namespace platform
