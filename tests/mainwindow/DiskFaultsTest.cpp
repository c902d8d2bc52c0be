// Every file the program writes through its own commands reaches the disk
// before it replaces the old one, and no file it reads by name can hold it
// up, whatever a failing disk or another process does meanwhile.
#include "DeviceNodes.h"
#include "FaultInjection.h"
#include "FifoWatch.h"
#include "SiteFileSupport.h"

#include "editors/ui/frmEditor.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <sys/stat.h>

namespace {

struct WriteRoute {
    const char* name;
    const char* file; // the file the command writes, in the program folder
    bool made;        // made by the test (a site file, a PDF), not shipped
    // Runs the command after the window is loaded and a Calculate made.
    std::function<void(const QString& path)> run;
    const char* message; // how its failure message begins
    bool leavesSiteUnsaved;
};

class DiskFaultsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(faultInjectionLoaded()) << "the opens do not come through the fault injection";
    }

    // Options Update with an update file for the dispensers.
    void updateDispensers()
    {
        updates.writeLines("DISP.DAT", {"$Updated Dispenser #AIC", "#TRUE#", "#Standard#", "#RATELOSS_BEGIN#", "0,0",
                                        "40,12", "#RATELOSS_END#"});
        ui.fileAnswers.push_back(updates.file("DISP.DAT"));
        ui.onModal = browseAndUpdate;
        w->mnuUpdate_Click();
        ui.onModal = nullptr;
    }

    // The nozzle editor with a new entry, closed by OK.
    void addNozzle()
    {
        ui.onModal = [](QDialog& d) {
            auto& e = dynamic_cast<frmEditor&>(d);
            e.cmdAdd->click();
            e.nameBox->setText(QStringLiteral("Unwritten Nozzle"));
            e.model().setName(e.nameBox->text());
            e.cmdOk->click();
            return int(QDialog::Rejected);
        };
        w->mnuNozzle_Click();
        ui.onModal = nullptr;
    }

    // A route's start: the window loaded and calculated, and the file it
    // writes there beforehand when the route writes over one.
    void startRoute(const WriteRoute& r)
    {
        load();
        calculate(6);
        if (r.made)
            folder.write(r.file, "the file as it was\r\n");
    }

    // Every command that writes a file, each on the file it writes.
    std::vector<WriteRoute> writeRoutes()
    {
        return {
            {"File Save As over a site file", "SaveSiteInfo/old site.txt", true,
             [this](const QString& path) {
                 ui.fileAnswers.push_back(path);
                 ui.answers = {platform::MsgResult::Yes}; // overwrite
                 w->mnuSaveas_Click();
             },
             "The site file ", true},
            {"File Save", "SaveSiteInfo/Default.txt", true, [this](const QString&) { w->mnuSave_Click(); },
             "The site file ", true},
            {"the unsaved question of File New answered Yes", "SaveSiteInfo/Default.txt", true,
             [this](const QString&) {
                 ui.answers = {platform::MsgResult::Yes};
                 ui.fileAnswers.push_back(folder.file("SaveSiteInfo/new.txt"));
                 w->mnuNew_Click();
                 if (saveStands)
                     EXPECT_TRUE(ui.fileAnswers.empty()) << "New goes on to its dialog";
                 else
                     EXPECT_EQ(ui.fileAnswers.size(), 1u) << "New stops before its dialog";
             },
             "The site file ", true},
            {"an editor's OK", "Components/NOZZLE.DAT", false, [this](const QString&) { addNozzle(); },
             "The data file ", false},
            {"Options Update", "Components/DISP.DAT", false, [this](const QString&) { updateDispensers(); },
             "File got corrupted", false},
            {"the settings at File Exit", "TDR.ini", false,
             [this](const QString&) {
                 applySettings(0, true, false); // the file would change
                 ui.answers = {platform::MsgResult::No};
                 w->mnuExit_Click();
             },
             "The settings could not be saved in ", false},
            {"File Print to a PDF file", "Printed/report.pdf", true,
             [this](const QString& path) {
                 ui.printFile = path;
                 ui.printerAnswers = {true};
                 w->mnuPrint_Click();
             },
             "The print could not be completed: ", false},
        };
    }

    TestFolder updates;
    bool saveStands = false; // the site file's save is to stand, its folder's sync failed or not
};

} // namespace

TEST_F(DiskFaultsTest, AWriteThatCannotReachTheDiskKeepsTheOldFileAndSaysSo)
{
    const struct {
        int error;
        const char* reason;
    } errors[] = {{EIO, "Input/output error"}, {ENOSPC, "No space left on device"}};
    for (const WriteRoute& r : writeRoutes()) {
        for (const auto& e : errors) {
            SCOPED_TRACE(std::string(r.name) + ", " + e.reason);
            startRoute(r);
            const QByteArray old = folder.read(r.file);
            ASSERT_FALSE(old.isEmpty());
            const QString path = folder.file(r.file);
            const QString where = QFileInfo(path).absolutePath();
            const QStringList before = QDir(where).entryList(QDir::Files | QDir::Hidden);
            ui.messages.clear();
            {
                const SyncFails failing(where + QLatin1Char('/'), e.error);
                r.run(path);
            }
            EXPECT_EQ(folder.read(r.file), old);
            EXPECT_EQ(QDir(where).entryList(QDir::Files | QDir::Hidden), before) << "nothing is left beside it";
            const QString said = messages().empty() ? QString() : messages().back();
            EXPECT_TRUE(said.startsWith(r.message)) << "the last message: " << said.toStdString();
            if (r.leavesSiteUnsaved) {
                EXPECT_TRUE(said.contains(e.reason)) << said.toStdString();
                EXPECT_FALSE(m->blnSaved);
            }
            ui.answers.clear();
            ui.fileAnswers.clear();
        }
    }
}

// When only the sync of the folder fails, the new file already stands in the
// old one's place: what the program holds follows the disk, as after a
// success, and one message says the file may not survive a power cut.
TEST_F(DiskFaultsTest, AWriteWhoseFolderCannotReachTheDiskStandsAndTheProgramHoldsWhatItWrote)
{
    const auto holds = [](const auto& table, const char* name) {
        return std::any_of(table.begin(), table.end(), [&](const auto& r) { return r.strName == name; });
    };
    // What each command holds afterwards, by the route's name.
    const std::map<std::string, std::function<void(const QString& path)>> heldAfter = {
        {"File Save As over a site file",
         [this](const QString& path) {
             EXPECT_TRUE(m->blnSaved);
             EXPECT_EQ(m->strSiteFile, path) << "the window names the file that holds its values";
         }},
        {"File Save", [this](const QString&) { EXPECT_TRUE(m->blnSaved); }},
        {"the unsaved question of File New answered Yes",
         [this](const QString&) { EXPECT_EQ(m->strSiteFile, folder.file("SaveSiteInfo/new.txt")); }},
        {"an editor's OK",
         [&](const QString&) {
             EXPECT_TRUE(holds(m->udtNozzles, "Unwritten Nozzle")) << "the table keeps what was written";
             EXPECT_TRUE(folder.read("Components/NOZZLE.DAT").contains("Unwritten Nozzle"));
         }},
        {"Options Update",
         [&](const QString&) {
             EXPECT_TRUE(holds(m->udtDispensers, "Updated Dispenser")) << "re-initialised from the merged file";
         }},
        {"the settings at File Exit", [this](const QString&) { EXPECT_TRUE(ui.ended); }},
        {"File Print to a PDF file",
         [this](const QString&) { EXPECT_TRUE(folder.read("Printed/report.pdf").startsWith("%PDF-")); }},
    };
    saveStands = true;
    for (const WriteRoute& r : writeRoutes()) {
        SCOPED_TRACE(r.name);
        startRoute(r);
        const QByteArray old = folder.read(r.file);
        const QString path = folder.file(r.file);
        ui.messages.clear();
        ui.ended = false;
        int failed = 0;
        {
            const SyncFails failing(QFileInfo(path).absolutePath(), EIO, SyncFails::Of::Folders);
            r.run(path);
            failed = failing.failed();
        }
        EXPECT_GE(failed, 1) << "the folder was synced";
        EXPECT_NE(folder.read(r.file), old) << "the new file stands";
        const std::vector<QString> all = messages();
        const QString said = all.empty() ? QString() : all.back();
        EXPECT_TRUE(said.contains("Input/output error at the sync of its folder")) << said.toStdString();
        EXPECT_EQ(std::count_if(all.begin(), all.end(),
                                [](const QString& t) { return t.contains("may not survive a power cut"); }),
                  1);
        for (const QString& t : all)
            EXPECT_FALSE(t.contains("was not written") || t.contains("was not saved")
                         || t.contains("could not be saved") || t.contains("got corrupted")
                         || t.contains("could not be completed"))
                << t.toStdString();
        const auto it = heldAfter.find(r.name);
        ASSERT_NE(it, heldAfter.end());
        it->second(path);
        ui.answers.clear();
        ui.fileAnswers.clear();
    }
}

// Without /proc (a chroot, a container without it), or where the system
// refuses to link the unnamed new file from its path of the open file,
// every command's write goes through a hidden name from the start and
// succeeds as anywhere else: the file is replaced, nothing is left beside
// it and no failure is said.
TEST_F(DiskFaultsTest, EveryWriteSucceedsWithoutProcOrItsLinkFromTheOpenFile)
{
    saveStands = true;
    for (const WriteRoute& r : writeRoutes())
        for (const bool noProc : {true, false}) {
            SCOPED_TRACE(std::string(r.name) + (noProc ? ", no /proc" : ", the link from the open file refused"));
            startRoute(r);
            const QString path = folder.file(r.file);
            // A file written again holds what it held (the same update, the
            // same settings): a new node at the name tells it replaced.
            const auto node = [&] {
                struct stat st{};
                return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
            };
            const ino_t old = node();
            ASSERT_NE(old, ino_t(0));
            const QByteArray oldBytes = folder.read(r.file);
            const QString where = QFileInfo(path).absolutePath();
            const QStringList before = QDir(where).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
            ui.messages.clear();
            ui.ended = false;
            int refused = 0;
            {
                std::optional<ProcMissing> missing;
                std::optional<LinkFails> unlinked;
                if (noProc)
                    missing.emplace();
                else
                    unlinked.emplace(QStringLiteral("/proc/self/fd/"), ENOENT);
                r.run(path);
                refused = missing ? missing->refused() : unlinked->failed();
            }
            EXPECT_GE(refused, 1) << "the fault took place";
            EXPECT_NE(node(), old) << "the file is replaced";
            EXPECT_EQ(QDir(where).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), before)
                << "nothing is left beside it";
            for (const QString& t : messages())
                EXPECT_FALSE(t.contains("was not written") || t.contains("was not saved")
                             || t.contains("could not be saved") || t.contains("got corrupted")
                             || t.contains("could not be completed") || t.contains("may not survive"))
                    << t.toStdString();
            ui.answers.clear();
            ui.fileAnswers.clear();
            writeBytes(path, oldBytes); // the next fault starts from the same file
        }
}

// The new file stands but a later step failed: each command goes on as
// after a success and its one message says what failed. Only a folder that
// could not be put on the disk may lose the file in a power cut; a replaced
// file not removed, or what another put at the name and could not be put
// back, is named where it stands, at a hidden name no file dialog lists.
TEST_F(DiskFaultsTest, AWriteThatStandsDespiteALaterFailureSaysWhatFailed)
{
    const QString unsynced = "it may not survive a power cut (Input/output error at the sync of its folder, so the "
                             "new file may not be on the disk)";
    enum class Left { Nothing, OldFile, Fifo };
    const struct Cause {
        const char* what;
        bool unsynced;   // the folder's sync fails
        bool unremoved;  // the replaced file's removal fails
        bool notPutBack; // a FIFO put at the name cannot be put back
        Left left;
    } causes[] = {
        {"the folder's sync fails", true, false, false, Left::Nothing},
        {"the replaced file cannot be removed", false, true, false, Left::OldFile},
        {"what another put at the name cannot be put back", false, false, true, Left::Fifo},
        {"the replaced file cannot be removed nor the folder synced", true, true, false, Left::OldFile},
    };
    saveStands = true;
    for (const WriteRoute& r : writeRoutes())
        for (const Cause& c : causes) {
            SCOPED_TRACE(std::string(r.name) + ", " + c.what);
            startRoute(r);
            const QByteArray old = folder.read(r.file);
            const QString path = folder.file(r.file);
            const QString where = QFileInfo(path).canonicalPath();
            const QStringList before = QDir(where).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
            ui.messages.clear();
            {
                std::optional<SyncFails> failing;
                if (c.unsynced)
                    failing.emplace(where, EIO, SyncFails::Of::Folders);
                std::optional<UnlinkFails> unremoved;
                if (c.unremoved)
                    unremoved.emplace(where + "/.", EIO);
                std::optional<SwappedAtRename> swap;
                std::optional<RenameFails> unrenamed;
                if (c.notPutBack) {
                    swap.emplace(path);
                    // The exchange that takes the name goes through, the
                    // ways back fail.
                    unrenamed.emplace(path, EIO, RenameFails::Which::Any, 1);
                }
                r.run(path);
                EXPECT_EQ(failing ? failing->failed() : 1, 1);
                EXPECT_EQ(unremoved ? unremoved->failed() : 1, 1);
                EXPECT_EQ(swap ? swap->swaps() : 1, 1);
            }
            EXPECT_NE(folder.read(r.file), old) << "the new file stands";
            QStringList beside = QDir(where).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
            for (const QString& name : before)
                beside.removeOne(name);
            QString leftBeside;
            if (c.left == Left::Nothing) {
                EXPECT_EQ(beside, QStringList{});
            } else if (beside.size() != 1) {
                ADD_FAILURE() << "left beside: " << beside.join(", ").toStdString();
            } else {
                const QString at = where + "/" + beside.front();
                EXPECT_TRUE(beside.front().startsWith('.')) << at.toStdString();
                EXPECT_FALSE(QDir::match(QStringList{"*.txt", "*.dat"}, beside.front())) << at.toStdString();
                if (c.left == Left::OldFile) {
                    EXPECT_EQ(fileBytes(at), old);
                    leftBeside = "the file it replaced could not be removed (Input/output error) and stays at " + at;
                } else {
                    struct stat st{};
                    EXPECT_TRUE(::lstat(QFile::encodeName(at).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
                    leftBeside = "something else was put at its name while it was being written and could not be "
                                 "put back: it now stands at "
                                 + at;
                }
                QFile::remove(at);
            }
            QStringList what;
            if (c.unsynced)
                what << unsynced;
            if (!leftBeside.isEmpty())
                what << leftBeside;
            const QString expected = ", but " + what.join(", and ") + ".";
            const std::vector<QString> all = messages();
            const QString said = all.empty() ? QString() : all.back();
            EXPECT_TRUE(said.endsWith(expected)) << said.toStdString();
            EXPECT_EQ(std::count_if(all.begin(), all.end(), [&](const QString& t) { return t.endsWith(expected); }), 1);
            for (const QString& t : all)
                EXPECT_FALSE(t.contains("was not written") || t.contains("was not saved")
                             || t.contains("could not be saved") || t.contains("got corrupted")
                             || t.contains("could not be completed"))
                    << t.toStdString();
            ui.answers.clear();
            ui.fileAnswers.clear();
            writeBytes(path, old); // the next cause starts from the same file
        }
}

TEST_F(DiskFaultsTest, AWriteOntoWhatIsNotARegularFileIsRefusedAndLeavesItAsItWas)
{
    using devicenodes::Made;
    struct Target {
        const char* what;
        std::function<Made(const QString& path)> make;
        const char* reason;
    };
    const auto made = [](bool ok) { return ok ? Made::Yes : Made::Failed; };
    const Target targets[] = {
        {"a FIFO", [&](const QString& path) { return made(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0); },
         "it is not a regular file"},
        {"a device", devicenodes::makeDevice, "it is not a regular file"},
        {"a link to a device",
         [&](const QString& path) {
             const QString device = devicenodes::deviceToLinkTo(path + ".dev");
             return made(!device.isEmpty() && QFile::link(device, path));
         },
         "it is not a regular file"},
        {"a link that leads nowhere", [&](const QString& path) { return made(QFile::link(path + ".absent", path)); },
         "it is a link to a file that does not exist"},
    };
    // A failed look at the target ends its own case only.
    const auto expectRefused = [&](const WriteRoute& r, const Target& t, const QString& path) {
        struct stat before{};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &before), 0);
        const QStringList entries =
            QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
        ui.messages.clear();
        r.run(path);
        struct stat after{};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino) << "left as it was";
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden),
                  entries)
            << "nothing made beside it";
        const QString said = messages().empty() ? QString() : messages().back();
        // The merge finds no catalogue file to merge into and writes none.
        if (QString(r.message) == QStringLiteral("File got corrupted")) {
            EXPECT_TRUE(said.endsWith("file does not exist")) << said.toStdString();
        } else {
            EXPECT_TRUE(said.startsWith(r.message)) << said.toStdString();
            EXPECT_TRUE(said.contains(t.reason)) << said.toStdString();
        }
        if (r.leavesSiteUnsaved) {
            EXPECT_FALSE(m->blnSaved);
        }
    };
    QStringList skipped;
    for (const WriteRoute& r : writeRoutes()) {
        for (const Target& t : targets) {
            SCOPED_TRACE(std::string(r.name) + ", onto " + t.what);
            load();
            calculate(6);
            const QString path = folder.file(r.file);
            QDir().mkpath(QFileInfo(path).absolutePath());
            const QByteArray kept = fileBytes(path);
            QFile::remove(path);
            QFile::remove(path + ".dev");
            const Made target = t.make(path);
            if (target == Made::NotAllowed) {
                if (!skipped.contains(t.what))
                    skipped << t.what;
            } else if (target != Made::Yes) {
                ADD_FAILURE() << "the target could not be made";
            } else {
                expectRefused(r, t, path);
            }
            ui.answers.clear();
            ui.fileAnswers.clear();
            QFile::remove(path);
            QFile::remove(path + ".dev");
            if (!kept.isEmpty())
                writeBytes(path, kept);
        }
    }
    if (!skipped.isEmpty())
        GTEST_SKIP() << skipped.join(", ").toStdString() << ": " << devicenodes::kSkipReason;
}

TEST_F(DiskFaultsTest, AFileSwappedForAFifoAsItIsOpenedHoldsNoReaderUp)
{
    struct ReadRoute {
        const char* name;
        const char* file;
        std::function<void(const QString& path)> run;
    };
    const ReadRoute routes[] = {
        {"the settings at start-up", "TDR.ini", [this](const QString&) { load(); }},
        {"a catalogue at start-up", "Components/NOZZLE.DAT", [this](const QString&) { load(); }},
        {"the piping at start-up", "Components/PIPING.DAT", [this](const QString&) { load(); }},
        {"a site-layout picture", "Image/1Pump1Branch.jpg", [this](const QString&) { load(); }},
        {"File Open", "SaveSiteInfo/site.txt",
         [this](const QString& path) {
             ui.fileAnswers.push_back(path);
             w->mnuOpen_Click();
         }},
        {"an update file", "Updates/DISP.DAT", [this](const QString&) { updateDispensers(); }},
    };
    load();
    ui.fileAnswers.push_back(folder.file("SaveSiteInfo/site.txt"));
    w->mnuSaveas_Click();
    ASSERT_TRUE(m->blnSaved);
    for (const ReadRoute& r : routes) {
        SCOPED_TRACE(r.name);
        const bool update = QString(r.file).startsWith("Updates/");
        const QString path = update ? updates.file(QFileInfo(r.file).fileName()) : folder.file(r.file);
        // The pictures are drawn at build time, not shipped: any bytes will do.
        if (!update && !QFileInfo::exists(path))
            folder.write(r.file, "not a picture");
        const QByteArray kept = fileBytes(path);
        {
            FifoWatch watch(path, FifoWatch::Made::Later);
            const SwappedForFifo swap(path);
            r.run(path);
            EXPECT_GE(swap.swaps(), 1) << "the reader met the FIFO";
            EXPECT_FALSE(watch.readerWaited()) << "the reader waited for a writer";
        }
        QFile::remove(path);
        if (!kept.isEmpty())
            writeBytes(path, kept);
        ui.fileAnswers.clear();
        ui.messages.clear();
        load();
    }
}

TEST_F(DiskFaultsTest, ANodePutAtTheNameAsTheWriteEndsIsLeftAsItWasAndTheCommandFails)
{
    for (const WriteRoute& r : writeRoutes()) {
        SCOPED_TRACE(r.name);
        startRoute(r);
        const QString path = folder.file(r.file);
        const QByteArray kept = fileBytes(path);
        ASSERT_FALSE(kept.isEmpty());
        const QString where = QFileInfo(path).absolutePath();
        const QStringList before = QDir(where).entryList(QDir::AllEntries | QDir::System | QDir::Hidden);
        ui.messages.clear();
        int swaps = 0;
        unsigned long put = 0;
        {
            // Another process puts a FIFO at the name once the new file is
            // ready to take it.
            const SwappedAtRename swap(path);
            r.run(path);
            swaps = swap.swaps();
            put = swap.inode();
        }
        ASSERT_EQ(swaps, 1) << "the command reached its rename";
        struct stat at{};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &at), 0);
        EXPECT_TRUE(S_ISFIFO(at.st_mode));
        EXPECT_EQ(at.st_ino, put) << "the FIFO was replaced";
        EXPECT_EQ(QDir(where).entryList(QDir::AllEntries | QDir::System | QDir::Hidden), before)
            << "nothing is left beside it";
        const QString said = messages().empty() ? QString() : messages().back();
        EXPECT_TRUE(said.startsWith(r.message)) << "the last message: " << said.toStdString();
        if (QString(r.message) != QStringLiteral("File got corrupted")) {
            EXPECT_TRUE(said.contains("something else was put at its name while it was being written"))
                << said.toStdString();
        }
        if (r.leavesSiteUnsaved) {
            EXPECT_FALSE(m->blnSaved);
        }
        ui.answers.clear();
        ui.fileAnswers.clear();
        QFile::remove(path);
        writeBytes(path, kept);
    }
}
