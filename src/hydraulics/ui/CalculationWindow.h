#pragma once
// What the calculation's commands draw and write back on the main window,
// beside the inputs they read: the two charts, the pump labels under the
// flow graph, the row count last laid out, and the main-window routines run
// by Calculate, Make Baseline and Back To Baseline. The main window
// implements it; tests use a plain object.

#include "hydraulics/MainWindowInputs.h"

#include <QString>
#include <cstdint>

namespace platform {
class Chart;
}

class CalculationWindow : public MainWindowInputs {
public:
    // The two charts and the pump labels under the flow graph.
    virtual platform::Chart& MSChart1() = 0;
    virtual platform::Chart& MSChart2() = 0;
    virtual void setLblCurrentPump(const QString& caption) = 0;
    virtual void setLblBaselinePump(const QString& caption) = 0;
    // The row count for which the flow-graph rows were last laid out.
    virtual int16_t& mintPlottedNozzles() = 0;

    // Main-window routines run by Calculate, Make Baseline and Back To Baseline.
    virtual void FillCurrentGrid() = 0;
    virtual void FillBaseLineGrid() = 0;
    virtual void StoreBaseLine() = 0;
    virtual void RestoreBaseLine() = 0;
};
