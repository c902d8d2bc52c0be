#pragma once
// A fatal failure (ASSERT_..., FAIL()) ends its test wherever the check
// stands. At the test's own level, in its body or in a helper it calls, the
// failure throws GoogleTest's AssertionException, which ends the test as a
// failed ASSERT in the body does (the listener, appended after GoogleTest's
// own, throws once they have seen the failure). No exception may pass through
// Qt's event loop or the program's code, so under them (a dialog's handler, a
// queued or timed call, a scripted answer) the failure closes every modal
// window and pop-up, which ends each loop they hold; from then on every
// dialog of the test is closed as it shows, every scripted dialog is
// cancelled and every wait (runUntil) ends. Test code the program or Qt calls
// back through `calledBack` (WhenShown's handlers, the scripted answers, the
// stepped clock's callbacks) ends at the failure too: the exception goes up
// to `calledBack` and no further. Back at the test's level, the next wait or
// failed check ends the test. A destructor must not wait (runUntil) nor
// assert: an exception would leave it.

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <utility>

namespace fatalfailures {

// Marks code run under Qt's event loop or the program's code, for as long as
// it lives: no exception may leave it.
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

// Ends the test's code at hand when stopping: at the test's own level the
// test, in `calledBack` the code called back. Does nothing elsewhere.
void stopHere();

namespace detail {
class CalledBack {
public:
    CalledBack();
    ~CalledBack();
    CalledBack(const CalledBack&) = delete;
    CalledBack& operator=(const CalledBack&) = delete;
};
} // namespace detail

// Runs test code that Qt's loop or the program's code calls back: a fatal
// failure in it, or in one of its helpers, ends it here, never further.
template <class F>
void calledBack(F&& code)
{
    const detail::CalledBack scope;
    try {
        std::forward<F>(code)();
    } catch (const testing::AssertionException&) {
        // Reported already, and the loops it was in are closing.
    }
}

// How the widget tier closes every modal window and pop-up at a fatal
// failure under Qt's loop; the core tier has none to close.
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
