/*
 * Tests for the catalogue's shared services, run with no real window. FakeUiServices, built first
 * in a test, collects the messages, help requests and program end that the services produce, so
 * the tests can read them back. SteppedClock replaces the program's clock, so a pause is measured
 * in steps rather than real waiting. The cases cover the axis maximum rounding, the number and
 * text of each message, finding the help file, a pause that keeps processing events, and creating
 * and releasing the data objects.
 */
#include "catalogue/SharedServices.h"

#include "FakeUiServices.h"
#include "TestFolder.h"
#include "catalogue/Module1.h"
#include "catalogue/clsConfigureData.h"

#include "platform/Clock.h"

#include "SteppedClock.h"

#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>

// Each value maps to a rounded top above it, and a value equal to a step moves on to the next
// step: 9.4 gives 10 but 9.5 gives 15, 10 gives 25, 100 gives 250, 1000 gives 2500 and 10000 gives
// 20000. Negative values follow their own rows, so -0.4 gives 10, -5 gives 15 and -1000 gives
// 10000.
TEST(AxisMaximum, WorkedExamples)
{
    struct Case {
        float v;
        int16_t max;
    };
    const Case cases[] = {
        {0, 10},           {0.4f, 10},   {7, 10},      {8.5f, 10},   {9.4f, 10},   {9.5f, 15},     {9.6f, 15},
        {10, 25},          {12, 25},     {15, 25},     {20, 50},     {25, 50},     {37, 50},       {50, 100},
        {99.5f, 100},      {100, 250},   {120, 250},   {200, 500},   {250, 500},   {500, 1000},    {999, 1000},
        {1000, 2500},      {2499, 5000}, {4999, 5000}, {5000, 6000}, {6200, 7000}, {9999, 10000},  {10000, 20000},
        {29999.9f, 30000}, {-0.4f, 10},  {-0.51f, 15}, {-5, 15},     {-50, 100},   {-1000, 10000}, {14.1f, 25},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalogue::GetAxisMaximum(c.v), c.max) << c.v;
}

// Large values, negative values below the shown rows, infinity and NaN all give a top from 1 to
// 30000. 30000 itself gives 30000 rather than moving on to a larger step, as 10000 does.
TEST(AxisMaximum, OutsideTheSixteenBitRangeStaysRound)
{
    for (float v : {30000.0f, 32767.0f, 1.0e6f, -9999.5f, -1.0e6f, INFINITY, NAN}) {
        const int16_t m = catalogue::GetAxisMaximum(v);
        EXPECT_GT(m, 0) << v;
        EXPECT_LE(m, 30000) << v;
    }
    EXPECT_EQ(catalogue::GetAxisMaximum(30000.0f), 30000);
}

// 3.0e38 lies close to the largest float, so this is the far end of the range.
TEST(AxisMaximum, HugeValuesReturnAtOnce)
{
    // A curve value read from a catalogue file may be as large as a single
    // goes; counting multiples of its leading power of ten would not end.
    for (float v : {1.0e13f, 1.0e20f, 3.0e38f})
        EXPECT_EQ(catalogue::GetAxisMaximum(v), 30000) << v;
}

TEST(ShowMessage, TextsCaptionsAndIcons)
{
    FakeUiServices fake;
    // Codes 0, 34 and 255 fall outside the numbered messages 1 to 33, so nothing is shown and the
    // fake collects nothing.
    for (int code : {0, 34, 255})
        catalogue::ShowMessage(Msg(code));
    EXPECT_TRUE(fake.messages.empty());
    catalogue::ShowMessage(Msg::PrinterError);
    catalogue::ShowMessage(Msg::FileLoadError);
    catalogue::ShowMessage(Msg::FileMissing);
    catalogue::ShowMessage(Msg::DefaultDataFileNotSelected);
    ASSERT_EQ(fake.messages.size(), 4u);
    EXPECT_EQ(fake.messages[0].text, "Error in Printer");
    EXPECT_EQ(fake.messages[1].text, "Error in File Load");
    // The icon depends on the message: a load error gets an exclamation mark, while a missing file
    // gets no icon.
    EXPECT_EQ(fake.messages[1].icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(fake.messages[2].text, "File doesn't exists");
    EXPECT_EQ(fake.messages[2].icon, platform::MsgIcon::None);
    // The trailing blank is part of the message text.
    EXPECT_EQ(fake.messages[3].text, "Please select the default Data filename ");
    // Every message shares one caption and a single OK button.
    for (const auto& m : fake.messages) {
        EXPECT_EQ(m.caption, "Tandril Software");
        EXPECT_EQ(m.buttons, platform::MsgButtons::OK);
    }
    EXPECT_EQ(catalogue::MessageText(Msg::PipingFileUnreadable), "Problem in reading Piping Data File");
    EXPECT_EQ(catalogue::MessageText(Msg::StandardComponentNotDeletable),
              "Selected Component is Standard -- Cannot be Deleted");
}

TEST(ShowMessage, EachNameKeepsItsNumberAndText)
{
    struct Case {
        Msg name;
        int number;
        const char* text;
    };
    const Case cases[] = {
        {Msg::StandardComponentNotDeletable, 1, "Selected Component is Standard -- Cannot be Deleted"},
        {Msg::ComponentNameExists, 2, "Component Name already exists - Please Enter Other name"},
        {Msg::FieldEmpty, 3, "Field cannot be empty"},
        {Msg::NameStartsWithSpace, 4, "First Character of Component Name cannot have space"},
        {Msg::NameEndsWithSpace, 5, "Last Character of Component Name cannot have space"},
        {Msg::ComponentNameMissing, 6, "Enter Component name"},
        {Msg::PrinterError, 7, "Error in Printer"},
        {Msg::IniFileMissing, 8, "INI file does not exist"},
        {Msg::IniFileCorrupt, 9, "INI File Corrupted. Cannot Load Application"},
        {Msg::FileLoadError, 10, "Error in File Load"},
        {Msg::FileMissing, 11, "File doesn't exists"},
        {Msg::DefaultDataFileNotSelected, 12, "Please select the default Data filename "},
        {Msg::BreakawayFileUnreadable, 13, "Problem in reading Breakaway Data File"},
        {Msg::DispenserFileUnreadable, 14, "Problem in reading Dispenser Data file"},
        {Msg::DispOthersFileUnreadable, 15, "Problem in reading DispenserOthers Data File"},
        {Msg::HoseFileUnreadable, 16, "Problem in reading Hose Data File"},
        {Msg::LeakDetectorFileUnreadable, 17, "Problem in reading LeakDetector Data File"},
        {Msg::NozzleFileUnreadable, 18, "Problem in reading Nozzle Data File"},
        {Msg::PumpFileUnreadable, 19, "Problem in reading Pump Data file"},
        {Msg::PumpOthersFileUnreadable, 20, "Problem in reading PumpOthers Data File"},
        {Msg::BreakawayFileMissing, 21, "Breakaway data file does not exist"},
        {Msg::DispenserFileMissing, 22, "Dispenser data file does not exist"},
        {Msg::DispOthersFileMissing, 23, "Dispenser Others data file does not exist"},
        {Msg::HoseFileMissing, 24, "Hose data file does not exist"},
        {Msg::LeakDetectorFileMissing, 25, "LeakDetector data file does not exist"},
        {Msg::NozzleFileMissing, 26, "Nozzle data file does not exist"},
        {Msg::PipingFileMissing, 27, "Piping data file does not exist"},
        {Msg::PumpFileMissing, 28, "Pump data file does not exist"},
        {Msg::PumpOthersFileMissing, 29, "Pump Others data file does not exist"},
        {Msg::ComponentNameIsNone, 30, "Component Name cannot be None"},
        {Msg::InvalidHoseSize, 31, "Enter Valid Hose Size"},
        {Msg::HelpFileMissing, 32, "Help File doesn't exist"},
        {Msg::PipingFileUnreadable, 33, "Problem in reading Piping Data File"},
    };
    // Pins the table at 33 rows, so a message dropped from the list fails here rather than passing
    // unnoticed.
    ASSERT_EQ(std::size(cases), 33u);
    for (const Case& c : cases) {
        EXPECT_EQ(int(c.name), c.number) << c.text;
        EXPECT_EQ(catalogue::MessageText(c.name), c.text) << c.number;
    }
    // The numbers on either side of the range give an empty text.
    EXPECT_TRUE(catalogue::MessageText(Msg(0)).isEmpty());
    EXPECT_TRUE(catalogue::MessageText(Msg(34)).isEmpty());
}

TEST(ShowHelpTopic, MissingFileGivesMessage32)
{
    FakeUiServices fake;
    TestFolder dir;
    // With no help file in the folder, message 32 is shown and no help request is made.
    catalogue::ShowHelpTopic(dir.file("TDRHelpFile.chm"), "Introduction\\Introduction.htm");
    ASSERT_EQ(fake.texts(), std::vector<QString>{"Help File doesn't exist"});
    EXPECT_TRUE(fake.helps.empty());
    // The file on disk differs from the requested name only in letter case, yet the next call
    // finds it and opens the topic.
    dir.write("tdrhelpfile.CHM", "x");
    catalogue::ShowHelpTopic(dir.file("TDRHelpFile.chm"), "Option Menu\\Update Data.htm");
    ASSERT_EQ(fake.helps.size(), 1u);
    EXPECT_EQ(fake.helps[0].topic, "Option Menu\\Update Data.htm");
}

// On the program's clock moved only by the pause's own sleeps: the pause
// lasts the time asked and serves the windows from its start.
TEST(Pause, WaitsTheTimeWhileEventsAreProcessed)
{
    SteppedClock clock;
    // A zero, negative or NaN duration returns without a single sleep.
    catalogue::Pause(0);
    catalogue::Pause(-5);
    catalogue::Pause(NAN);
    EXPECT_EQ(clock.sleeps(), 0) << "a pause of no time returns at once";
    int ran = 0;
    int ranBeforeFirstSleep = -1;
    // Records how many queued events had run when the first sleep began.
    clock.onSleep = [&] {
        if (ranBeforeFirstSleep < 0)
            ranBeforeFirstSleep = ran;
    };
    // A zero-delay timer queued before the pause runs only if the pause processes events.
    QTimer::singleShot(0, [&] { ++ran; });
    catalogue::Pause(30);
    EXPECT_EQ(clock.waited(), 30);
    // A value of 1 here shows the event ran before any sleep, not after the wait.
    EXPECT_EQ(ranBeforeFirstSleep, 1) << "the windows were served before the first rest";
    EXPECT_EQ(ran, 1);
}

TEST(DataObjects, CreateAndRelease)
{
    // The folder does not exist, so nothing on disk feeds the objects.
    Module1 m("/nonexistent");
    m.CreateDataObjects();
    EXPECT_TRUE(m.objConfigureData && m.objSiteProperties && m.objPumpData && m.objPipeHeadData);
    // A fresh configuration starts at component list 0, with Units and Data both false.
    EXPECT_EQ(m.objConfigureData->ComponentList(), 0);
    EXPECT_FALSE(m.objConfigureData->Units());
    EXPECT_FALSE(m.objConfigureData->Data());
    // Release clears all eleven data objects, the four checked above among them.
    catalogue::ReleaseDataObjects(m);
    EXPECT_FALSE(m.objDispenserData || m.objBreakawayData || m.objDispOthersData || m.objHoseData
                 || m.objLeakDetectorData || m.objNozzleData || m.objPipeHeadData || m.objPumpData
                 || m.objPumpOthersData || m.objSiteProperties || m.objConfigureData);
}

TEST(DataObjects, RunOrEndProgramReleasesAndEnds)
{
    FakeUiServices fake;
    Module1 m("/nonexistent");
    m.CreateDataObjects();
    // An action that does not end the program makes the call return true and leaves the program
    // running.
    EXPECT_TRUE(catalogue::runOrEndProgram(m, [] {}));
    EXPECT_FALSE(fake.ended);
    // An action that calls endProgram makes the call return false, and the data objects are
    // released, as the empty configuration object shows.
    EXPECT_FALSE(catalogue::runOrEndProgram(m, [] { platform::endProgram(); }));
    EXPECT_TRUE(fake.ended);
    EXPECT_FALSE(m.objConfigureData);
}
