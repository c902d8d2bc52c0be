#include "FatalFailures.h"

#include <exception>
#include <gtest/gtest.h>
#include <thread>
#include <utility>

namespace fatalfailures {
namespace {

struct State {
    int nested = 0;
    bool inTest = false; // between a test's start and its end: GoogleTest's own
                         // record of it may not be asked while a failure is reported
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

// Where an exception may end the test: in a test (its fixture's set-up, body
// or tear-down), at its own level, with no exception already under way (a
// destructor run by one).
bool atTestLevel()
{
    return onTestsThread() && state().inTest && state().nested == 0 && std::uncaught_exceptions() == 0;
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
        if (!result.failed() || !onTestsThread())
            return;
        if (!result.fatally_failed() && !state().stopping)
            return;
        if (atTestLevel())
            throw testing::AssertionException(result);
        if (state().stopping || !state().inTest)
            return;
        state().stopping = true;
        if (state().closer)
            state().closer();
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

} // namespace

Nested::Nested()
{
    if (onTestsThread())
        ++state().nested;
}

Nested::~Nested()
{
    if (onTestsThread())
        --state().nested;
}

bool stopping() { return state().stopping; }

void stopHere()
{
    if (state().stopping && atTestLevel())
        throw testing::AssertionException(testing::TestPartResult(
            testing::TestPartResult::kFatalFailure, __FILE__, __LINE__,
            "the test stops: a fatal failure ended its dialogs and waits"));
}

void setCloser(void (*closer)()) { state().closer = closer; }

void install()
{
    state().tests = std::this_thread::get_id();
    testing::AddGlobalTestEnvironment(new Installer);
}

} // namespace fatalfailures
