#pragma once
// The main window as the calculation's commands see it: the plain inputs
// (PlainInputs.h), two charts, the pump labels and a record of the
// main-window routines the commands run.

#include "PlainInputs.h"

#include "hydraulics/ui/CalculationWindow.h"
#include "platform/UiServices.h"
#include "platform/ui/Chart.h"

#include <functional>
#include <string>
#include <vector>

class PlainWindow : public PlainInputsOf<CalculationWindow> {
public:
    platform::Chart chart1, chart2;
    QString currentPumpLabel, baselinePumpLabel;
    int16_t plotted = 0;
    // Main-window routines run, in order; with the pointer in force when
    // pointerOf is set.
    std::vector<std::string> calls;
    std::function<platform::Pointer()> pointerOf;
    std::vector<platform::Pointer> callPointers;

    platform::Chart& MSChart1() override { return chart1; }
    platform::Chart& MSChart2() override { return chart2; }
    void setLblCurrentPump(const QString& caption) override { currentPumpLabel = caption; }
    void setLblBaselinePump(const QString& caption) override { baselinePumpLabel = caption; }
    int16_t& mintPlottedNozzles() override { return plotted; }
    void FillCurrentGrid() override { record("FillCurrentGrid"); }
    void FillBaseLineGrid() override { record("FillBaseLineGrid"); }
    void StoreBaseLine() override { record("StoreBaseLine"); }
    void RestoreBaseLine() override { record("RestoreBaseLine"); }

private:
    void record(const char* name)
    {
        calls.emplace_back(name);
        if (pointerOf)
            callPointers.push_back(pointerOf());
    }
};
