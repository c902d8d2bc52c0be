#pragma once
// Checks of the environment a test program runs in (TestEnvironment.h), for
// a program of either tier: as ctest gives each test, and as the program's
// main makes it from whatever the user's environment holds.

#include "ClearedEnvironment.h"
#include "TestEnvironment.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace envchecks {

inline std::optional<std::string> current(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// What ctest gave this program, when ctest started it (run by hand it
// skips): no print server, no system bus, one locale, none of the user's
// desktop settings, and `platform` for Qt's platform when given.
inline void expectGivenByCtest(const std::optional<std::string>& platform)
{
    if (!testenv::startedByCtest())
        GTEST_SKIP() << "Run by hand: what ctest gives is not known here";
    EXPECT_EQ(testenv::given("CUPS_SERVER"), TDR_NO_PRINT_SERVER);
    EXPECT_EQ(testenv::given("DBUS_SYSTEM_BUS_ADDRESS"), TDR_NO_SYSTEM_BUS);
    EXPECT_EQ(testenv::given("LC_ALL"), testenv::kLocale);
    for (const char* name : tdr::kClearedEnvironment)
        EXPECT_EQ(testenv::given(name), std::nullopt) << name;
    if (platform) {
        EXPECT_EQ(testenv::given("QT_QPA_PLATFORM"), platform);
    }
}

// In a death test's child: what the program's main made of the user's
// values (the test's body, run again in the child, puts them back after
// main), each variable it got wrong on the standard error, and the exit
// status 0 when it got none wrong. `platform` starts Qt's platform for a ui
// program.
[[noreturn]] inline void reportWhatMainSet(const char* platform)
{
    std::string wrong;
    const auto expect = [&](const char* name, const std::optional<std::string>& wanted) {
        if (const std::optional<std::string> got = testenv::setByMain(name); got != wanted)
            wrong += std::string(name) + " is " + got.value_or("unset") + "\n";
    };
    expect("CUPS_SERVER", TDR_NO_PRINT_SERVER);
    expect("DBUS_SYSTEM_BUS_ADDRESS", TDR_NO_SYSTEM_BUS);
    expect("LC_ALL", testenv::kLocale);
    for (const char* name : tdr::kClearedEnvironment)
        expect(name, std::nullopt);
    expect("QT_A_NEWER_QT_READS", std::nullopt);
    const std::string qpa = testenv::setByMain("QT_QPA_PLATFORM").value_or("");
    if (platform && qpa.rfind(platform, 0) != 0)
        wrong += "QT_QPA_PLATFORM is " + qpa + "\n";
    std::fputs(wrong.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(wrong.empty() ? 0 : 1);
}

// The user's values of what a test program sets or clears, put in the
// environment while it lives: a program started then gets them.
class UsersValues {
public:
    UsersValues()
    {
        for (const char* name : tdr::kClearedEnvironment)
            put(name, "1");
        put("QT_A_NEWER_QT_READS", "1");
        put("QT_QPA_PLATFORM", "xcb");
        put("CUPS_SERVER", "localhost:631");
        put("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/run/dbus/system_bus_socket");
        put("LC_ALL", "POSIX");
    }
    ~UsersValues()
    {
        for (const auto& [name, value] : m_was)
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
    }
    UsersValues(const UsersValues&) = delete;
    UsersValues& operator=(const UsersValues&) = delete;

private:
    void put(const char* name, const char* value)
    {
        m_was.emplace_back(name, current(name));
        ::setenv(name, value, 1);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_was;
};

// The run's own folders: its temporary folder, runtime folder and settings
// side by side in one folder of the run's (RunTempFolder.h), whatever the
// program was given.
inline void expectTheRunsFolders()
{
    const std::filesystem::path temp = current("TMPDIR").value_or("");
    const std::filesystem::path root = temp.parent_path();
    EXPECT_EQ(temp.filename(), "tmp");
    EXPECT_EQ(root.filename().string().rfind("tdr-test-", 0), 0u) << root;
    EXPECT_EQ(current("XDG_RUNTIME_DIR"), (root / "runtime").string());
    EXPECT_EQ(current("XDG_CONFIG_HOME"), (root / "config").string());
    for (const char* folder : {"tmp", "runtime", "config"})
        EXPECT_TRUE(std::filesystem::is_directory(root / folder)) << folder;
}

} // namespace envchecks
