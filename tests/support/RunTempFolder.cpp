#include "RunTempFolder.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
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

// A variable's value when it is set and not empty, as Qt reads it.
const char* nonEmpty(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Starts the run folder's reaper and returns the end of its pipe that the
// program holds, or -1; the program writes the folder's name there once it
// is made. The reaper waits for the pipe's end, which comes when every holder
// of that end is gone: the program, however it ended (the end is closed on
// exec, so a program it starts does not hold it), and then removes the
// folder. A program killed at ctest's time limit goes with every process
// ctest finds below it, so the reaper is none: started twice over, in a
// session of its own, its parent gone at once, it is nobody's child in the
// program's tree; it holds none of the program's descriptors (ctest waits for
// its output pipes to close) and ends with _exit (no handler of the
// program's runs there, nor LeakSanitizer's check).
int startReaper()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    const pid_t first = ::fork();
    if (first == 0) {
        ::setsid();
        if (::fork() != 0)
            ::_exit(0);
        // The pipe's end as descriptor 3, the standard ones on /dev/null,
        // nothing else open (the program's end of the pipe least of all).
        const int end = ::fcntl(ends[0], F_DUPFD, 3);
        const int nothing = ::open("/dev/null", O_RDWR);
        if (end < 0 || nothing < 0 || ::dup2(nothing, 0) < 0 || ::dup2(nothing, 1) < 0 || ::dup2(nothing, 2) < 0
            || ::dup2(end, 3) < 0)
            ::_exit(1);
        if (::close_range(4, ~0U, 0) != 0)
            for (int fd = 4, last = int(::sysconf(_SC_OPEN_MAX)); fd < last; ++fd)
                ::close(fd);
        (void)!::chdir("/");
        std::string root;
        char buffer[512];
        for (ssize_t got; (got = ::read(3, buffer, sizeof buffer)) != 0;)
            if (got > 0)
                root.append(buffer, size_t(got));
            else if (errno != EINTR)
                ::_exit(1);
        std::error_code ignored;
        if (!root.empty())
            std::filesystem::remove_all(root, ignored);
        ::_exit(0);
    }
    ::close(ends[0]);
    int status = 0;
    if (first < 0 || ::waitpid(first, &status, 0) != first || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ::close(ends[1]);
        return -1;
    }
    return ends[1];
}
} // namespace

RunTempFolder::RunTempFolder()
{
    const char* given = nonEmpty("TMPDIR");
    const char* parents = nonEmpty(kRunTemp);
    if (parents && given && std::string_view(parents) == given) {
        m_child = m_made = true;
        return;
    }
    // The reaper first: the folder is not made unless it goes with the
    // program.
    m_reaper = startReaper();
    if (m_reaper < 0) {
        std::fprintf(stderr, "The reaper of the run's temporary folder could not be started\n");
        return;
    }
    std::string root = std::string(given ? given : "/tmp") + "/tdr-test-XXXXXX";
    if (!::mkdtemp(root.data()))
        return;
    m_root = root;
    // Within the pipe's atomic size: the reaper reads it whole.
    if (root.size() >= PIPE_BUF || ::write(m_reaper, root.data(), root.size()) != ssize_t(root.size()))
        return;
    m_temp = root + "/tmp";
    if (::mkdir(m_temp.c_str(), 0700) != 0)
        return;
    // The user's runtime folder holds the desktop's sockets and Qt's files,
    // and without one Qt makes one in the temporary folder and keeps it: the
    // run has its own, beside.
    const std::string runtime = root + "/runtime";
    if (::mkdir(runtime.c_str(), 0700) != 0)
        return;
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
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
    if (m_reaper >= 0)
        ::close(m_reaper);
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
