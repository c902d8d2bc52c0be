#include "platform/TextFile.h"

#include "DeviceNodes.h"
#include "FaultInjection.h"
#include "FifoWatch.h"
#include "FileSizeLimit.h"
#include "SteppedClock.h"
#include "TestFolder.h"
#include "UserPowers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

using namespace platform;

namespace {
// Whether the program's file dialogs list a file of that name: the site
// files' filter and the update files', which go by the suffix in any letter
// case. The dialogs list hidden files too.
bool listedByAFilter(const QString& name) { return QDir::match(QStringList{"*.txt", "*.dat"}, name); }

// A system on which a write's new file cannot be unnamed: its file system
// refuses one (EOPNOTSUPP, or EISDIR or EINVAL where the system takes the
// flag for a folder's), or there is no /proc to name one by.
struct NoUnnamed {
    const char* what;
    int refusal; // the unnamed file's open fails with it; 0: /proc is missing
};
constexpr NoUnnamed kNoUnnamedFiles{"no unnamed files", EOPNOTSUPP};
constexpr NoUnnamed kUnnamedTakenForAFolder{"the unnamed file's flag taken for a folder's", EISDIR};
constexpr NoUnnamed kUnnamedUnknown{"the unnamed file's flag unknown", EINVAL};
constexpr NoUnnamed kNoProc{"no /proc", 0};

// While it lives, writes in `folder` have no unnamed file, as `how` says.
class WithoutUnnamedFiles {
public:
    WithoutUnnamedFiles(const QString& folder, const NoUnnamed& how)
    {
        if (how.refusal)
            m_refused.emplace(folder, how.refusal, -1, OpenFails::Which::Unnamed);
        else
            m_noProc.emplace();
    }
    // How many calls it refused.
    int refused() const { return m_refused ? m_refused->failed() : m_noProc->refused(); }

private:
    std::optional<OpenFails> m_refused;
    std::optional<ProcMissing> m_noProc;
};

} // namespace

TEST(TextFile, ReadsCrLfAndLfLinesAsLatin1)
{
    TestFolder dir;
    dir.write("a.txt", QByteArray("one\r\ntwo\n\r\nlast \xE9"));
    QStringList lines;
    ASSERT_EQ(readLines(dir.file("a.txt"), lines), ReadStatus::Ok);
    EXPECT_EQ(lines, (QStringList{"one", "two", "", QString::fromLatin1("last \xE9")}));
    dir.write("b.txt", QByteArray("x\r\n"));
    readLines(dir.file("b.txt"), lines);
    EXPECT_EQ(lines, QStringList{"x"});
    EXPECT_EQ(readLines(dir.file("missing.txt"), lines), ReadStatus::Missing);
}

TEST(TextFile, RefusesAFileLargerThanAnyTheProgramReads)
{
    TestFolder dir;
    dir.write("big.txt", "x\r\n");
    QFile f(dir.file("big.txt"));
    ASSERT_TRUE(f.resize(kMaxTextFileBytes + 1));
    QStringList lines;
    EXPECT_EQ(readLines(dir.file("big.txt"), lines), ReadStatus::TooLarge);
    EXPECT_TRUE(lines.isEmpty());
    ASSERT_TRUE(f.resize(kMaxTextFileBytes));
    EXPECT_EQ(readLines(dir.file("big.txt"), lines), ReadStatus::Ok);
}

TEST(TextFile, ReadersOpenOnlyRegularFiles)
{
    TestFolder dir;
    dir.write("folder/inside.txt", "x\r\n");
    dir.write("plain.txt", "one\r\ntwo\r\n");
    FifoWatch fifo(dir.file("fifo.txt"));
    ASSERT_TRUE(fifo.made());
    // A FIFO (opening it would wait for a writer) and a folder count as
    // missing, whatever the letter case of the name.
    for (const QString name : {"fifo.txt", "FIFO.TXT", "folder", "absent.txt"}) {
        const QString path = dir.file(name);
        QFile file;
        EXPECT_EQ(openRegularFile(path, file), ReadStatus::Missing) << name.toStdString();
        EXPECT_FALSE(file.isOpen());
        QByteArray bytes = "stale";
        EXPECT_EQ(readBytes(path, bytes), ReadStatus::Missing);
        EXPECT_TRUE(bytes.isEmpty());
        bytes = "stale";
        EXPECT_EQ(readFirstBytes(path, 10, bytes), ReadStatus::Missing);
        EXPECT_TRUE(bytes.isEmpty());
        QString text;
        EXPECT_EQ(readText(path, text), ReadStatus::Missing);
        QStringList lines;
        EXPECT_EQ(readLines(path, lines), ReadStatus::Missing);
        EXPECT_FALSE(fileExists(path));
    }
    EXPECT_EQ(fifo.readerOpens(), 0) << "a FIFO is never opened";
    EXPECT_FALSE(fifo.readerWaited());

    QFile file;
    ASSERT_EQ(openRegularFile(dir.file("PLAIN.TXT"), file), ReadStatus::Ok);
    EXPECT_EQ(file.readAll(), QByteArray("one\r\ntwo\r\n"));
    // The first bytes only, however long the file.
    QByteArray first;
    ASSERT_EQ(readFirstBytes(dir.file("plain.txt"), 4, first), ReadStatus::Ok);
    EXPECT_EQ(first, QByteArray("one\r"));
    ASSERT_EQ(readFirstBytes(dir.file("plain.txt"), 100, first), ReadStatus::Ok);
    EXPECT_EQ(first, QByteArray("one\r\ntwo\r\n"));
}

TEST(TextFile, AFileSwappedForAFifoAfterItsCheckIsLeftAsMissing)
{
    // The check finds a regular file; by the open it is a FIFO. Opening it
    // must not wait for a writer, on every way of reading a named file.
    const std::function<ReadStatus(const QString&)> readers[] = {
        [](const QString& path) {
            QFile file;
            const ReadStatus status = openRegularFile(path, file);
            EXPECT_FALSE(file.isOpen());
            return status;
        },
        [](const QString& path) {
            QByteArray bytes;
            return readBytes(path, bytes);
        },
        [](const QString& path) {
            QByteArray bytes;
            return readFirstBytes(path, 10, bytes);
        },
        [](const QString& path) {
            QString text;
            return readText(path, text);
        },
        [](const QString& path) {
            QStringList lines;
            return readLines(path, lines);
        },
        [](const QString& path) { return syncFileToDisk(path) ? ReadStatus::Ok : ReadStatus::Missing; },
    };
    ASSERT_TRUE(faultInjectionLoaded());
    int k = 0;
    for (const auto& read : readers) {
        SCOPED_TRACE(k++);
        TestFolder dir;
        dir.write("data.txt", "one\r\n");
        const QString path = dir.file("DATA.TXT");
        FifoWatch watch(dir.file("data.txt"), FifoWatch::Made::Later);
        const SwappedForFifo swap(dir.file("data.txt"));
        EXPECT_EQ(read(path), ReadStatus::Missing);
        EXPECT_EQ(swap.swaps(), 1);
        EXPECT_FALSE(watch.readerWaited());
        EXPECT_FALSE(fileExists(path)) << "the swap took place";
    }
}

TEST(TextFile, NamesResolveWithoutRegardToCase)
{
    TestFolder dir;
    dir.write("Components/PUMP.DAT", "x\r\n");
    EXPECT_TRUE(fileExists(dir.file("components\\Pump.DAT")));
    EXPECT_EQ(resolveCase(dir.file("Components/Pump.DAT")), dir.file("Components/PUMP.DAT"));
    // A rewrite under another spelling replaces the file that exists.
    ASSERT_TRUE(writeLines(dir.file("Components/Pump.DAT"), {"a", "b"}));
    EXPECT_EQ(dir.read("Components/PUMP.DAT"), QByteArray("a\r\nb\r\n"));
    EXPECT_FALSE(QFile::exists(dir.file("Components/Pump.DAT")));
    EXPECT_FALSE(fileExists(dir.file("Components/Nope.DAT")));
}

// Each cause makes the rewrite fail for any user, root included.
TEST(TextFile, FailedWriteKeepsTheOldFile)
{
    const QStringList bigger(100, QStringLiteral("a line longer than the old file"));
    struct Case {
        const char* what;
        QString name;
        bool limitSize;
        int syncError;   // the sync to disk fails with it, when not 0
        int writeError;  // each write fails with it, when not 0
        int linkError;   // the new file's naming fails with it, when not 0
        int renameError; // the rename into place fails with it, when not 0
    } cases[] = {
        {"the disk fills during the write", QStringLiteral("data.txt"), true, 0, 0, 0, 0},
        {"the disk fails the sync", QStringLiteral("data.txt"), false, EIO, 0, 0, 0},
        {"a network file system runs out of room at the sync", QStringLiteral("data.txt"), false, ENOSPC, 0, 0, 0},
        {"a full disk refuses the write", QStringLiteral("data.txt"), false, 0, ENOSPC, 0, 0},
        {"a full disk refuses the new file a name", QStringLiteral("data.txt"), false, 0, 0, ENOSPC, 0},
        {"the file system turned read-only before the rename", QStringLiteral("data.txt"), false, 0, 0, 0, EROFS},
        {"an immutable file refuses its replacement", QStringLiteral("data.txt"), false, 0, 0, 0, EPERM},
    };
    ASSERT_TRUE(faultInjectionLoaded());
    for (const Case& c : cases) {
        TestFolder dir;
        dir.write(c.name, "old\r\n");
        ASSERT_EQ(dir.read(c.name), QByteArray("old\r\n")) << c.what;
        QString error;
        bool ok = true;
        int failed = 0;
        {
            std::optional<FileSizeLimit> full;
            if (c.limitSize)
                full.emplace(1024);
            std::optional<SyncFails> failing;
            if (c.syncError)
                failing.emplace(dir.path() + QLatin1Char('/'), c.syncError);
            std::optional<WriteFails> unwritten;
            if (c.writeError)
                unwritten.emplace(dir.path() + QLatin1Char('/'), c.writeError);
            std::optional<LinkFails> unlinked;
            if (c.linkError)
                unlinked.emplace(dir.path() + QLatin1Char('/'), c.linkError);
            std::optional<RenameFails> unrenamed;
            if (c.renameError)
                unrenamed.emplace(dir.file(c.name), c.renameError);
            ok = writeLines(dir.file(c.name), bigger, &error);
            failed = (failing ? failing->failed() : 0) + (unwritten ? unwritten->failed() : 0)
                     + (unlinked ? unlinked->failed() : 0) + (unrenamed ? unrenamed->failed() : 0);
        }
        EXPECT_FALSE(ok) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        if (const int reason = c.syncError + c.writeError + c.linkError + c.renameError) {
            EXPECT_GE(failed, 1) << c.what << ": the fault took place";
            EXPECT_EQ(error, qt_error_string(reason)) << c.what;
        }
        EXPECT_EQ(dir.read(c.name), QByteArray("old\r\n")) << c.what;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{c.name})
            << c.what << ": no temporary left";
    }
}

// The new file's own names are as short as ever, so every name the file
// system takes is written: over a file and as a new one, whether the new
// file can be unnamed or goes through its hidden name from the start (the
// file system keeps no unnamed files, refuses the flag as a folder's or as
// one it does not know, or there is no /proc).
TEST(TextFile, ANameOfAnyLengthTheFileSystemTakesIsWritten)
{
    ASSERT_TRUE(faultInjectionLoaded());
    const std::optional<NoUnnamed> systems[] = {std::nullopt, kNoUnnamedFiles, kUnnamedTakenForAFolder, kUnnamedUnknown,
                                                kNoProc};
    for (const std::optional<NoUnnamed>& without : systems)
        for (const int length : {249, 252, 255})
            for (const bool existed : {true, false}) {
                SCOPED_TRACE(testing::Message() << length << " bytes" << (existed ? ", over a file" : ", a new file")
                                                << (without ? std::string(", ") + without->what : std::string()));
                TestFolder dir;
                const QString name = QString(length - 4, QLatin1Char('n')) + QStringLiteral(".txt");
                if (existed)
                    dir.write(name, "old\r\n");
                std::optional<WithoutUnnamedFiles> noUnnamed;
                if (without)
                    noUnnamed.emplace(dir.path(), *without);
                QString error;
                EXPECT_TRUE(writeLines(dir.file(name), {"new"}, &error)) << error.toStdString();
                if (noUnnamed) {
                    EXPECT_EQ(noUnnamed->refused(), 1) << "the unnamed file was refused once";
                }
                noUnnamed.reset();
                EXPECT_EQ(dir.read(name), QByteArray("new\r\n"));
                EXPECT_EQ(dir.entriesBeside(name), QStringList{}) << "nothing is left beside it";
            }
}

// The system refuses to follow its path of the open file ("/proc/self/fd/")
// to link the unnamed new file, though that path showed it: the write is
// made again at a hidden name from the start and succeeds, with the rights
// it would have had, and leaves nothing beside its file. A disk's own
// refusal of the link stays a failure (FailedWriteKeepsTheOldFile).
TEST(TextFile, AWriteWhoseUnnamedFileCannotBeLinkedGoesThroughItsHiddenName)
{
    ASSERT_TRUE(faultInjectionLoaded());
    const mode_t mask = ::umask(0);
    ::umask(mask);
    for (const int refusal : {ENOENT, EACCES, EPERM})
        for (const bool existed : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << qt_error_string(refusal).toStdString() << (existed ? ", over a file" : ", a new file"));
            TestFolder dir;
            const QByteArray path = QFile::encodeName(dir.file("data.txt"));
            if (existed) {
                dir.write("data.txt", "old\r\n");
                ASSERT_EQ(::chmod(path.constData(), 0640), 0);
            }
            QString error;
            bool ok = false;
            int failed = 0;
            {
                const LinkFails refused(QStringLiteral("/proc/self/fd/"), refusal);
                ok = writeLines(dir.file("data.txt"), {"new"}, &error);
                failed = refused.failed();
            }
            EXPECT_TRUE(ok) << error.toStdString();
            EXPECT_EQ(failed, 1) << "the link from the open file's path was tried once";
            EXPECT_EQ(dir.read("data.txt"), QByteArray("new\r\n"));
            struct stat st{};
            ASSERT_EQ(::stat(path.constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, existed ? 0640u : 0666u & ~mask);
            EXPECT_EQ(dir.entriesBeside("data.txt"), QStringList{}) << "nothing is left beside it";
        }
}

namespace {
// Runs `write` in a child process that is killed the moment it asks for
// `step` on a path that holds `part`; whether it was killed there (a child
// that never asked ends by itself).
bool killedAt(KilledAt::Step step, const QString& part, const std::function<void()>& write)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const KilledAt kill(part, step);
        write();
        ::_exit(0);
    }
    int status = 0;
    if (child < 0)
        return false;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
} // namespace

// A program killed while it writes leaves nothing the file dialogs list: at
// most one hidden file of a name no filter takes, the new file before it
// took the target's name or the old one after. The new file has no name
// at all until it is whole on the disk, where the file system keeps unnamed
// files and /proc shows it; else it has its hidden name from the start.
TEST(TextFile, AWriteKilledAtAnyStepLeavesNothingTheFileDialogsList)
{
    ASSERT_TRUE(faultInjectionLoaded());
    using Step = KilledAt::Step;
    enum class Left { Nothing, NewFile, OldFile };
    const struct Case {
        const char* what;
        Step step;
        const NoUnnamed* without; // how the new file cannot be unnamed (none: it can)
        Left left;                // what is left beside the target (a new file cut short too)
        bool replaced;
    } cases[] = {
        {"at the write", Step::Write, nullptr, Left::Nothing, false},
        {"at the new file's sync", Step::FileSync, nullptr, Left::Nothing, false},
        {"at the new file's naming", Step::Link, nullptr, Left::Nothing, false},
        {"named, at the exchange", Step::Rename, nullptr, Left::NewFile, false},
        {"exchanged, at the old file's removal", Step::Unlink, nullptr, Left::OldFile, true},
        {"at the folder's sync", Step::FolderSync, nullptr, Left::Nothing, true},
        {"at the write", Step::Write, &kNoUnnamedFiles, Left::NewFile, false},
        {"at the new file's sync", Step::FileSync, &kNoUnnamedFiles, Left::NewFile, false},
        {"at the exchange", Step::Rename, &kNoUnnamedFiles, Left::NewFile, false},
        {"exchanged, at the old file's removal", Step::Unlink, &kNoUnnamedFiles, Left::OldFile, true},
        {"at the folder's sync", Step::FolderSync, &kNoUnnamedFiles, Left::Nothing, true},
        {"at the write", Step::Write, &kUnnamedTakenForAFolder, Left::NewFile, false},
        {"at the write", Step::Write, &kNoProc, Left::NewFile, false},
        {"at the new file's sync", Step::FileSync, &kNoProc, Left::NewFile, false},
        {"at the exchange", Step::Rename, &kNoProc, Left::NewFile, false},
        {"at the folder's sync", Step::FolderSync, &kNoProc, Left::Nothing, true},
    };
    const QStringList newLines(50, QStringLiteral("the new file's line"));
    const QByteArray newBytes = newLines.join("\r\n").toLatin1() + "\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.without ? std::string(", ") + c.without->what : std::string()));
        TestFolder dir;
        dir.write("site.txt", "old\r\n");
        const bool killed = killedAt(c.step, dir.path(), [&] {
            std::optional<WithoutUnnamedFiles> noUnnamed;
            if (c.without)
                noUnnamed.emplace(dir.path(), *c.without);
            writeLines(dir.file("site.txt"), newLines);
        });
        ASSERT_TRUE(killed) << "the write reached the step";
        EXPECT_EQ(dir.read("site.txt"), c.replaced ? newBytes : QByteArray("old\r\n"));
        const QStringList beside = dir.entriesBeside("site.txt");
        for (const QString& name : beside) {
            EXPECT_TRUE(name.startsWith('.')) << name.toStdString() << " is hidden";
            EXPECT_FALSE(listedByAFilter(name)) << name.toStdString();
            EXPECT_LE(name.size(), 16) << name.toStdString() << ": short, whatever the target's name";
        }
        if (c.left == Left::Nothing) {
            EXPECT_EQ(beside, QStringList{});
        } else {
            ASSERT_EQ(beside.size(), 1) << beside.join(", ").toStdString();
            const QByteArray left = dir.read(beside.front());
            if (c.left == Left::NewFile) {
                EXPECT_TRUE(newBytes.startsWith(left)) << "the new file, whole or cut short";
            } else {
                EXPECT_EQ(left, QByteArray("old\r\n"));
            }
        }
    }
}

TEST(TextFile, WriteIntoMissingFolderFailsWithReason)
{
    TestFolder dir;
    QString error;
    EXPECT_FALSE(writeLines(dir.file("nofolder/data.txt"), {"x"}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(TextFile, FileNameAfterLastSeparator)
{
    EXPECT_EQ(fileNameOf("c:\\x\\Disp.dat"), "Disp.dat");
    EXPECT_EQ(fileNameOf("/tmp/y/HOSES.DAT"), "HOSES.DAT");
    EXPECT_EQ(fileNameOf("plain"), "plain");
}

namespace {
// What stands at a path, as a later look can compare it: its kind, its node
// and, for a device, which one.
struct Node {
    mode_t mode = 0;
    ino_t inode = 0;
    dev_t device = 0;
    bool operator==(const Node&) const = default;
};
Node nodeAt(const QString& path)
{
    struct stat st{};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {st.st_mode, st.st_ino, st.st_rdev};
}
} // namespace

TEST(TextFile, AWriteNeverReplacesWhatIsNotARegularFile)
{
    using devicenodes::Made;
    struct Case {
        const char* what;
        std::function<Made(TestFolder&)> make; // makes "target.txt"
        const char* reason;
    };
    const auto made = [](bool ok) { return ok ? Made::Yes : Made::Failed; };
    const auto link = [](TestFolder& dir, const QString& to) { return QFile::link(to, dir.file("target.txt")); };
    const auto fifo = [](TestFolder& dir, const char* name) {
        return ::mkfifo(QFile::encodeName(dir.file(name)).constData(), 0600) == 0;
    };
    const Case cases[] = {
        {"a FIFO", [&](TestFolder& d) { return made(fifo(d, "target.txt")); }, "it is not a regular file"},
        {"a device", [](TestFolder& d) { return devicenodes::makeDevice(d.file("target.txt")); },
         "it is not a regular file"},
        {"a folder", [&](TestFolder& d) { return made(QDir(d.path()).mkdir("target.txt")); },
         "it is not a regular file"},
        {"a link to a FIFO", [&](TestFolder& d) { return made(fifo(d, "fifo") && link(d, d.file("fifo"))); },
         "it is not a regular file"},
        {"a link to a device",
         [&](TestFolder& d) {
             const QString device = devicenodes::deviceToLinkTo(d.file("dev"));
             return made(!device.isEmpty() && link(d, device));
         },
         "it is not a regular file"},
        {"a link that leads nowhere", [&](TestFolder& d) { return made(link(d, d.file("absent.txt"))); },
         "it is a link to a file that does not exist"},
    };
    QStringList skipped;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder dir;
        const Made target = c.make(dir);
        if (target == Made::NotAllowed) {
            skipped << c.what;
            continue;
        }
        if (target != Made::Yes) {
            ADD_FAILURE() << "the target could not be made";
            continue;
        }
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
        const Node node = nodeAt(dir.file("target.txt"));
        QString error;
        EXPECT_FALSE(writeLines(dir.file("TARGET.TXT"), {"new"}, &error));
        EXPECT_EQ(error, c.reason);
        EXPECT_EQ(writeTarget(dir.file("target.txt")), QString());
        EXPECT_EQ(nodeAt(dir.file("target.txt")), node) << "left as it was";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), before)
            << "nothing made beside it, nothing made where a link leads";
    }

    // A link to a regular file writes the file; the link stays a link.
    TestFolder dir;
    dir.write("real.txt", "old\r\n");
    ASSERT_TRUE(QFile::link(dir.file("real.txt"), dir.file("target.txt")));
    ASSERT_TRUE(writeLines(dir.file("target.txt"), {"new"}));
    EXPECT_EQ(dir.read("real.txt"), QByteArray("new\r\n"));
    EXPECT_TRUE(QFileInfo(dir.file("target.txt")).isSymLink());

    if (!skipped.isEmpty())
        GTEST_SKIP() << skipped.join(", ").toStdString() << ": " << devicenodes::kSkipReason;
}

TEST(TextFile, AWriteWhoseFolderCannotReachTheDiskIsAFailure)
{
    ASSERT_TRUE(faultInjectionLoaded());
    TestFolder dir;
    dir.write("data.txt", "old\r\n");
    QString error;
    Replacement replaced;
    bool ok = true;
    int failed = 0;
    {
        const SyncFails failing(dir.path(), EIO, SyncFails::Of::Folders);
        ok = writeLines(dir.file("data.txt"), {"new"}, &error, &replaced);
        failed = failing.failed();
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(failed, 1) << "the folder was synced once, the file itself was not made to fail";
    EXPECT_TRUE(replaced.stands);
    EXPECT_EQ(replaced.unsynced,
              qt_error_string(EIO) + " at the sync of its folder, so the new file may not be on the disk");
    EXPECT_EQ(replaced.leftBeside, QString()) << "nothing else went wrong";
    EXPECT_EQ(error, replaced.unsynced);
    EXPECT_EQ(dir.read("data.txt"), QByteArray("new\r\n")) << "the new file stands, not yet safe";

    // The same write with a sound disk succeeds and says nothing replaced in
    // failure.
    error.clear();
    EXPECT_TRUE(writeLines(dir.file("data.txt"), {"again"}, &error, &replaced));
    EXPECT_FALSE(replaced.stands);
    EXPECT_TRUE(replaced.unsynced.isEmpty());
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(syncFolderOf(dir.file("data.txt")));
}

// A write through a link into another folder: the file the link leads to
// is replaced, and its folder, which holds the new name, is the one synced;
// the link's folder is not.
TEST(TextFile, AWriteThroughALinkSyncsTheFolderOfTheFileItLeadsTo)
{
    ASSERT_TRUE(faultInjectionLoaded());
    for (const bool linkFolderFails : {false, true}) {
        SCOPED_TRACE(linkFolderFails ? "the link's folder failing" : "the file's folder failing");
        TestFolder dir;
        dir.write("files/data.txt", "old\r\n");
        ASSERT_TRUE(QDir(dir.path()).mkdir("links"));
        const QString files = QFileInfo(dir.file("files")).canonicalFilePath();
        const QString links = QFileInfo(dir.file("links")).canonicalFilePath();
        ASSERT_TRUE(QFile::link(files + "/data.txt", links + "/data.txt"));
        EXPECT_EQ(writeTarget(links + "/data.txt"), files + "/data.txt");
        QString error;
        bool ok = false;
        int failed = 0;
        {
            const SyncFails failing(linkFolderFails ? links : files, EIO, SyncFails::Of::Folders);
            ok = writeLines(links + "/data.txt", {"new"}, &error);
            failed = failing.failed();
        }
        EXPECT_EQ(ok, linkFolderFails) << error.toStdString();
        EXPECT_EQ(failed, linkFolderFails ? 0 : 1);
        EXPECT_EQ(dir.read("files/data.txt"), QByteArray("new\r\n"));
        EXPECT_TRUE(QFileInfo(links + "/data.txt").isSymLink());
        EXPECT_EQ(QDir(links).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"data.txt"});
    }
}

TEST(TextFile, AnOpenInterruptedOrRefusedForALeaseIsOpenedStill)
{
    ASSERT_TRUE(faultInjectionLoaded());
    struct Case {
        const char* what;
        int error;
        int times;
        OpenFails::Which which;
    } cases[] = {
        {"a signal interrupts the open", EINTR, 2, OpenFails::Which::Any},
        {"another holds a write lease: opens that will not wait are refused until it lets go", EWOULDBLOCK, 3,
         OpenFails::Which::NonBlocking},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder dir;
        dir.write("data.txt", "one\r\n");
        QStringList lines;
        ReadStatus status = ReadStatus::Missing;
        int failed = 0;
        {
            const OpenFails refusing(dir.file("data.txt"), c.error, c.times, c.which);
            status = readLines(dir.file("data.txt"), lines);
            failed = refusing.failed();
        }
        EXPECT_EQ(status, ReadStatus::Ok);
        EXPECT_EQ(lines, QStringList{"one"});
        EXPECT_GE(failed, 1) << "the fault took place";
    }
    // Any other refusal is a file that cannot be opened.
    TestFolder dir;
    dir.write("data.txt", "one\r\n");
    const OpenFails refusing(dir.file("data.txt"), EACCES, -1);
    QStringList lines;
    EXPECT_EQ(readLines(dir.file("data.txt"), lines), ReadStatus::CannotOpen);
}

TEST(TextFile, AnOpenTriedAgainForALeaseNeverWaitsOnAFifoPutAtTheName)
{
    ASSERT_TRUE(faultInjectionLoaded());
    TestFolder dir;
    dir.write("data.txt", "one\r\n");
    const QString path = dir.file("data.txt");
    FifoWatch watch(path, FifoWatch::Made::Later);
    ReadStatus status = ReadStatus::Ok;
    {
        // The first open meets a lease; by the next try a FIFO stands there.
        const OpenFails leased(path, EWOULDBLOCK, 1, OpenFails::Which::NonBlocking);
        const SwappedForFifo swap(path);
        QStringList lines;
        status = readLines(path, lines);
        EXPECT_EQ(leased.failed(), 1);
        EXPECT_EQ(swap.swaps(), 1);
    }
    EXPECT_EQ(status, ReadStatus::Missing);
    EXPECT_FALSE(watch.readerWaited()) << "the open tried again waited for a writer";
}

// A lease never given up: the tries outlast the system's lease-break time
// (45 s), then end at their limit of 50 s with the file unopened, their
// pauses growing to 100 ms and no longer (a file let go is opened soon).
// The bounds are the stated values, not the constants: a limit or a pause
// changed in the code fails here.
TEST(TextFile, TheTriesForALeaseEndAtTheirLimit)
{
    ASSERT_TRUE(faultInjectionLoaded());
    TestFolder dir;
    dir.write("data.txt", "one\r\n");
    std::optional<OpenFails> leased;
    leased.emplace(dir.file("data.txt"), EWOULDBLOCK, -1, OpenFails::Which::NonBlocking);
    SteppedClock clock;
    clock.runaway = [&] { leased.reset(); }; // the read then opens the file
    int64_t longestPause = 0;
    int64_t pauseStart = 0;
    clock.onSleep = [&] {
        longestPause = std::max(longestPause, clock.waited() - pauseStart);
        pauseStart = clock.waited();
    };
    QStringList lines;
    const ReadStatus status = readLines(dir.file("data.txt"), lines);
    const int refused = leased ? leased->failed() : -1;
    EXPECT_EQ(status, ReadStatus::CannotOpen);
    EXPECT_GE(clock.waited(), 45'000) << "past the system's lease-break time";
    EXPECT_GE(clock.waited(), 50'000) << "until the limit";
    EXPECT_LT(clock.waited(), 50'000 + 100) << "no longer than the limit of 50 s and one pause";
    EXPECT_EQ(longestPause, 100) << "the pauses grow to 100 ms and no further";
    EXPECT_EQ(refused, clock.sleeps() + 1) << "a try at first and after every pause";
}

TEST(TextFile, AnEntryAtTheExactNameIsTakenBeforeATwinInAnotherCase)
{
    TestFolder dir;
    dir.write("X.TXT", "twin\r\n");
    ASSERT_TRUE(QFile::link(dir.file("absent.txt"), dir.file("x.txt")));
    const QString path = dir.file("x.txt");
    EXPECT_EQ(resolveCase(path), path);
    QString error;
    EXPECT_FALSE(writeLines(path, {"new"}, &error));
    EXPECT_EQ(error, "it is a link to a file that does not exist");
    EXPECT_EQ(writeTarget(path), QString());
    EXPECT_EQ(dir.read("X.TXT"), QByteArray("twin\r\n")) << "the twin was written";
    EXPECT_FALSE(QFileInfo::exists(dir.file("absent.txt"))) << "the link was followed";
    QStringList lines;
    EXPECT_EQ(readLines(path, lines), ReadStatus::Missing);
    EXPECT_FALSE(fileExists(path));
    // Another spelling with no entry of its own still finds the twin or the link.
    EXPECT_EQ(resolveCase(dir.file("X.txt")).compare(path, Qt::CaseInsensitive), 0);
}

namespace {
// Writes "data.txt" (made first when `existed`) while another process puts
// `node` at the name just before the new file takes it; the rename's flags
// refused by the file system when `flagsRefused`.
void expectNodePutAtTheNameSurvives(SwappedAtRename::Node node, bool existed, bool flagsRefused)
{
    TestFolder dir;
    if (existed)
        dir.write("data.txt", "old\r\n");
    const QString path = dir.file("data.txt");
    QString error;
    bool ok = true;
    unsigned long put = 0;
    {
        const SwappedAtRename swap(path, node);
        std::optional<RenameFails> noFlags;
        if (flagsRefused)
            noFlags.emplace(path, EINVAL, RenameFails::Which::WithFlags);
        ok = writeLines(path, {"new"}, &error);
        ASSERT_EQ(swap.swaps(), 1) << "the node was put there";
        put = swap.inode();
        if (noFlags) {
            EXPECT_GE(noFlags->failed(), 1);
        }
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, "something else was put at its name while it was being written");
    const Node at = nodeAt(path);
    EXPECT_EQ(at.inode, put) << "the node put there was replaced";
    EXPECT_EQ(S_ISFIFO(at.mode), node == SwappedAtRename::Node::Fifo);
    EXPECT_EQ(S_ISCHR(at.mode), node == SwappedAtRename::Node::Device);
    if (node == SwappedAtRename::Node::File) {
        EXPECT_TRUE(S_ISREG(at.mode));
        EXPECT_EQ(dir.read("data.txt"), QByteArray(SwappedAtRename::kOtherFileBytes)) << "the other file is untouched";
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"data.txt"})
        << "nothing is left beside it";
}
} // namespace

// What stands at the name is judged by its node, not by its kind: another
// regular file put there is no more replaced than a FIFO.
TEST(TextFile, TheNameIsTakenOnlyWhileItHoldsWhatTheCheckFound)
{
    ASSERT_TRUE(faultInjectionLoaded());
    for (const auto node : {SwappedAtRename::Node::Fifo, SwappedAtRename::Node::File})
        for (const bool existed : {true, false})
            for (const bool flagsRefused : {false, true}) {
                SCOPED_TRACE(std::string(node == SwappedAtRename::Node::Fifo ? "a FIFO" : "another regular file")
                             + (existed ? " put over a file" : " put at a new name")
                             + (flagsRefused ? ", the rename's flags refused" : ""));
                expectNodePutAtTheNameSurvives(node, existed, flagsRefused);
            }
}

TEST(TextFile, ADevicePutAtTheNameIsNeverReplaced)
{
    ASSERT_TRUE(faultInjectionLoaded());
    TestFolder probe;
    if (::mknod(QFile::encodeName(probe.file("dev")).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        GTEST_SKIP() << "this user may not make device nodes; the FIFO's case covers the same path";
    for (const bool existed : {true, false}) {
        SCOPED_TRACE(existed ? "over a file" : "a new name");
        expectNodePutAtTheNameSurvives(SwappedAtRename::Node::Device, existed, false);
    }
}

// The new file has taken the name, and a step after fails: what another put
// at the name meanwhile cannot be put back, or the replaced file cannot be
// removed. The write says the new file stands (so that the caller follows the
// disk), which of these went wrong, and where the other one now is: at a
// hidden name that no file dialog's filter takes.
TEST(TextFile, ANewFileThatStandsDespiteALaterFailureSaysSoAndWhereTheOtherIs)
{
    ASSERT_TRUE(faultInjectionLoaded());
    for (const bool nodePut : {true, false}) {
        SCOPED_TRACE(nodePut ? "a FIFO put at the name that cannot be put back" : "the old file not removed");
        TestFolder dir;
        dir.write("data.txt", "old\r\n");
        const QString path = dir.file("data.txt");
        QString error;
        Replacement replaced;
        bool ok = true;
        unsigned long put = 0;
        if (nodePut) {
            const SwappedAtRename swap(path);
            // The exchange that takes the name goes through; the exchange back
            // and the plain rename after it fail.
            const RenameFails unrenamed(path, EIO, RenameFails::Which::Any, 1);
            ok = writeLines(path, {"new"}, &error, &replaced);
            ASSERT_EQ(swap.swaps(), 1);
            EXPECT_EQ(unrenamed.failed(), 2);
            put = swap.inode();
        } else {
            const UnlinkFails unremoved(dir.path() + "/.", EIO);
            ok = writeLines(path, {"new"}, &error, &replaced);
            EXPECT_EQ(unremoved.failed(), 1);
        }
        EXPECT_FALSE(ok);
        EXPECT_TRUE(replaced.stands) << "the new file stands";
        EXPECT_EQ(replaced.unsynced, QString()) << "the folder was synced";
        EXPECT_EQ(error, replaced.leftBeside);
        EXPECT_EQ(dir.read("data.txt"), QByteArray("new\r\n"));
        const QStringList beside = dir.entriesBeside("data.txt");
        ASSERT_EQ(beside.size(), 1) << beside.join(", ").toStdString();
        const QString other = beside.front();
        EXPECT_TRUE(other.startsWith('.') && !listedByAFilter(other)) << other.toStdString();
        const QString otherPath = QDir(QFileInfo(path).canonicalPath()).filePath(other);
        EXPECT_TRUE(error.endsWith(otherPath)) << "the error names where it is: " << error.toStdString();
        if (nodePut) {
            EXPECT_TRUE(error.startsWith("something else was put at its name")) << error.toStdString();
            EXPECT_EQ(nodeAt(otherPath).inode, put) << "the FIFO stands at the new file's name";
            EXPECT_TRUE(S_ISFIFO(nodeAt(otherPath).mode));
        } else {
            EXPECT_TRUE(error.startsWith("the file it replaced could not be removed (" + qt_error_string(EIO) + ")"))
                << error.toStdString();
            EXPECT_EQ(dir.read(other), QByteArray("old\r\n"));
        }
    }
}

TEST(TextFile, AFileSystemWithoutTheRenameFlagsIsWrittenAfterALastLook)
{
    ASSERT_TRUE(faultInjectionLoaded());
    for (const int refusal : {EINVAL, ENOSYS}) {
        SCOPED_TRACE(refusal);
        TestFolder dir;
        dir.write("old.txt", "old\r\n");
        dir.write("real.txt", "real\r\n");
        ASSERT_TRUE(QFile::link(dir.file("real.txt"), dir.file("link.txt")));
        for (const char* name : {"old.txt", "new.txt", "link.txt"}) {
            const RenameFails noFlags(dir.path() + QLatin1Char('/'), refusal, RenameFails::Which::WithFlags);
            QString error;
            EXPECT_TRUE(writeLines(dir.file(name), {name}, &error)) << name << ": " << error.toStdString();
            EXPECT_GE(noFlags.failed(), 1) << name;
        }
        EXPECT_EQ(dir.read("old.txt"), QByteArray("old.txt\r\n"));
        EXPECT_EQ(dir.read("new.txt"), QByteArray("new.txt\r\n"));
        EXPECT_EQ(dir.read("real.txt"), QByteArray("link.txt\r\n")) << "the file at the link's end is written";
        EXPECT_TRUE(QFileInfo(dir.file("link.txt")).isSymLink());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
                  (QStringList{"link.txt", "new.txt", "old.txt", "real.txt"}));
    }
}

TEST(TextFile, AWriteKeepsTheRightsOfTheFileItReplaces)
{
    TestFolder dir;
    dir.write("kept.txt", "old\r\n");
    const QByteArray kept = QFile::encodeName(dir.file("kept.txt"));
    ASSERT_EQ(::chmod(kept.constData(), 02640), 0);
    ASSERT_TRUE(writeLines(dir.file("kept.txt"), {"new"}));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_TRUE(writeLines(dir.file("new.txt"), {"new"}));
    struct stat st{};
    ASSERT_EQ(::stat(kept.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << "the permission bits are kept, the set-id bit is not carried over";
    ASSERT_EQ(::stat(QFile::encodeName(dir.file("new.txt")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
}

TEST(TextFile, AReadOnlyFileIsNotReplacedForAUserWhoMayNotWriteIt)
{
    if (userpowers::writesReadOnlyFiles())
        GTEST_SKIP() << userpowers::kWritesReadOnlyReason;
    TestFolder dir;
    dir.write("ro.txt", "old\r\n");
    ASSERT_TRUE(QFile::setPermissions(dir.file("ro.txt"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    QString error;
    EXPECT_FALSE(writeLines(dir.file("ro.txt"), {"new"}, &error));
    EXPECT_EQ(error, QStringLiteral("Existing file %1 is not writable").arg(dir.file("ro.txt")));
    EXPECT_EQ(dir.read("ro.txt"), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ro.txt"});
}
