#include "RunTempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace {
// Names the run's temporary folder to a death test's child.
constexpr char kRunTemp[] = "TDR_TEST_RUN_TMPDIR";

// The entries of a folder, "." and ".." aside.
std::vector<std::string> entriesOf(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..")
                names.emplace_back(name);
        }
        ::closedir(dir);
    }
    return names;
}
} // namespace

RunTempFolder::RunTempFolder()
{
    const char* given = std::getenv("TMPDIR");
    const char* parents = std::getenv(kRunTemp);
    if (parents && given && std::string_view(parents) == given) {
        m_child = m_made = true;
        return;
    }
    std::string root = std::string(given && *given ? given : "/tmp") + "/tdr-test-XXXXXX";
    if (!::mkdtemp(root.data()))
        return;
    m_root = root;
    m_temp = root + "/tmp";
    if (::mkdir(m_temp.c_str(), 0700) != 0)
        return;
    // Without a runtime folder of the user's, Qt makes one in the temporary
    // folder and keeps it: the run has its own, beside.
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        const std::string runtime = root + "/runtime";
        if (::mkdir(runtime.c_str(), 0700) != 0)
            return;
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    // Qt keeps the file dialogs' last folder and history in the user's
    // settings: a run neither reads what this machine's user left there nor
    // leaves its own behind.
    const std::string config = root + "/config";
    if (::mkdir(config.c_str(), 0700) != 0)
        return;
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("TMPDIR", m_temp.c_str(), 1);
    ::setenv(kRunTemp, m_temp.c_str(), 1);
    m_made = true;
}

RunTempFolder::~RunTempFolder()
{
    if (!m_child && !m_root.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
}

bool RunTempFolder::leftNothing() const
{
    if (m_child)
        return true;
    if (!m_made) {
        std::fprintf(stderr, "The run's temporary folder could not be made\n");
        return false;
    }
    const std::vector<std::string> left = entriesOf(m_temp);
    for (const std::string& name : left)
        std::fprintf(stderr, "Left behind in the run's temporary folder: %s\n", name.c_str());
    return left.empty();
}
