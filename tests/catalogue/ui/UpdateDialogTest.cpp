/*
 * Drives the Update dialog through fake UI services and a temporary folder: each test builds a
 * DialogSetup, which creates the data objects and seeds eight catalogue files, then scripts
 * file-dialog and message-box answers before clicking Browse or Update. The fake records every
 * message, open request and help call. The tests check the texts shown and their order, the bytes
 * of each catalogue file after Update, how often the main window's re-initialisation ran and
 * whether the dialog closed. A successful merge keeps the existing custom record ahead of the
 * update file's standard one and leaves every other catalogue file byte-for-byte unchanged.
 */
#include "catalogue/MainWindowLinks.h"
#include "catalogue/Module1.h"
#include "catalogue/SharedServices.h"
#include "catalogue/ui/frmUpdate.h"

#include "CatalogueFixtures.h"
#include "FakeUiServices.h"
#include "TestFolder.h"
#include "WidgetInput.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

using widgetinput::pressKey;

namespace {

// The main window's re-initialisation, counted.
struct CountingReinit : MainWindowReinit {
    // Number of Form_Load calls: tests expect 1 after a merge that went through, and 0 when the
    // name was refused, the user answered No or the merge failed.
    int loads = 0;
    // Optional step run after counting, used to end the program from inside the re-initialisation;
    // when empty, only the count changes.
    std::function<void()> also;
    void Form_Load() override
    {
        ++loads;
        if (also)
            also();
    }
};

// The eight catalogue files as the readers name them; hoses carry a length line.
const char* const kCatalogueFiles[] = {"DISP.DAT", "DISPOTHERS.DAT", "NOZZLE.DAT", "MLD.DAT",
                                       "BRK.DAT",  "PUMPOTHERS.DAT", "PUMP.DAT",   "HOSES.DAT"};

// Builds the lines of a catalogue file: one standard record named standardName, preceded by a
// custom record named Mine when custom is true. The file name is matched case-insensitively, so
// "hoses.dat" also gets the length 100 and every other name gets an empty length.
QStringList catalogueText(const QString& fileName, const QString& standardName, bool custom)
{
    const QString length = fileName.compare("HOSES.DAT", Qt::CaseInsensitive) == 0 ? "100" : "";
    QStringList out = recordLines({.name = standardName, .kind = "#Standard#", .length = length});
    if (custom)
        out = recordLines({.name = "Mine", .kind = "#Custom#", .length = length}) + out;
    return out;
}

// Members are constructed in declaration order, so the fake services exist before any UI, the
// folder exists before Module1 takes its path, and Module1 exists before frmUpdate binds to it.
struct DialogSetup {
    FakeUiServices fake;
    TestFolder dir;
    Module1 m{dir.path()};
    CountingReinit mainWindow;
    frmUpdate dlg{m};
    // Counts QDialog::finished emissions, whether the dialog ended accepted or rejected.
    int closed = 0;

    DialogSetup()
    {
        // The end-program test later expects these objects released to null again.
        m.CreateDataObjects();
        for (const char* f : kCatalogueFiles)
            dir.writeLines(QString("Components/") + f, catalogueText(f, "Old", true));
        QObject::connect(&dlg, &QDialog::finished, [this] { ++closed; });
    }
    // An update file in the user's folder.
    QString mail(const QString& name, const QStringList& lines)
    {
        dir.writeLines("mail/" + name, lines);
        return dir.file("mail/" + name);
    }
    void browse(const std::optional<QString>& answer)
    {
        // Queues the answer the next open-file dialog returns; nullopt stands for a cancelled
        // dialog.
        fake.fileAnswers.push_back(answer);
        dlg.cmdBrowse->click();
    }
    // Returns raw bytes, so comparisons also catch line endings and encoding, not only record
    // content.
    QByteArray catalogue(const char* name) const { return dir.read(QString("Components/") + name); }
};

// Confirmation asked before every merge; once a name passes the check, it appears exactly once.
const QString kQuestion = "Do you want to update the STANDARD component of existing data file with new data file?";

} // namespace

TEST(UpdateDialog, ControlsAndHelpText)
{
    DialogSetup s;
    EXPECT_EQ(s.dlg.windowTitle(), "Update");
    auto* label = s.dlg.findChild<QLabel*>("Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Selected File to Update Existing File");
    auto* path = s.dlg.findChild<QLineEdit*>("txtFilePath");
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->isReadOnly());
    EXPECT_TRUE(path->text().isEmpty());
    EXPECT_EQ(s.dlg.findChild<QPushButton*>("cmdBrowse")->text(), "&Browse");
    EXPECT_EQ(s.dlg.findChild<QPushButton*>("cmdUpdate")->text(), "Update");
    auto* frame = s.dlg.findChild<QGroupBox*>("fraUpdateHelp");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), "Help");
    auto* help = frame->findChild<QLabel*>("lblUpdateHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), "Select the updated data file of the components sent by Corvane, click on Update "
                            "button, the standard component of the existing data file will be replaced by the "
                            "standard component of the updated data file but custom components of the existing "
                            "data file will remain same in the file. The name and format of the updated data "
                            "file must be same as existing data file.");
}

TEST(UpdateDialog, BrowseStoresAndShowsTheChosenPath)
{
    DialogSetup s;
    // A cancelled browse still opens one dialog, filtered on .dat and starting in the home folder,
    // but leaves the path empty and shows no message.
    s.browse(std::nullopt); // cancelled
    ASSERT_EQ(s.fake.openRequests.size(), 1u);
    EXPECT_EQ(s.fake.openRequests[0].filter, "TDR Files(*.dat)");
    EXPECT_EQ(s.fake.openRequests[0].initDir, QDir::homePath());
    EXPECT_TRUE(s.dlg.txtFilePath->text().isEmpty());
    EXPECT_TRUE(s.fake.messages.empty());

    const QString chosen = s.mail("Disp.dat", catalogueText("DISP.DAT", "New", false));
    s.browse(chosen);
    EXPECT_EQ(s.dlg.txtFilePath->text(), chosen);
    EXPECT_TRUE(s.fake.messages.empty());
    s.browse(std::nullopt);
    EXPECT_EQ(s.dlg.txtFilePath->text(), chosen) << "a cancel keeps the path";

    // A file that does not exist: message 11, the path stays; Update goes on
    // and the merge reports the missing update file.
    const QString gone = s.dir.file("mail/gone/DISP.DAT");
    s.browse(gone);
    EXPECT_EQ(s.dlg.txtFilePath->text(), gone);
    EXPECT_EQ(s.fake.texts(), std::vector<QString>{"File doesn't exists"});
    s.dlg.cmdUpdate->click();
    // The missing file is only warned about at browse time; Update still accepts the name DISP.DAT
    // and asks the question, the merge then reports the missing file, and the dialog closes once.
    EXPECT_EQ(s.fake.texts(), (std::vector<QString>{"File doesn't exists", kQuestion, gone + " file does not exist"}));
    EXPECT_EQ(s.closed, 1);
}

TEST(UpdateDialog, UpdateWithoutAnAcceptedNameShowsMessage12AndStaysOpen)
{
    // No browse at all, a wrong extension, a longer name, a prefixed name and a .dat that is not
    // one of the eight catalogue names are all refused with the same message, before any question,
    // and the dialog stays open.
    for (const char* name : {"", "Disp.txt", "Dispenser.dat", "XDisp.dat", "PIPING.DAT"}) {
        DialogSetup s;
        if (*name)
            s.browse(s.mail(name, catalogueText("DISP.DAT", "New", false)));
        s.dlg.cmdUpdate->click();
        EXPECT_EQ(s.fake.texts(), std::vector<QString>{"Please select the default Data filename "}) << name;
        EXPECT_EQ(s.closed, 0) << name;
        EXPECT_EQ(s.mainWindow.loads, 0);
    }
}

TEST(UpdateDialog, EachAcceptedNameMergesIntoItsCatalogueFile)
{
    struct Case {
        const char* chosen;
        const char* catalogue;
    };
    // Each name appears in several casings and all map to the upper-case catalogue file, so the
    // name match is case-insensitive.
    const Case cases[] = {
        {"DISP.DAT", "DISP.DAT"},
        {"disp.dat", "DISP.DAT"},
        {"DispOthers.dat", "DISPOTHERS.DAT"},
        {"Nozzle.DAT", "NOZZLE.DAT"},
        {"mld.dat", "MLD.DAT"},
        {"BRK.dat", "BRK.DAT"},
        {"PUMPOTHERS.DAT", "PUMPOTHERS.DAT"},
        {"PUMP.DAT", "PUMP.DAT"},
        {"HOSES.DAT", "HOSES.DAT"},
        {"hoses.dat", "HOSES.DAT"},
    };
    for (const auto& c : cases) {
        DialogSetup s;
        // With frmMain pointing at the counting window, the test can see the re-initialisation
        // count rise to one.
        s.m.frmMain = &s.mainWindow;
        std::map<QString, QByteArray> before;
        for (const char* f : kCatalogueFiles)
            before[f] = s.catalogue(f);
        // The hose merge is the only one that takes these records' length lines.
        s.browse(s.mail(c.chosen, catalogueText(c.catalogue, "New", false)));
        s.dlg.cmdUpdate->click();
        ASSERT_EQ(s.fake.texts(), std::vector<QString>{kQuestion}) << c.chosen;
        EXPECT_EQ(s.fake.messages[0].caption, "TDR");
        EXPECT_EQ(s.fake.messages[0].buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(s.fake.messages[0].icon, platform::MsgIcon::None);
        // The expected file is the old custom record (length 100 only for hoses) followed by the
        // update's standard New record; Old is gone.
        const QStringList expected =
            recordLines(
                {.name = "Mine", .kind = "#Custom#", .length = QString(c.catalogue) == "HOSES.DAT" ? "100" : ""})
            + catalogueText(c.catalogue, "New", false);
        // Written as Latin-1 with CRLF after each line, including the last.
        EXPECT_EQ(s.catalogue(c.catalogue), expected.join("\r\n").toLatin1() + "\r\n") << c.chosen;
        for (const char* f : kCatalogueFiles) {
            if (QString(f) != c.catalogue) {
                EXPECT_EQ(s.catalogue(f), before[f]) << c.chosen << " touched " << f;
            }
        }
        // Exactly eight files remain, so the merge leaves no extra file in Components.
        EXPECT_EQ(QDir(s.dir.file("Components")).entryList(QDir::Files).size(), 8) << c.chosen;
        EXPECT_EQ(s.mainWindow.loads, 1) << c.chosen;
        EXPECT_EQ(s.closed, 1);
        EXPECT_EQ(s.dlg.result(), QDialog::Accepted);
    }
}

TEST(UpdateDialog, MergesIntoTheFileThePumpReaderOpensWhateverTheChosenSpelling)
{
    // A folder that holds the pump file twice, in two spellings: the merge
    // must reach the one the re-initialisation reads, not the one spelled
    // like the chosen file.
    DialogSetup s;
    s.m.frmMain = &s.mainWindow;
    s.dir.writeLines("Components/Pump.DAT", catalogueText("PUMP.DAT", "Stale", false));
    const QByteArray stale = s.catalogue("Pump.DAT");
    s.browse(s.mail("Pump.DAT", catalogueText("PUMP.DAT", "New", false)));
    s.dlg.cmdUpdate->click();
    ASSERT_EQ(s.fake.texts(), std::vector<QString>{kQuestion});
    const QStringList merged =
        recordLines({.name = "Mine", .kind = "#Custom#"}) + catalogueText("PUMP.DAT", "New", false);
    // The upper-case PUMP.DAT seeded by the fixture receives the merge, while the added Pump.DAT
    // keeps its stale bytes.
    EXPECT_EQ(s.catalogue("PUMP.DAT"), merged.join("\r\n").toLatin1() + "\r\n");
    EXPECT_EQ(s.catalogue("Pump.DAT"), stale);
    EXPECT_EQ(s.mainWindow.loads, 1);
}

TEST(UpdateDialog, TheNameIsTakenAfterTheLastSlashOrBackslash)
{
    DialogSetup s;
    // The part after the last separator of either kind is Nozzle.dat, an accepted name, even
    // though the whole path names no existing file.
    const QString odd = s.dir.file("mail") + "/C:\\updates\\Nozzle.dat";
    s.browse(odd);
    s.dlg.cmdUpdate->click();
    // Accepted as the nozzle file; the merge then finds no such update file.
    EXPECT_EQ(s.fake.texts(), (std::vector<QString>{"File doesn't exists", kQuestion, odd + " file does not exist"}));
}

TEST(UpdateDialog, NoOrAFailedMergeClosesWithoutReinitialising)
{
    struct Case {
        const char* what;
        const char* chosen;
        const char* catalogue;
        platform::MsgResult answer;
        std::vector<QString> messages;
    };
    const Case cases[] = {
        {"answered No", "Disp.dat", "DISP.DAT", platform::MsgResult::No, {kQuestion}},
        // Hose records without their length lines.
        {"a broken update", "Hoses.dat", "HOSES.DAT", platform::MsgResult::Yes, {kQuestion, "File got Corrupted"}},
    };
    for (const auto& c : cases) {
        DialogSetup s;
        s.m.frmMain = &s.mainWindow;
        const QByteArray before = s.catalogue(c.catalogue);
        // Both cases send DISP.DAT content without length lines. For Disp.dat the user declines.
        // For Hoses.dat, the hose merge finds no length lines and reports corruption.
        s.browse(s.mail(c.chosen, catalogueText("DISP.DAT", "New", false)));
        s.fake.answers.push_back(c.answer);
        s.dlg.cmdUpdate->click();
        EXPECT_EQ(s.fake.texts(), c.messages) << c.what;
        // In either case the target catalogue keeps its bytes and the main window is not
        // re-initialised, but the dialog still closes.
        EXPECT_EQ(s.catalogue(c.catalogue), before) << c.what;
        EXPECT_EQ(s.mainWindow.loads, 0) << c.what;
        EXPECT_EQ(s.closed, 1) << c.what;
    }
}

TEST(UpdateDialog, AReinitialisationThatEndsTheProgramEndsItThroughTheHandler)
{
    DialogSetup s;
    s.m.frmMain = &s.mainWindow;
    // Ends the program from inside Form_Load. The click must not let that escape as an exception,
    // and the fake must record the end.
    s.mainWindow.also = [] { platform::endProgram(); };
    s.browse(s.mail("BRK.DAT", catalogueText("BRK.DAT", "New", false)));
    EXPECT_NO_THROW(s.dlg.cmdUpdate->click());
    EXPECT_EQ(s.mainWindow.loads, 1);
    EXPECT_TRUE(s.fake.ended);
    EXPECT_EQ(s.m.objDispenserData, nullptr) << "data objects released";
    EXPECT_EQ(s.m.objConfigureData, nullptr);
}

TEST(UpdateDialog, F1InAnyControlOpensTheHelpTopic)
{
    DialogSetup s;
    pressKey(s.dlg.txtFilePath, Qt::Key_F1);
    EXPECT_EQ(s.fake.texts(), std::vector<QString>{"Help File doesn't exist"});

    s.dir.write("TDRHelpFile.chm", "help");
    s.fake.messages.clear();
    // Each of the five widgets, the dialog itself included, opens the same topic in the help file
    // in the data folder; F2 and A open nothing.
    for (QWidget* w : std::initializer_list<QWidget*>{&s.dlg, s.dlg.txtFilePath, s.dlg.cmdBrowse, s.dlg.cmdUpdate,
                                                      s.dlg.lblUpdateHelp})
        pressKey(w, Qt::Key_F1);
    pressKey(s.dlg.txtFilePath, Qt::Key_F2);
    pressKey(s.dlg.txtFilePath, Qt::Key_A);
    EXPECT_TRUE(s.fake.messages.empty());
    ASSERT_EQ(s.fake.helps.size(), 5u) << "once per F1, none for other keys";
    for (const auto& h : s.fake.helps) {
        EXPECT_EQ(h.topic, "Option Menu\\Update Data.htm");
        EXPECT_EQ(h.file, s.dir.file("TDRHelpFile.chm"));
    }
}
