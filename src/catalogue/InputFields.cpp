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

// A field that is no measure: no factor, captions or limits.
constexpr InputField plain(C control, const char* objectName, int line, int row, int col, F form)
{
    return {control, objectName, nullptr, line, row, col, form, 0, {}, {}, nullptr, {}, {}, 0};
}

// A length in feet (metres) or the diameter in inches (centimetres), with
// its caption label and the captions of each place.
constexpr InputField measure(C control, const char* objectName, const char* labelName, int line, int row, int col,
                             F form, CaptionPair window, CaptionPair grid, const char* baselineGridMetric,
                             CaptionPair siteRead, EntryLimits limits, double fileLimit)
{
    const double factor = form == F::Inches ? kInchesToCentimetres : kFeetToMetres;
    return {control, objectName, labelName,          line,     row,    col,      form, factor,
            window,  grid,       baselineGridMetric, siteRead, limits, fileLimit};
}

// The fields in line order. A measure's captions are each place's own
// texts, which differ from place to place.
constexpr std::array<InputField, kInputFieldCount> kFields = {{
    plain(C::cmbDispenser, "cmbDispenser", 1, 1, 1, F::Selection),
    plain(C::cmbBreakAway, "cmbBreakAway", 2, 2, 1, F::Selection),
    plain(C::cmbHoseSize, "cmbHoseSize", 3, 3, 1, F::Selection),
    measure(C::txtHoseLen, "txtHoseLen", "lblHoseLength", 4, 4, 1, F::Length, {"Hose length(ft)", "Hose Length(m)"},
            {"HoseLen(ft)", "HoseLength(m)"}, "HoseLen(m)", {"Hose Length(ft)", "Hose Length(m)"}, kHoseLimits, 999),
    plain(C::cmbNozzle, "cmbNozzle", 5, 5, 1, F::Selection),
    plain(C::cmbDispOthers, "cmbDispOthers", 6, 6, 1, F::Selection),
    plain(C::txtNoOfNozzle, "txtNoOfNozzle", 7, 7, 2, F::Count),
    plain(C::cmbPiping, "cmbPiping", 9, 8, 1, F::Selection),
    plain(C::cmbBranch, "cmbBranch", 10, 9, 1, F::Selection),
    measure(C::txtBranchLength, "txtBranchLength", "lblLength", 11, 10, 1, F::Length, {"Length(ft)", "Length(m)"},
            {"BranchLen(ft)", "BranchLen(m)"}, nullptr, {"Branch Length(ft)", "Branch Length(m)"}, kLengthLimits, 9999),
    plain(C::txtBranchFitting0, "txtBranchFitting_0", 12, 11, 2, F::Fitting),
    plain(C::txtBranchFitting1, "txtBranchFitting_1", 13, 12, 2, F::Fitting),
    plain(C::txtBranchFitting2, "txtBranchFitting_2", 14, 13, 2, F::Fitting),
    plain(C::txtBranchFitting3, "txtBranchFitting_3", 15, 14, 2, F::Fitting),
    plain(C::cmbTrunk, "cmbTrunk", 16, 15, 1, F::Selection),
    measure(C::txtTrunkLength, "txtTrunkLength", "lblTrunkLength", 17, 16, 1, F::Length, {"Length(ft)", "Length(m)"},
            {"TrunkLen(ft)", "TrunkLen(m)"}, nullptr, {"Trunk Length(ft)", "Trunk Length(m)"}, kLengthLimits, 9999),
    plain(C::txtTrunkFitting0, "txtTrunkFitting_0", 18, 17, 2, F::Fitting),
    plain(C::txtTrunkFitting1, "txtTrunkFitting_1", 19, 18, 2, F::Fitting),
    plain(C::txtTrunkFitting2, "txtTrunkFitting_2", 20, 19, 2, F::Fitting),
    plain(C::txtTrunkFitting3, "txtTrunkFitting_3", 21, 20, 2, F::Fitting),
    plain(C::chkValves, nullptr, 22, 21, 1, F::Valves),
    plain(C::optPipingMode, nullptr, 23, 22, 1, F::Mode),
    plain(C::cmbPipeSize, "cmbPipeSize", 24, 23, 1, F::Selection),
    measure(C::txtPipeLen, "txtPipeLen", "lblPipeLen", 25, 24, 1, F::Length, {"Length(ft)", "Length(m)"},
            {"PipeLen(ft)", "PipeLen(m)"}, nullptr, {"Pipe Length(ft)", "Pipe Length(m)"}, kLengthLimits, 9999),
    plain(C::cmbPumps, "cmbPumps", 27, 25, 1, F::Selection),
    plain(C::cmbQuantity, "cmbQuantity", 28, 26, 2, F::Selection),
    plain(C::optFrequency, nullptr, 29, 27, 1, F::Frequency),
    plain(C::cmbLeak, "cmbLeak", 30, 28, 1, F::Selection),
    plain(C::cmbPumpOthers, "cmbPumpOthers", 31, 29, 1, F::Selection),
    measure(C::txtTankDiameter, "txtTankDiameter", "lblTankDiameter", 33, 30, 2, F::Inches,
            {"Tank Diameter(inch)", "Tank Diameter(cm)"}, {"TankDia(inch)", "TankDia(cm)"}, nullptr,
            {"Tank Diameter(inch)", "Tank Diameter(cm)"}, kDiameterLimits, 9999),
    measure(C::txtBuryDepth, "txtBuryDepth", "lblBuryDepth", 34, 31, 2, F::Length, {"Bury Depth(ft)", "Bury Depth(m)"},
            {"BuryDepth(ft)", "BuryDepth(m)"}, nullptr, {"Bury Depth(ft)", "Bury Depth(m)"}, kLengthLimits, 9999),
    measure(C::txtRise, "txtRise", "lblRise", 35, 32, 2, F::Length, {"Rise(ft)", "Rise(m)"}, {"Rise(ft)", "Rise(m)"},
            nullptr, {"Rise(ft)", "Rise(m)"}, kLengthLimits, 9999),
    plain(C::cmbNoOfBranches, "cmbNoOfBranches", 36, 33, 2, F::Selection),
    plain(C::optFuel, nullptr, 38, 34, 1, F::Fuel),
    plain(C::optUnits, nullptr, 39, 0, 0, F::Units),
    plain(C::optComponentList, nullptr, 40, 35, 1, F::List),
}};

// Each row stands at its id, lines rise, and a measure is exactly a length or
// the diameter, with every caption of each place.
constexpr bool wellFormed()
{
    for (int i = 0; i < kInputFieldCount; ++i) {
        const InputField& f = kFields[size_t(i)];
        if (f.control != FieldId(i) || (i > 0 && f.line <= kFields[size_t(i - 1)].line))
            return false;
        const bool lengthOrDiameter = f.form == F::Length || f.form == F::Inches;
        if (lengthOrDiameter != f.isMeasure())
            return false;
        const bool captioned = f.labelName && f.window.us && f.window.metric && f.grid.us && f.grid.metric
                               && f.siteRead.us && f.siteRead.metric && f.fileLimit > 0;
        if (lengthOrDiameter != captioned)
            return false;
    }
    return true;
}
static_assert(wellFormed());

} // namespace

QString InputField::gridLabel(bool usUnits, bool baseline) const
{
    if (!usUnits && baseline && baselineGridMetric)
        return QString::fromLatin1(baselineGridMetric);
    return grid.text(usUnits);
}

const std::array<InputField, kInputFieldCount>& inputFields() { return kFields; }

const InputField& inputField(FieldId id) { return kFields[size_t(id)]; }

EntryCheck checkEntry(const QString& text, const std::optional<EntryLimits>& limits, bool usUnits)
{
    if (text.isEmpty())
        return {QStringLiteral("0"), {}};
    const double value = platform::leadingNumber(text);
    if (limits && value > limits->inUnits(usUnits))
        return {std::nullopt,
                QStringLiteral("Maximum Value can be entered is ") + platform::doubleToText(limits->inUnits(usUnits))};
    return {platform::doubleToText(value), {}};
}

} // namespace catalogue
