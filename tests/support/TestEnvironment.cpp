#include "TestEnvironment.h"

#include "ClearedEnvironment.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <unistd.h>

namespace testenv {
namespace {
using Variables = std::map<std::string, std::string>;

Variables& givenVariables()
{
    static Variables variables;
    return variables;
}

Variables& setVariables()
{
    static Variables variables;
    return variables;
}

void record(Variables& variables)
{
    variables.clear();
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        if (const size_t equals = variable.find('='); equals != std::string::npos)
            variables.emplace(variable.substr(0, equals), variable.substr(equals + 1));
    }
}

std::optional<std::string> valueIn(const Variables& variables, const char* name)
{
    const auto found = variables.find(name);
    return found == variables.end() ? std::nullopt : std::optional(found->second);
}
} // namespace

void recordGiven() { record(givenVariables()); }

void recordSet() { record(setVariables()); }

std::optional<std::string> given(const char* name) { return valueIn(givenVariables(), name); }

std::optional<std::string> setByMain(const char* name) { return valueIn(setVariables(), name); }

bool startedByCtest()
{
    std::ifstream comm("/proc/" + std::to_string(::getppid()) + "/comm");
    std::string name;
    return std::getline(comm, name) && name == "ctest";
}

void isolate()
{
    tdr::clearInheritedEnvironment();
    // One locale wherever the tests run, the one Qt falls back to when the
    // machine's is not UTF-8. With none set at all, LeakSanitizer (GCC 12)
    // reads a bogus range of thread-local storage at the end of one program
    // and its tracer crashes, every time.
    ::setenv("LC_ALL", kLocale, 1);
    ::setenv("CUPS_SERVER", TDR_NO_PRINT_SERVER, 1);
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", TDR_NO_SYSTEM_BUS, 1);
}

} // namespace testenv
