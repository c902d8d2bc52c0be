#pragma once
// Faults that a failing disk or another process would cause, on the files a
// test names, each asked for while a guard lives. FaultInjection.cpp defines
// the C library's open, access, write, link, rename, unlink, fsync and
// fdatasync in every test program, where they stand before the library's
// own for the program and for Qt alike; without a guard they only pass each call on. At
// most one guard of each kind lives at a time. A test first checks that the
// calls come through them, so that a program built without them fails
// instead of passing unchallenged.

#include <QString>

#include <cerrno>

// True when the program's and Qt's opens go through the faults' definitions.
bool faultInjectionLoaded();

namespace faultinjection {
// What the guards below have in common: a part of a path and what to do to
// the calls on a path that holds it.
class Guard {
public:
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

protected:
    Guard() = default;
};
} // namespace faultinjection

// While it lives, every sync to disk of an open file (or, with Folders, of an
// open folder) whose path holds `part` fails with `error`, as on a failing
// disk or a full network file system.
class SyncFails : faultinjection::Guard {
public:
    enum class Of { Files, Folders };
    explicit SyncFails(const QString& part, int error = EIO, Of of = Of::Files);
    ~SyncFails();
    // How many syncs it failed.
    int failed() const;
};

// While it lives, a regular file whose path holds `part` becomes a FIFO the
// moment it is opened to read, after whatever checked it before.
class SwappedForFifo : faultinjection::Guard {
public:
    explicit SwappedForFifo(const QString& part);
    ~SwappedForFifo();
    // How many files it swapped.
    int swaps() const;
};

// While it lives, counts the opens to read of a path that holds `part`,
// whatever is there (a stat of the path is no open).
class OpensCounted : faultinjection::Guard {
public:
    explicit OpensCounted(const QString& part);
    ~OpensCounted();
    int opens() const;
};

// While it lives, opens of a path that holds `part` fail with `error`: the
// first `times` of them (all when negative), or only those that ask not to
// wait (O_NONBLOCK), as a file under another's write lease does, or only
// those of an unnamed file in a folder (O_TMPFILE), as on a file system that
// keeps none.
class OpenFails : faultinjection::Guard {
public:
    enum class Which { Any, NonBlocking, Unnamed };
    OpenFails(const QString& part, int error, int times, Which which = Which::Any);
    ~OpenFails();
    // How many opens it failed.
    int failed() const;
};

// While it lives, every write to an open file whose path holds `part` fails
// with `error`, as on a full disk or a file system gone read-only.
class WriteFails : faultinjection::Guard {
public:
    WriteFails(const QString& part, int error);
    ~WriteFails();
    // How many writes it failed.
    int failed() const;
};

// While it lives, renames onto a path that holds `part` fail with `error`:
// every one, or only those that ask for an exchange or for a name that must
// be free (renameat2 with flags), as on a file system that knows no such
// flags. The first `passing` of those it would fail go through.
class RenameFails : faultinjection::Guard {
public:
    enum class Which { Any, WithFlags };
    RenameFails(const QString& part, int error, Which which = Which::Any, int passing = 0);
    ~RenameFails();
    // How many renames it failed.
    int failed() const;
};

// While it lives, every new name for a file (a link) that holds `part`, or
// that is made from a path that holds it, fails with `error`: as on a full
// disk, or as a system that will not follow its path of an open file
// ("/proc/self/fd/") to the file.
class LinkFails : faultinjection::Guard {
public:
    LinkFails(const QString& part, int error);
    ~LinkFails();
    // How many links it failed.
    int failed() const;
};

// While it lives, the system shows nothing under /proc, as in a chroot or a
// container without it: an open of a path there, a check of its access and
// a link made from it fail with ENOENT. (The guards above still find an open
// file's path: they read it without passing here.)
class ProcMissing : faultinjection::Guard {
public:
    ProcMissing();
    ~ProcMissing();
    // How many calls it refused.
    int refused() const;
};

// While it lives, every removal of a name that holds `part` fails with
// `error`, as on a failing disk.
class UnlinkFails : faultinjection::Guard {
public:
    UnlinkFails(const QString& part, int error);
    ~UnlinkFails();
    // How many removals it failed.
    int failed() const;
};

// While it lives, the first rename onto a path that holds `part` finds
// another process's node put at that path just before it, in the place of
// whatever stood there: a FIFO, a device node (the one that swallows what
// is written; only a user who may make devices can), or a regular file of
// its own holding kOtherFileBytes.
class SwappedAtRename : faultinjection::Guard {
public:
    enum class Node { Fifo, Device, File };
    static constexpr const char* kOtherFileBytes = "another's file\r\n";
    explicit SwappedAtRename(const QString& part, Node node = Node::Fifo);
    ~SwappedAtRename();
    // How many nodes it put (at most one).
    int swaps() const;
    // The node it put (0 before it put one).
    unsigned long inode() const;
};

// While it lives, the process is killed (SIGKILL: nothing of its own runs
// after) the moment it asks for a step of a write on a path that holds
// `part`, before the step is done: a write or a sync of an open file, a
// link or a rename to the path, a removal of it, or a sync of an open
// folder. For a child process: the test's own process goes on.
class KilledAt : faultinjection::Guard {
public:
    enum class Step { Write, FileSync, Link, Rename, Unlink, FolderSync };
    KilledAt(const QString& part, Step step);
    ~KilledAt();
};
