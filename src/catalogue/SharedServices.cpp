/*
 * Holds the helpers used across the program. They cover numbered message boxes, help-file access,
 * a rounding rule for chart axes, a wait that keeps windows answering, and the teardown run when
 * an initialisation ends the program. Message boxes go through ui() with kAppTitle as caption.
 * runOrEndProgram catches platform::ProgramEnd, releases Module1's data objects through
 * ReleaseDataObjects and then asks ui() to end the application with the carried code.
 */
#include "SharedServices.h"

#include "CatalogueData.h"
#include "Module1.h"
#include "clsConfigureData.h"
#include "clsSiteProperties.h"
#include "platform/Clock.h"
#include "platform/NumText.h"
#include "platform/TextFile.h"
#include "platform/UiServices.h"

#include <cmath>
#include <iterator>

namespace catalogue {

using platform::ui;

QString MessageText(Msg message)
{
    // Msg values start at 1, so texts[code - 1] maps them: Msg(1) gives the first text, and Msg(0)
    // or Msg(34) give an empty one.
    const int code = int(message);
    static const char* const texts[] = {
        "Selected Component is Standard -- Cannot be Deleted",
        "Component Name already exists - Please Enter Other name",
        "Field cannot be empty",
        "First Character of Component Name cannot have space",
        "Last Character of Component Name cannot have space",
        "Enter Component name",
        "Error in Printer",
        "INI file does not exist",
        "INI File Corrupted. Cannot Load Application",
        "Error in File Load",
        "File doesn't exists",
        "Please select the default Data filename ",
        "Problem in reading Breakaway Data File",
        "Problem in reading Dispenser Data file",
        "Problem in reading DispenserOthers Data File",
        "Problem in reading Hose Data File",
        "Problem in reading LeakDetector Data File",
        "Problem in reading Nozzle Data File",
        "Problem in reading Pump Data file",
        "Problem in reading PumpOthers Data File",
        "Breakaway data file does not exist",
        "Dispenser data file does not exist",
        "Dispenser Others data file does not exist",
        "Hose data file does not exist",
        "LeakDetector data file does not exist",
        "Nozzle data file does not exist",
        "Piping data file does not exist",
        "Pump data file does not exist",
        "Pump Others data file does not exist",
        "Component Name cannot be None",
        "Enter Valid Hose Size",
        "Help File doesn't exist",
        "Problem in reading Piping Data File",
    };
    // The table must hold exactly 33 texts to match the range check below.
    static_assert(std::size(texts) == 33);
    if (code < 1 || code > 33)
        return {};
    return QString::fromLatin1(texts[code - 1]);
}

void ShowMessage(Msg message)
{
    const QString text = MessageText(message);
    if (text.isEmpty())
        return; // no message has this code
    // Only FileLoadError shows the exclamation icon; every other message shows none.
    ui().messageBox(text, kAppTitle, platform::MsgButtons::OK,
                    message == Msg::FileLoadError ? platform::MsgIcon::Exclamation : platform::MsgIcon::None);
}

void ShowText(const QString& text)
{
    ui().messageBox(text, kAppTitle, platform::MsgButtons::OK, platform::MsgIcon::None);
}

QString WrittenDespiteLaterFailure(const QString& done, const platform::Replacement& after)
{
    QStringList what;
    // Each non-empty part is added, and two parts are joined by ", and ". With done "Saved" and
    // only unsynced "x" set, the result is "Saved, but it may not survive a power cut (x).".
    if (!after.unsynced.isEmpty())
        what << QStringLiteral("it may not survive a power cut (%1)").arg(after.unsynced);
    if (!after.leftBeside.isEmpty())
        what << after.leftBeside;
    return QStringLiteral("%1, but %2.").arg(done, what.join(QStringLiteral(", and ")));
}

void ShowHelpTopic(const QString& helpFile, const QString& topic)
{
    // A missing help file shows message 32 and opens nothing.
    if (!platform::fileExists(helpFile)) {
        ShowMessage(Msg::HelpFileMissing);
        return;
    }
    ui().showHelp(platform::resolveCase(helpFile), topic);
}

QString HelpFilePath(const Module1& m) { return m.programPath("TDRHelpFile.chm"); }

int16_t GetAxisMaximum(float v)
{
    // The 16-bit arithmetic serves -9999.5 < v < 30000. Worked in 64 bits, the
    // same steps give the same results there; beyond it the result is held at
    // 30000, the largest round maximum a 16-bit axis takes.
    if (!std::isfinite(v))
        return 10;
    // Every value from 29999.5 on gives 30000; answering at once also keeps
    // the count of multiples below from running on for a huge value.
    if (v >= 30000.0f)
        return 30000;
    // Worked example: v = 137.4 rounds to 137, which has 3 digits, so u = 100. The loop stops at k
    // = 2, so m = 200, and the step list lifts that to 250.
    const double n = platform::roundHalfEven0(v);
    const int64_t whole = static_cast<int64_t>(std::fmax(std::fmin(n, 1e12), -1e12));
    // A minus sign counts as a digit, so -50 gets u = 100. No multiple loop runs, and m = 100
    // stays 100.
    const int digits = int(QString::number(whole).size()); // a minus sign counts
    // u becomes 10 to the power (digits - 1): 137 gives 100 and 4200 gives 1000.
    int64_t u = 1;
    for (int i = 1; i < digits; ++i)
        u *= 10;
    // A value that rounds to a single digit, such as 7, gets 10.
    if (u < 10)
        return 10;
    int64_t k = 1;
    // k * u becomes the smallest multiple of u above v. For v = 12 with u = 10 that is 20; for
    // 4200 with u = 1000 it is 5000.
    while (static_cast<float>(k * u) <= v)
        ++k;
    const int64_t m = k * u;
    int64_t result = m;
    // m is raised to the first listed step at or above it, so 20 becomes 25 and 200 becomes 250.
    // Above 5000 no step applies and m stays, so 6000 gives 7000.
    for (int64_t step : {15, 25, 50, 100, 250, 500, 1000, 2500, 5000}) {
        if (step >= m) {
            result = step;
            break;
        }
    }
    // The clamp keeps the result within 16 bits.
    return static_cast<int16_t>(std::min<int64_t>(result, 30000));
}

void Pause(float t)
{
    // A wait of no time, or of no value, returns at once; a day is more than
    // any caller means.
    if (!(t > 0.0f))
        return;
    // The end time is fixed once, and the wait is capped at a day's worth of milliseconds.
    const int64_t end = platform::milliseconds() + static_cast<int64_t>(std::fmin(t, 86400000.0f));
    for (int64_t now = platform::milliseconds(); now < end; now = platform::milliseconds()) {
        // Window events are handled on every turn, so the interface keeps answering while the
        // caller waits.
        platform::processPendingEvents();
        // Rest between turns rather than spin: the windows still answer
        // within a few milliseconds.
        platform::sleepMilliseconds(std::min<int64_t>(end - now, 5));
    }
}

void ReleaseDataObjects(Module1& m)
{
    // Every data object held by Module1 is dropped, including the site properties and the
    // configuration.
    m.objDispenserData.reset();
    m.objBreakawayData.reset();
    m.objDispOthersData.reset();
    m.objHoseData.reset();
    m.objLeakDetectorData.reset();
    m.objNozzleData.reset();
    m.objPipeHeadData.reset();
    m.objPumpData.reset();
    m.objPumpOthersData.reset();
    m.objSiteProperties.reset();
    m.objConfigureData.reset();
}

bool runOrEndProgram(Module1& m, const std::function<void()>& code)
{
    // Only ProgramEnd is caught; any other exception passes on to the caller.
    try {
        code();
        return true;
    } catch (const platform::ProgramEnd& end) {
        // The data objects are released before the application is asked to end.
        ReleaseDataObjects(m);
        ui().endApplication(end.code());
        return false;
    }
}

} // namespace catalogue
