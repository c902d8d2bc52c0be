#pragma once
// The pump performance curve's numbers: the head of the pumps selected in the
// main window (cmbPumps, opt50Hz, cmbQuantity) over the total flow, one row
// of sngPumpCurveData per whole GPM or LPM, and the two axes, as plain
// values; ui/Commands.h draws them.

#include "catalogue/Module1.h"
#include "hydraulics/MainWindowInputs.h"

#include <QString>

namespace hydraulics {

struct PumpCurve {
    bool found = false; // a pump record matches the selection
    bool us = true;     // the settings' units: GPM and feet, else LPM and metres
    QString title;      // the record's name
    QString flowTitle, headTitle;
    // F: flows 0 to F - 1 are drawn, row r (from 1) for flow r - 1.
    int flowMaximum = 0;
    int flowDivisions = 0; // per label and per tick
    int headMaximum = 0;   // H, 20 when the head's own maximum is 10 or less
    int headDivisions = 0;
};

// Finds the pump record, leaving m.intIndex at it (intPumpMax + 1 and
// nothing else changed when none matches); then sizes sngPumpCurveData anew
// to F rows and fills column 1 with the head at flows 0 to F - 1 (a negative
// head 0), then every 0 becomes -1 (a point left out).
PumpCurve BuildPumpCurve(Module1& m, MainWindowInputs& w);

} // namespace hydraulics
