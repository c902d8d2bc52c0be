#include "InputFields.h"

#include "UnitConversion.h"

#include "platform/NumText.h"

namespace catalogue {

namespace {

using C = FieldId;
using F = LineForm;

// The hose length field takes up to 999 ft, the other measures 9999 ft (in);
// the metric limits are those converted to one decimal, a little above.
constexpr EntryLimits kHoseLimits{999, 304.5};
constexpr EntryLimits kLengthLimits{9999, 3047.7};
constexpr EntryLimits kDiameterLimits{9999, 25397.5};

// A field that is no measure: its summary-grid labels (the same in both
// units), whether its row counts one of the component, an option's cells.
constexpr InputField plain(C control, const char* objectName, int line, int row, int col, F form, const char* label,
                           const char* baselineLabel = nullptr, bool countedOne = false, OptionCells cells = {})
{
    return {.control = control,
            .objectName = objectName,
            .labelName = nullptr,
            .line = line,
            .row = row,
            .col = col,
            .form = form,
            .factor = 0,
            .window = {},
            .grid = {label, label},
            .baselineGrid = {baselineLabel, baselineLabel},
            .countedOne = countedOne,
            .cells = cells,
            .siteRead = {},
            .limits = std::nullopt,
            .fileLimit = 0,
            .menuCheck = 0};
}

constexpr bool kOne = true; // the row's other column holds "1"

// A length in feet (metres) or the diameter in inches (centimetres): a
// plain row with its caption label, conversion, the captions of each place,
// its limits and its place in a menu title's checks.
constexpr InputField measure(C control, const char* objectName, const char* labelName, int line, int row, int col,
                             F form, bool countedOne, CaptionPair window, CaptionPair grid, CaptionPair baselineGrid,
                             CaptionPair siteRead, EntryLimits limits, double fileLimit, int menuCheck)
{
    InputField f = plain(control, objectName, line, row, col, form, nullptr, nullptr, countedOne);
    f.labelName = labelName;
    f.factor = form == F::Inches ? kInchesToCentimetres : kFeetToMetres;
    f.window = window;
    f.grid = grid;
    f.baselineGrid = baselineGrid;
    f.siteRead = siteRead;
    f.limits = limits;
    f.fileLimit = fileLimit;
    f.menuCheck = menuCheck;
    return f;
}

// A row the checks of a menu title take at the place given.
constexpr InputField menuChecked(InputField f, int menuCheck)
{
    f.menuCheck = menuCheck;
    return f;
}

// The fields in line order. The captions and labels are each place's own
// texts, blanks included, which differ from place to place.
// clang-format off: a field a row, its texts together
constexpr std::array<InputField, kInputFieldCount> kFields = {{
    plain(C::cmbDispenser, "cmbDispenser", 1, 1, 1, F::Selection, "Dispenser ", nullptr, kOne),
    plain(C::cmbBreakAway, "cmbBreakAway", 2, 2, 1, F::Selection, "Breakaway ", nullptr, kOne),
    plain(C::cmbHoseSize, "cmbHoseSize", 3, 3, 1, F::Selection, "HoseSize", "HoseSize ", kOne),
    measure(C::txtHoseLen, "txtHoseLen", "lblHoseLength", 4, 4, 1, F::Length, kOne,
            {"Hose length(ft)", "Hose Length(m)"}, {"HoseLen(ft)", "HoseLength(m)"}, {nullptr, "HoseLen(m)"},
            {"Hose Length(ft)", "Hose Length(m)"}, kHoseLimits, 999, 2),
    plain(C::cmbNozzle, "cmbNozzle", 5, 5, 1, F::Selection, "Nozzle ", nullptr, kOne),
    plain(C::cmbDispOthers, "cmbDispOthers", 6, 6, 1, F::Selection, "DispOthers ", nullptr, kOne),
    menuChecked(plain(C::txtNoOfNozzle, "txtNoOfNozzle", 7, 7, 2, F::Count, "NoOfNozzles ", "NoOfNozzles"), 1),
    plain(C::cmbPiping, "cmbPiping", 9, 8, 1, F::Selection, "PipingType "),
    plain(C::cmbBranch, "cmbBranch", 10, 9, 1, F::Selection, "BranchSize  "),
    measure(C::txtBranchLength, "txtBranchLength", "lblLength", 11, 10, 1, F::Length, false,
            {"Length(ft)", "Length(m)"}, {"BranchLen(ft)", "BranchLen(m)"}, {},
            {"Branch Length(ft)", "Branch Length(m)"}, kLengthLimits, 9999, 4),
    plain(C::txtBranchFitting0, "txtBranchFitting_0", 12, 11, 2, F::Fitting, "Branch45Elbow  "),
    plain(C::txtBranchFitting1, "txtBranchFitting_1", 13, 12, 2, F::Fitting, "Branch90Elbow  "),
    plain(C::txtBranchFitting2, "txtBranchFitting_2", 14, 13, 2, F::Fitting, "BranchThruT  "),
    plain(C::txtBranchFitting3, "txtBranchFitting_3", 15, 14, 2, F::Fitting, "BranchSideT  "),
    plain(C::cmbTrunk, "cmbTrunk", 16, 15, 1, F::Selection, "TrunkSize  "),
    measure(C::txtTrunkLength, "txtTrunkLength", "lblTrunkLength", 17, 16, 1, F::Length, false,
            {"Length(ft)", "Length(m)"}, {"TrunkLen(ft)", "TrunkLen(m)"}, {},
            {"Trunk Length(ft)", "Trunk Length(m)"}, kLengthLimits, 9999, 5),
    plain(C::txtTrunkFitting0, "txtTrunkFitting_0", 18, 17, 2, F::Fitting, "Trunk45Elbow  ", "Trunk45Elbow "),
    plain(C::txtTrunkFitting1, "txtTrunkFitting_1", 19, 18, 2, F::Fitting, "Trunk90Elbow  ", "Trunk90Elbow "),
    plain(C::txtTrunkFitting2, "txtTrunkFitting_2", 20, 19, 2, F::Fitting, "TrunkThruT  ", "TrunkThruT "),
    plain(C::txtTrunkFitting3, "txtTrunkFitting_3", 21, 20, 2, F::Fitting, "TrunkSideT  ", "TrunkSideT "),
    plain(C::chkValves, nullptr, 22, 21, 1, F::Valves, "ValveType "),
    plain(C::optPipingMode, nullptr, 23, 22, 1, F::Mode, "AdvOrBasic ", nullptr, false, {"Basic", "Advance"}),
    plain(C::cmbPipeSize, "cmbPipeSize", 24, 23, 1, F::Selection, "PipeSize", "PipeSize "),
    measure(C::txtPipeLen, "txtPipeLen", "lblPipeLen", 25, 24, 1, F::Length, false,
            {"Length(ft)", "Length(m)"}, {"PipeLen(ft)", "PipeLen(m)"}, {},
            {"Pipe Length(ft)", "Pipe Length(m)"}, kLengthLimits, 9999, 3),
    plain(C::cmbPumps, "cmbPumps", 27, 25, 1, F::Selection, "Pump "),
    plain(C::cmbQuantity, "cmbQuantity", 28, 26, 2, F::Selection, "PumpQuantity "),
    plain(C::optFrequency, nullptr, 29, 27, 1, F::Frequency, "50Or60HzPumps ", nullptr, false,
          {"50Hz Pump ", "60Hz Pump "}),
    plain(C::cmbLeak, "cmbLeak", 30, 28, 1, F::Selection, "LeakDetector ", nullptr, kOne),
    plain(C::cmbPumpOthers, "cmbPumpOthers", 31, 29, 1, F::Selection, "PumpOthers ", nullptr, kOne),
    measure(C::txtTankDiameter, "txtTankDiameter", "lblTankDiameter", 33, 30, 2, F::Inches, false,
            {"Tank Diameter(inch)", "Tank Diameter(cm)"}, {"TankDia(inch)", "TankDia(cm)"}, {},
            {"Tank Diameter(inch)", "Tank Diameter(cm)"}, kDiameterLimits, 9999, 6),
    measure(C::txtBuryDepth, "txtBuryDepth", "lblBuryDepth", 34, 31, 2, F::Length, false,
            {"Bury Depth(ft)", "Bury Depth(m)"}, {"BuryDepth(ft)", "BuryDepth(m)"}, {},
            {"Bury Depth(ft)", "Bury Depth(m)"}, kLengthLimits, 9999, 7),
    measure(C::txtRise, "txtRise", "lblRise", 35, 32, 2, F::Length, false,
            {"Rise(ft)", "Rise(m)"}, {"Rise(ft)", "Rise(m)"}, {},
            {"Rise(ft)", "Rise(m)"}, kLengthLimits, 9999, 8),
    plain(C::cmbNoOfBranches, "cmbNoOfBranches", 36, 33, 2, F::Selection, "NoOfBranches "),
    plain(C::optFuel, nullptr, 38, 34, 1, F::Fuel, "GasOrDiesel", nullptr, false, {"Gas", "Diesel"}),
    plain(C::optUnits, nullptr, 39, 0, 0, F::Units, nullptr),
    plain(C::optComponentList, nullptr, 40, 35, 1, F::List, "ComponentList"),
}};
// clang-format on

// Each row stands at its id, lines and grid rows rise, a measure is exactly
// a length or the diameter, with every caption of each place and a limit,
// only a measure or a fitting count has a limit, every field but the units
// option has a grid row label in both units, exactly the set-or-not options
// have cell texts, a field checked on leaving is a named control, and the
// places in a menu title's checks are 1, 2, ... each taken once by such a
// field.
constexpr bool wellFormed()
{
    int lastRow = 0; // the header
    std::array<int, kInputFieldCount + 1> takenPlaces{};
    int menuChecks = 0;
    for (int i = 0; i < kInputFieldCount; ++i) {
        const InputField& f = kFields[size_t(i)];
        if (f.control != FieldId(i) || (i > 0 && f.line <= kFields[size_t(i - 1)].line))
            return false;
        const bool hasRow = f.form != F::Units;
        if (hasRow != (f.grid.us && f.grid.metric) || (hasRow && f.row <= lastRow))
            return false;
        if (hasRow)
            lastRow = f.row;
        const bool option = f.form == F::Mode || f.form == F::Frequency || f.form == F::Fuel;
        if (option != (f.cells.set && f.cells.unset))
            return false;
        const bool lengthOrDiameter = f.form == F::Length || f.form == F::Inches;
        if (lengthOrDiameter != f.isMeasure())
            return false;
        const bool captioned =
            f.labelName && f.window.us && f.window.metric && f.siteRead.us && f.siteRead.metric && f.fileLimit > 0;
        if (lengthOrDiameter != captioned)
            return false;
        if ((f.isMeasure() && !f.limits) || (f.limits && !f.isMeasure() && f.form != F::Fitting))
            return false;
        if ((f.isChecked() && !f.objectName) || f.menuCheck < 0 || f.menuCheck > kInputFieldCount
            || (f.menuCheck > 0 && !f.isChecked()))
            return false;
        if (f.menuCheck > 0) {
            ++takenPlaces[size_t(f.menuCheck)];
            ++menuChecks;
        }
    }
    for (int place = 1; place <= menuChecks; ++place)
        if (takenPlaces[size_t(place)] != 1)
            return false;
    return true;
}
static_assert(wellFormed());

constexpr int countMenuChecks()
{
    int n = 0;
    for (const InputField& f : kFields)
        n += f.menuCheck > 0 ? 1 : 0;
    return n;
}

// The fields a menu title checks, each at its place.
constexpr auto kMenuCheckOrder = [] {
    std::array<FieldId, countMenuChecks()> order{};
    for (const InputField& f : kFields)
        if (f.menuCheck > 0)
            order[size_t(f.menuCheck - 1)] = f.control;
    return order;
}();

} // namespace

QString InputField::gridLabel(bool usUnits, bool baseline) const
{
    if (baseline && (usUnits ? baselineGrid.us : baselineGrid.metric))
        return baselineGrid.text(usUnits);
    return grid.text(usUnits);
}

QString valvesText(bool ball, bool swing)
{
    if (ball && swing)
        return QStringLiteral("BallValve and ") + QStringLiteral("SwingCheck");
    if (swing)
        return QStringLiteral("SwingCheck");
    if (ball)
        return QStringLiteral("BallValve");
    return QStringLiteral("None");
}

const std::array<InputField, kInputFieldCount>& inputFields() { return kFields; }

const InputField& inputField(FieldId id) { return kFields[size_t(id)]; }

std::span<const FieldId> menuCheckOrder() { return kMenuCheckOrder; }

EntryCheck checkEntry(const InputField& field, const QString& text, bool usUnits)
{
    if (!field.isMeasure() && field.form != F::Fitting)
        return {text, {}};
    if (text.isEmpty())
        return {QStringLiteral("0"), {}};
    const double value = platform::leadingNumber(text);
    if (field.limits && value > field.limits->inUnits(usUnits))
        return {std::nullopt, QStringLiteral("Maximum Value can be entered is ")
                                  + platform::doubleToText(field.limits->inUnits(usUnits))};
    return {platform::doubleToText(value), {}};
}

} // namespace catalogue
