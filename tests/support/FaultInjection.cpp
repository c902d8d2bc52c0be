// The C library's entry points through which a file is opened by name, its
// access checked, or it is written, linked, renamed, removed or put on the
// disk, defined in every test program: the dynamic linker binds the
// program's and Qt's calls to these, which pass them on to the library's own
// (RTLD_NEXT) unless a guard of FaultInjection.h asks for a fault.

// The plain names: no large-file renaming of open to open64 in the headers.
#undef _FILE_OFFSET_BITS

#include "FaultInjection.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

template <typename F>
F nextDefinition(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// What the guards ask for. The calls come from any thread (a test's FIFO
// watch opens from its own), so all of it is read and written under the lock.
struct Faults {
    std::mutex lock;
    std::string syncPart;
    int syncError = 0;
    bool syncFolders = false;
    int syncFailed = 0;
    std::string swapPart;
    int swaps = 0;
    std::string countPart;
    int opens = 0;
    std::string failPart;
    int failError = 0;
    int failTimes = 0;
    bool failNonBlocking = false;
    bool failUnnamed = false;
    int failFailed = 0;
    std::string writePart;
    int writeError = 0;
    int writeFailed = 0;
    std::string renamePart;
    int renameError = 0;
    bool renameWithFlags = false;
    int renamePassing = 0;
    int renameFailed = 0;
    std::string linkPart;
    int linkError = 0;
    bool procMissing = false;
    int procRefused = 0;
    int linkFailed = 0;
    std::string unlinkPart;
    int unlinkError = 0;
    int unlinkFailed = 0;
    std::string nodePart;
    int nodeKind = 0; // SwappedAtRename::Node
    int nodeSwaps = 0;
    unsigned long nodeInode = 0;
    std::string killPart;
    int killStep = 0; // KilledAt::Step
};

// Made on first use: an open can come before the program's globals are made.
Faults& faults()
{
    static Faults f;
    return f;
}

bool holds(const char* path, const std::string& part)
{
    return path && !part.empty() && std::strstr(path, part.c_str());
}

// Takes a guard's part; a second guard of a kind while one lives is a
// mistake of the test.
void take(std::string& slot, const QString& part, const char* kind)
{
    if (!slot.empty()) {
        std::fprintf(stderr, "fault injection: a second %s guard while one lives\n", kind);
        std::abort();
    }
    slot = part.toLocal8Bit().toStdString();
    if (slot.empty()) {
        std::fprintf(stderr, "fault injection: a %s guard needs a part of a path\n", kind);
        std::abort();
    }
}

// The library's own rename: a swap made under the lock must not come back
// through this program's.
int realRename(const char* from, const char* to)
{
    static const auto next = nextDefinition<int (*)(const char*, const char*)>("rename");
    return next(from, to);
}

// The library's own unlink, for the same reason.
int realUnlink(const char* path)
{
    static const auto next = nextDefinition<int (*)(const char*)>("unlink");
    return next(path);
}

// A regular file of the test's own at `path`, holding `bytes`; false when it
// could not be made whole.
bool makeFile(const char* path, const char* bytes)
{
    static const auto realOpen = nextDefinition<int (*)(const char*, int, ...)>("open");
    static const auto realWrite = nextDefinition<ssize_t (*)(int, const void*, size_t)>("write");
    const int fd = realOpen(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const size_t size = std::strlen(bytes);
    const bool whole = realWrite(fd, bytes, size) == ssize_t(size);
    return ::close(fd) == 0 && whole;
}

// Puts a new node made beside `path` at the path; its inode, or 0 when it
// could not be made or put there.
unsigned long putNode(const char* path, SwappedAtRename::Node node)
{
    const std::string made = std::string(path) + ".swap";
    const bool madeNode =
        node == SwappedAtRename::Node::Device ? ::mknod(made.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0
        : node == SwappedAtRename::Node::Fifo ? ::mkfifo(made.c_str(), 0600) == 0
                                              : makeFile(made.c_str(), SwappedAtRename::kOtherFileBytes);
    if (!madeNode) {
        realUnlink(made.c_str());
        return 0;
    }
    struct stat st{};
    if (::lstat(made.c_str(), &st) != 0 || realRename(made.c_str(), path) != 0) {
        realUnlink(made.c_str());
        return 0;
    }
    return st.st_ino;
}

void swapForFifo(const char* path)
{
    struct stat st{};
    if (::lstat(path, &st) != 0 || !S_ISREG(st.st_mode))
        return;
    if (putNode(path, SwappedAtRename::Node::Fifo) != 0)
        ++faults().swaps;
}

// Whether the path is under a /proc that is missing; counted when it is.
// Called under the lock.
bool underMissingProc(Faults& f, const char* path)
{
    if (!f.procMissing || !path || std::strncmp(path, "/proc/", 6) != 0)
        return false;
    ++f.procRefused;
    return true;
}

// Whether a call on the path is refused for a missing /proc; errno is set
// when it is.
bool procRefuses(const char* path)
{
    Faults& f = faults();
    const std::lock_guard<std::mutex> held(f.lock);
    if (!underMissingProc(f, path))
        return false;
    errno = ENOENT;
    return true;
}

// What an open of the path is to do: 0 to go on (after any swap), or the
// errno it fails with.
int openFault(const char* path, int flags)
{
    Faults& f = faults();
    const std::lock_guard<std::mutex> held(f.lock);
    if ((flags & O_ACCMODE) != O_WRONLY && holds(path, f.countPart))
        ++f.opens;
    if (underMissingProc(f, path))
        return ENOENT;
    if (holds(path, f.failPart) && f.failTimes != 0 && (!f.failNonBlocking || (flags & O_NONBLOCK))
        && (!f.failUnnamed || (flags & O_TMPFILE) == O_TMPFILE)) {
        if (f.failTimes > 0)
            --f.failTimes;
        ++f.failFailed;
        return f.failError;
    }
    if ((flags & O_ACCMODE) == O_RDONLY && holds(path, f.swapPart))
        swapForFifo(path);
    return 0;
}

// Whether the path the open file was opened by holds the part.
bool fileHolds(int fd, const std::string& part)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[PATH_MAX];
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n < 0)
        return false;
    path[n] = '\0';
    return holds(path, part);
}

// Kills the process when the step asked for is the one to kill at, on a
// path that holds the part: given by name, or the open file's or folder's.
void killAtPath(KilledAt::Step step, const char* path)
{
    Faults& f = faults();
    const std::lock_guard<std::mutex> held(f.lock);
    if (f.killStep == int(step) && holds(path, f.killPart))
        ::raise(SIGKILL);
}
void killAtFile(KilledAt::Step step, int fd)
{
    Faults& f = faults();
    const std::lock_guard<std::mutex> held(f.lock);
    if (f.killPart.empty() || f.killStep != int(step))
        return;
    struct stat st{};
    if (step != KilledAt::Step::Write
        && (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) != (step == KilledAt::Step::FolderSync)))
        return;
    if (fileHolds(fd, f.killPart))
        ::raise(SIGKILL);
}

// Whether a sync of the open file is to fail; errno is set when it is.
bool syncFails(int fd)
{
    Faults& f = faults();
    const std::lock_guard<std::mutex> held(f.lock);
    if (f.syncPart.empty())
        return false;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) != f.syncFolders)
        return false;
    if (!fileHolds(fd, f.syncPart))
        return false;
    ++f.syncFailed;
    errno = f.syncError;
    return true;
}

// Whether a write to the open file is to fail; errno is set when it is.
bool writeFails(int fd)
{
    Faults& f = faults();
    const std::lock_guard<std::mutex> held(f.lock);
    if (f.writePart.empty() || !fileHolds(fd, f.writePart))
        return false;
    ++f.writeFailed;
    errno = f.writeError;
    return true;
}

// What a rename onto the path is to do, after any swap at it: 0 to go on, or
// the errno it fails with.
int renameFault(const char* to, unsigned flags)
{
    Faults& f = faults();
    const std::lock_guard<std::mutex> held(f.lock);
    if (holds(to, f.nodePart) && f.nodeSwaps == 0) {
        f.nodeInode = putNode(to, SwappedAtRename::Node(f.nodeKind));
        if (f.nodeInode != 0)
            ++f.nodeSwaps;
    }
    if (holds(to, f.renamePart) && (!f.renameWithFlags || flags != 0)) {
        if (f.renamePassing > 0) {
            --f.renamePassing;
            return 0;
        }
        ++f.renameFailed;
        return f.renameError;
    }
    return 0;
}

// Whether a link from the path to the name is to fail; errno is set when
// it is.
bool linkFails(const char* from, const char* to)
{
    if (procRefuses(from))
        return true;
    Faults& f = faults();
    const std::lock_guard<std::mutex> held(f.lock);
    if (!holds(to, f.linkPart) && !holds(from, f.linkPart))
        return false;
    ++f.linkFailed;
    errno = f.linkError;
    return true;
}

// Whether a removal of the name is to fail; errno is set when it is.
bool unlinkFails(const char* path)
{
    Faults& f = faults();
    const std::lock_guard<std::mutex> held(f.lock);
    if (!holds(path, f.unlinkPart))
        return false;
    ++f.unlinkFailed;
    errno = f.unlinkError;
    return true;
}

// The mode argument is passed only with O_CREAT or O_TMPFILE (whose bits
// include O_DIRECTORY's, which passes none).
bool takesMode(int flags) { return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE; }

} // namespace

bool faultInjectionLoaded()
{
    // Qt calls open64: the dynamic linker must find this program's.
    return dlsym(RTLD_DEFAULT, "open64") == reinterpret_cast<void*>(&open64);
}

namespace {
// A guard's count read, and its part let go, under the lock.
int counted(int Faults::* count)
{
    const std::lock_guard<std::mutex> held(faults().lock);
    return faults().*count;
}
void release(std::string Faults::* part)
{
    const std::lock_guard<std::mutex> held(faults().lock);
    (faults().*part).clear();
}
} // namespace

SyncFails::SyncFails(const QString& part, int error, Of of)
{
    Faults& f = faults();
    const std::lock_guard<std::mutex> held(f.lock);
    take(f.syncPart, part, "sync");
    f.syncError = error;
    f.syncFolders = of == Of::Folders;
    f.syncFailed = 0;
}
SyncFails::~SyncFails() { release(&Faults::syncPart); }
int SyncFails::failed() const { return counted(&Faults::syncFailed); }

SwappedForFifo::SwappedForFifo(const QString& part)
{
    const std::lock_guard<std::mutex> held(faults().lock);
    take(faults().swapPart, part, "swap");
    faults().swaps = 0;
}
SwappedForFifo::~SwappedForFifo() { release(&Faults::swapPart); }
int SwappedForFifo::swaps() const { return counted(&Faults::swaps); }

OpensCounted::OpensCounted(const QString& part)
{
    const std::lock_guard<std::mutex> held(faults().lock);
    take(faults().countPart, part, "open count");
    faults().opens = 0;
}
OpensCounted::~OpensCounted() { release(&Faults::countPart); }
int OpensCounted::opens() const { return counted(&Faults::opens); }

OpenFails::OpenFails(const QString& part, int error, int times, Which which)
{
    Faults& f = faults();
    const std::lock_guard<std::mutex> held(f.lock);
    take(f.failPart, part, "open failure");
    f.failError = error;
    f.failTimes = times;
    f.failNonBlocking = which == Which::NonBlocking;
    f.failUnnamed = which == Which::Unnamed;
    f.failFailed = 0;
}
OpenFails::~OpenFails() { release(&Faults::failPart); }
int OpenFails::failed() const { return counted(&Faults::failFailed); }

WriteFails::WriteFails(const QString& part, int error)
{
    const std::lock_guard<std::mutex> held(faults().lock);
    take(faults().writePart, part, "write failure");
    faults().writeError = error;
    faults().writeFailed = 0;
}
WriteFails::~WriteFails() { release(&Faults::writePart); }
int WriteFails::failed() const { return counted(&Faults::writeFailed); }

RenameFails::RenameFails(const QString& part, int error, Which which, int passing)
{
    Faults& f = faults();
    const std::lock_guard<std::mutex> held(f.lock);
    take(f.renamePart, part, "rename failure");
    f.renameError = error;
    f.renameWithFlags = which == Which::WithFlags;
    f.renamePassing = passing;
    f.renameFailed = 0;
}
RenameFails::~RenameFails() { release(&Faults::renamePart); }
int RenameFails::failed() const { return counted(&Faults::renameFailed); }

LinkFails::LinkFails(const QString& part, int error)
{
    const std::lock_guard<std::mutex> held(faults().lock);
    take(faults().linkPart, part, "link failure");
    faults().linkError = error;
    faults().linkFailed = 0;
}
LinkFails::~LinkFails() { release(&Faults::linkPart); }
int LinkFails::failed() const { return counted(&Faults::linkFailed); }

ProcMissing::ProcMissing()
{
    Faults& f = faults();
    const std::lock_guard<std::mutex> held(f.lock);
    if (f.procMissing) {
        std::fprintf(stderr, "fault injection: a second missing /proc guard while one lives\n");
        std::abort();
    }
    f.procMissing = true;
    f.procRefused = 0;
}
ProcMissing::~ProcMissing()
{
    const std::lock_guard<std::mutex> held(faults().lock);
    faults().procMissing = false;
}
int ProcMissing::refused() const { return counted(&Faults::procRefused); }

UnlinkFails::UnlinkFails(const QString& part, int error)
{
    const std::lock_guard<std::mutex> held(faults().lock);
    take(faults().unlinkPart, part, "unlink failure");
    faults().unlinkError = error;
    faults().unlinkFailed = 0;
}
UnlinkFails::~UnlinkFails() { release(&Faults::unlinkPart); }
int UnlinkFails::failed() const { return counted(&Faults::unlinkFailed); }

SwappedAtRename::SwappedAtRename(const QString& part, Node node)
{
    Faults& f = faults();
    const std::lock_guard<std::mutex> held(f.lock);
    take(f.nodePart, part, "swap at a rename");
    f.nodeKind = int(node);
    f.nodeSwaps = 0;
    f.nodeInode = 0;
}
SwappedAtRename::~SwappedAtRename() { release(&Faults::nodePart); }
int SwappedAtRename::swaps() const { return counted(&Faults::nodeSwaps); }
unsigned long SwappedAtRename::inode() const
{
    const std::lock_guard<std::mutex> held(faults().lock);
    return faults().nodeInode;
}

KilledAt::KilledAt(const QString& part, Step step)
{
    Faults& f = faults();
    const std::lock_guard<std::mutex> held(f.lock);
    take(f.killPart, part, "kill");
    f.killStep = int(step);
}
KilledAt::~KilledAt() { release(&Faults::killPart); }

extern "C" {

int fsync(int fd)
{
    static const auto next = nextDefinition<int (*)(int)>("fsync");
    killAtFile(KilledAt::Step::FileSync, fd);
    killAtFile(KilledAt::Step::FolderSync, fd);
    return syncFails(fd) ? -1 : next(fd);
}

int fdatasync(int fd)
{
    static const auto next = nextDefinition<int (*)(int)>("fdatasync");
    killAtFile(KilledAt::Step::FileSync, fd);
    killAtFile(KilledAt::Step::FolderSync, fd);
    return syncFails(fd) ? -1 : next(fd);
}

ssize_t write(int fd, const void* bytes, size_t count)
{
    static const auto next = nextDefinition<ssize_t (*)(int, const void*, size_t)>("write");
    killAtFile(KilledAt::Step::Write, fd);
    return writeFails(fd) ? -1 : next(fd, bytes, count);
}

int link(const char* from, const char* to)
{
    static const auto next = nextDefinition<int (*)(const char*, const char*)>("link");
    killAtPath(KilledAt::Step::Link, to);
    return linkFails(from, to) ? -1 : next(from, to);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    static const auto next = nextDefinition<int (*)(int, const char*, int, const char*, int)>("linkat");
    killAtPath(KilledAt::Step::Link, to);
    return linkFails(from, to) ? -1 : next(fromDir, from, toDir, to, flags);
}

int access(const char* path, int mode)
{
    static const auto next = nextDefinition<int (*)(const char*, int)>("access");
    return procRefuses(path) ? -1 : next(path, mode);
}

int faccessat(int dir, const char* path, int mode, int flags)
{
    static const auto next = nextDefinition<int (*)(int, const char*, int, int)>("faccessat");
    return procRefuses(path) ? -1 : next(dir, path, mode, flags);
}

int rename(const char* from, const char* to)
{
    killAtPath(KilledAt::Step::Rename, to);
    if (const int error = renameFault(to, 0)) {
        errno = error;
        return -1;
    }
    return realRename(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    static const auto next = nextDefinition<int (*)(int, const char*, int, const char*)>("renameat");
    killAtPath(KilledAt::Step::Rename, to);
    if (const int error = renameFault(to, 0)) {
        errno = error;
        return -1;
    }
    return next(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags)
{
    static const auto next = nextDefinition<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    killAtPath(KilledAt::Step::Rename, to);
    if (const int error = renameFault(to, flags)) {
        errno = error;
        return -1;
    }
    return next(fromDir, from, toDir, to, flags);
}

int unlink(const char* path)
{
    killAtPath(KilledAt::Step::Unlink, path);
    return unlinkFails(path) ? -1 : realUnlink(path);
}

int unlinkat(int dir, const char* path, int flags)
{
    static const auto next = nextDefinition<int (*)(int, const char*, int)>("unlinkat");
    killAtPath(KilledAt::Step::Unlink, path);
    return unlinkFails(path) ? -1 : next(dir, path, flags);
}

#define TDR_INTERPOSE_OPEN(name)                                                        \
    int name(const char* path, int flags, ...)                                          \
    {                                                                                   \
        static const auto next = nextDefinition<int (*)(const char*, int, ...)>(#name); \
        mode_t mode = 0;                                                                \
        if (takesMode(flags)) {                                                         \
            va_list args;                                                               \
            va_start(args, flags);                                                      \
            mode = va_arg(args, mode_t);                                                \
            va_end(args);                                                               \
        }                                                                               \
        if (const int error = openFault(path, flags)) {                                 \
            errno = error;                                                              \
            return -1;                                                                  \
        }                                                                               \
        return next(path, flags, mode);                                                 \
    }
#define TDR_INTERPOSE_OPENAT(name)                                                           \
    int name(int dir, const char* path, int flags, ...)                                      \
    {                                                                                        \
        static const auto next = nextDefinition<int (*)(int, const char*, int, ...)>(#name); \
        mode_t mode = 0;                                                                     \
        if (takesMode(flags)) {                                                              \
            va_list args;                                                                    \
            va_start(args, flags);                                                           \
            mode = va_arg(args, mode_t);                                                     \
            va_end(args);                                                                    \
        }                                                                                    \
        if (const int error = openFault(path, flags)) {                                      \
            errno = error;                                                                   \
            return -1;                                                                       \
        }                                                                                    \
        return next(dir, path, flags, mode);                                                 \
    }

TDR_INTERPOSE_OPEN(open)
TDR_INTERPOSE_OPEN(open64)
TDR_INTERPOSE_OPENAT(openat)
TDR_INTERPOSE_OPENAT(openat64)

// The checked forms that fortified callers use.
#define TDR_INTERPOSE_CHECKED_OPEN(name)                                           \
    int name(const char* path, int flags)                                          \
    {                                                                              \
        static const auto next = nextDefinition<int (*)(const char*, int)>(#name); \
        if (const int error = openFault(path, flags)) {                            \
            errno = error;                                                         \
            return -1;                                                             \
        }                                                                          \
        return next(path, flags);                                                  \
    }

TDR_INTERPOSE_CHECKED_OPEN(__open_2)
TDR_INTERPOSE_CHECKED_OPEN(__open64_2)

} // extern "C"
