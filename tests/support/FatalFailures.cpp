#include "FatalFailures.h"

#include <exception>
#include <thread>
#include <utility>
#include <vector>

namespace fatalfailures {
namespace {

struct State {
    // The scopes the code at hand runs in, the innermost last: true for test
    // code called back (calledBack), false for Qt's loop or the program's
    // code (Nested).
    std::vector<bool> scopes;
    // Between a test's start and its end. GoogleTest's own record of the
    // test may not be asked while a failure is reported.
    bool inTest = false;
    bool stopping = false;
    void (*closer)() = nullptr;
    std::thread::id tests = std::this_thread::get_id();
};

State& state()
{
    static State s;
    return s;
}

bool onTestsThread() { return std::this_thread::get_id() == state().tests; }

// Where an exception may end the test's code at hand: in a test, on its
// thread, at its own level or in test code called back, with no exception
// already under way (a destructor run by one).
bool mayThrow()
{
    const State& s = state();
    return onTestsThread() && s.inTest && (s.scopes.empty() || s.scopes.back()) && std::uncaught_exceptions() == 0;
}

class Listener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        state().inTest = true;
        state().stopping = false;
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
        state().inTest = false;
        state().stopping = false;
    }
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        State& s = state();
        if (!result.failed() || !onTestsThread() || !s.inTest)
            return;
        if (!result.fatally_failed() && !s.stopping)
            return;
        // Under Qt's loop: every loop the test is in ends.
        if (!s.scopes.empty() && !std::exchange(s.stopping, true) && s.closer)
            s.closer();
        if (mayThrow())
            throw testing::AssertionException(result);
    }
};

// Appends the listener at the first set-up of the environment: after
// InitGoogleTest, so after every listener the flags asked for.
class Installer : public testing::Environment {
    void SetUp() override
    {
        static bool appended = false;
        if (!std::exchange(appended, true))
            testing::UnitTest::GetInstance()->listeners().Append(new Listener);
    }
};

void enter(bool calledBack)
{
    if (onTestsThread())
        state().scopes.push_back(calledBack);
}

void leave()
{
    if (onTestsThread())
        state().scopes.pop_back();
}

} // namespace

Nested::Nested() { enter(false); }
Nested::~Nested() { leave(); }
detail::CalledBack::CalledBack() { enter(true); }
detail::CalledBack::~CalledBack() { leave(); }

bool stopping() { return state().stopping; }

void stopHere()
{
    if (state().stopping && mayThrow())
        throw testing::AssertionException(
            testing::TestPartResult(testing::TestPartResult::kFatalFailure, __FILE__, __LINE__,
                                    "the test stops: a fatal failure ended its dialogs and waits"));
}

void setCloser(void (*closer)()) { state().closer = closer; }

void install()
{
    state().tests = std::this_thread::get_id();
    testing::AddGlobalTestEnvironment(new Installer);
}

} // namespace fatalfailures
