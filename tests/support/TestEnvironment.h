#pragma once
// What a test program is given and what its main makes of it: the
// environment as the program found it, before its main changed anything, and
// the one every test program runs in (TestProgram.h). The list of what it
// clears is cmake/ClearedEnvironment.cmake's; tests/platform/ checks both.

#include <optional>
#include <string>

namespace testenv {

// Every test program runs in this locale.
inline constexpr char kLocale[] = TDR_TEST_LOCALE;

// Keeps the environment the program was given: first thing in its main.
void recordGiven();
// Keeps the environment its main made, before the first test.
void recordSet();
// A variable's value as the program was given it, or none.
std::optional<std::string> given(const char* name);
// A variable's value as the program's main left it, or none.
std::optional<std::string> setByMain(const char* name);
// Whether ctest started this program, as its parent: what ctest gives each
// test is then known.
bool startedByCtest();
// Clears the user's desktop settings (ClearedEnvironment.h) and sets one
// locale, no print server and no system bus.
void isolate();

} // namespace testenv
