/*
 * Builds the pump performance curve from the pump record matching the main window's selection. It
 * finds the record by name and 50 Hz flag, scales the record's largest flow by the pump quantity
 * to size the flow axis, and fills one table row per whole flow unit with the head PumpHeadInfo
 * gives. m.intIndex carries the found record into PumpHeadInfo, so it is set before the fill loop.
 */
#include "PumpCurve.h"

#include "catalogue/SharedServices.h"
#include "catalogue/UnitConversion.h"
#include "catalogue/UnitsInForce.h"
#include "hydraulics/Hydraulics.h"
#include "platform/NumText.h"

#include <algorithm>

namespace hydraulics {

PumpCurve BuildPumpCurve(Module1& m, MainWindowInputs& w)
{
    PumpCurve curve;
    // The quantity is the leading number of cmbQuantity's text; the flow axis spans n times the
    // record's largest flow.
    const float n = float(platform::leadingNumber(w.cmbQuantity().text()));

    const QString name = w.cmbPumps().text();
    const bool want50Hz = w.opt50Hz();
    const int records = catalogue::heldRecords(m.udtPumps, m.intPumpMax);
    int index = 0;
    while (index < records
           && !(m.udtPumps[size_t(index)].strName == name && m.udtPumps[size_t(index)].blnGasOr50Hz == want50Hz))
        ++index;
    // No match leaves intIndex one past intPumpMax, capped at 32767, and returns with found false.
    m.intIndex = int16_t(std::min<int>(index == records ? int(m.intPumpMax) + 1 : index, 32767));
    if (index == records)
        return curve;
    curve.found = true;
    const typComponent& r = m.udtPumps[size_t(index)];
    curve.title = r.strName;

    // Largest flow and head come from the held points only; a record with none gives 0 for both.
    const int points = catalogue::heldPoints(r);
    float maxFlow = points > 0 ? r.sngFlow[0] : 0.0f;
    float maxHead = points > 0 ? r.sngLoss[0] : 0.0f;
    for (int k = 1; k < points; ++k) {
        maxFlow = std::max(maxFlow, r.sngFlow[size_t(k)]);
        maxHead = std::max(maxHead, r.sngLoss[size_t(k)]);
    }
    const bool us = catalogue::settingsSayUS(m);
    curve.us = us;
    if (!us) {
        maxFlow = float(double(maxFlow) * kGpmToLpm);
        maxHead = float(double(maxHead) * kFeetToMetres);
    }
    // For example 2 pumps with a largest flow of 40 GPM size the axis from GetAxisMaximum(80).
    const int F = catalogue::GetAxisMaximum(float(double(n) * double(maxFlow)));
    curve.headTitle = us ? QStringLiteral("Feet of Head") : QStringLiteral("Meters of Head");
    curve.flowTitle = us ? QStringLiteral("GPM") : QStringLiteral("LPM");
    // A negative F gives an empty table.
    m.sngPumpCurveData.assign(size_t(std::max(F, 0)), {0.0f, 0.0f});
    curve.flowMaximum = F;
    curve.flowDivisions = platform::toInt16(F / 5.0).value_or(0);

    int H = catalogue::GetAxisMaximum(maxHead);
    // A largest head of 8 feet still gets H = 20, hence 4 divisions.
    if (H <= 10)
        H = 20;
    curve.headMaximum = H;
    curve.headDivisions = platform::toInt16(H / 5.0).value_or(0);

    // x counts whole flows in single precision, exact for these integers, and is also the row
    // index: row x holds the head at total flow x.
    for (float x = 0.0f; x <= float(F - 1); x = float(double(x) + 1.0)) {
        float h = PumpHeadInfo(m, w, m.intIndex, x);
        if (h < 0.0f)
            h = 0.0f;
        m.sngPumpCurveData[size_t(x)][1] = h;
    }
    // Zeros, including negative heads clamped above, become -1 so the chart leaves those points
    // out; column 0 stays 0.
    for (auto& row : m.sngPumpCurveData)
        if (row[1] == 0.0f)
            row[1] = -1.0f;
    return curve;
}

} // namespace hydraulics
