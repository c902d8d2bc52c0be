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

// What a desktop or the user's shell exports that would change what a test
// sees, written out apart from the list the programs clear
// (ClearedEnvironment.cmake), so that a name dropped from that list fails
// here instead of leaving the checks below with nothing to check.
inline constexpr const char* kDesktopSettings[] = {"QT_QPA_PLATFORMTHEME",
                                                   "QT_STYLE_OVERRIDE",
                                                   "QT_QPA_SYSTEM_ICON_THEME",
                                                   "QT_SCALE_FACTOR",
                                                   "QT_SCREEN_SCALE_FACTORS",
                                                   "QT_ENABLE_HIGHDPI_SCALING",
                                                   "QT_SCALE_FACTOR_ROUNDING_POLICY",
                                                   "QT_USE_PHYSICAL_DPI",
                                                   "QT_FONT_DPI",
                                                   "QT_IM_MODULE",
                                                   "QT_ACCESSIBILITY",
                                                   "QT_LAYOUT_DIRECTION",
                                                   "QT_PLUGIN_PATH",
                                                   "QT_QPA_PLATFORM_PLUGIN_PATH",
                                                   "QT_FATAL_WARNINGS",
                                                   "QT_LOGGING_RULES",
                                                   "QT_MESSAGE_PATTERN",
                                                   "QT_NO_GLIB",
                                                   "FONTCONFIG_FILE",
                                                   "FONTCONFIG_PATH",
                                                   "LANGUAGE",
                                                   "PRINTER",
                                                   "LPDEST"};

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
    for (const char* name : kDesktopSettings)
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
    for (const char* name : kDesktopSettings)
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
        for (const char* name : kDesktopSettings)
            put(name, "1");
        put("QT_A_NEWER_QT_READS", "1");
        put("QT_QPA_PLATFORM", "xcb");
        put("CUPS_SERVER", "localhost:631");
        put("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/run/dbus/system_bus_socket");
        put("LC_ALL", "POSIX");
    }
    ~UsersValues()
    {
        // The latest first: a name put twice gets its first value back.
        for (auto was = m_was.rbegin(); was != m_was.rend(); ++was)
            if (const auto& [name, value] = *was; value)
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
// program was given, made in the TMPDIR it was given, or in /tmp when that
// is unset or empty.
inline void expectTheRunsFolders()
{
    const std::filesystem::path temp = current("TMPDIR").value_or("");
    const std::filesystem::path root = temp.parent_path();
    EXPECT_EQ(temp.filename(), "tmp");
    EXPECT_EQ(root.filename().string().rfind("tdr-test-", 0), 0u) << root;
    const std::string given = testenv::given("TMPDIR").value_or("");
    std::error_code error;
    EXPECT_TRUE(std::filesystem::equivalent(root.parent_path(), given.empty() ? "/tmp" : given, error))
        << root << " is not in " << (given.empty() ? "/tmp" : given);
    EXPECT_EQ(current("XDG_RUNTIME_DIR"), (root / "runtime").string());
    EXPECT_EQ(current("XDG_CONFIG_HOME"), (root / "config").string());
    for (const char* folder : {"tmp", "runtime", "config"})
        EXPECT_TRUE(std::filesystem::is_directory(root / folder)) << folder;
}

} // namespace envchecks
