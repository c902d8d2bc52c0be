#pragma once
// A fatal failure (ASSERT_..., FAIL()) ends its test wherever the check
// stands. At the test's own level, in its body or in a helper it calls, the
// failure throws GoogleTest's AssertionException, which ends the test as a
// failed ASSERT in the body does (the listener, appended after GoogleTest's
// own, throws once they have seen the failure). Under Qt's event loop (a
// dialog's handler, a queued or timed call) or when the program's code calls
// the test back (the scripted answers, the stepped clock), no exception may
// pass: the failure closes every modal window and pop-up instead, so that
// each loop they hold ends, and from then on every dialog of the test is
// closed as it shows, every scripted dialog answered as cancelled and every
// wait (runUntil) ended; back at the test's level, the next wait or check
// that fails ends the test.

#include <QCoreApplication>

namespace fatalfailures {

// Marks code run under Qt's event loop or called back by the program's code,
// for as long as it lives.
class Nested {
public:
    Nested();
    ~Nested();
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
};

// A fatal failure since the test began: what the test waits on or answers
// should end at once.
bool stopping();

// Ends the test when stopping and called at the test's own level (in no
// Nested scope, on the tests' thread, while no exception is under way);
// does nothing otherwise.
void stopHere();

// How the widget tier closes every modal window and pop-up at a fatal
// failure in a Nested scope; the core tier has none to close.
void setCloser(void (*closer)());

// Puts the listener after GoogleTest's own: it is appended as the tests
// start, once the flags have set up GoogleTest's printers. Called by each
// program's main before its tests run.
void install();

// The application of a test program: every event it delivers is Nested.
template <class App>
class CountingApplication : public App {
public:
    using App::App;
    bool notify(QObject* receiver, QEvent* event) override
    {
        const Nested underQt;
        return App::notify(receiver, event);
    }
};

} // namespace fatalfailures
