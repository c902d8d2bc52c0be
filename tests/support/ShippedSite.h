#pragma once
// A typical gasoline site on the shipped catalogue and piping data: one
// 3/4 HP pump, two branches of 2 in fibreglass, every component chosen.

#include "FakeUiServices.h"
#include "PlainInputs.h"
#include "TestFolder.h"
#include "catalogue/CatalogueData.h"
#include "catalogue/Module1.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

// Loads the shipped program folder's data into m through the real readers.
inline void loadShippedData(Module1& m, const QString& programFolder)
{
    m.strAppPath = programFolder;
    PlainPipingLists lists;
    PlainSettingsButtons buttons;
    m.frmMainPiping = &lists;
    m.frmData = &buttons;
    auto config = std::move(m.objConfigureData);
    m.CreateDataObjects();
    if (config)
        m.objConfigureData = std::move(config);
    catalogue::ReadDataFiles(m);
    m.frmMainPiping = nullptr;
    m.frmData = nullptr;
}

template <class W>
void chooseShippedSite(Module1& m, PlainInputsOf<W>& w, int nozzles)
{
    w.chooseComponents({.pump = "STP 3/4 HP 60Hz",
                        .leak = "Mechanical Leak Detector",
                        .dispenser = "Retail Dispenser",
                        .dispOthers = "Shear Valve 1 1/2 in",
                        .nozzle = "Automatic Nozzle 3/4 in",
                        .breakAway = "Breakaway 3/4 in",
                        .pumpOthers = "Flexible Connector 2 in",
                        .hoseSize = "3/4"});
    enterTypicalPiping(w);
    w.piping.setListIndex(1); // Fiberglass (item data 1)
    w.branchLength = "60";
    w.branchFitting[1] = "3";
    w.swing = 0;
    sizeFor(m, w, nozzles);
    if constexpr (requires { w.plotted; })
        w.plotted = m.intPlotNozzles;
    m.blnAutoBaseline = true;
}

// A test on the shipped data: a fresh store in US units with the shipped
// folder's catalogue and piping read into it, its inputs over `Window`.
// Every message shown is answered and recorded by `fake`.
template <class Window = PlainInputs>
struct OnShippedData : ::testing::Test {
    FakeUiServices fake;
    TestFolder folder;
    Window w;
    std::unique_ptr<Module1> m = newStore(w);
    int16_t plotted = 0; // the row count the flow graph was laid out for
    OnShippedData()
    {
        folder.copyShippedData();
        loadShippedData(*m, folder.path());
    }
    // The typical site for `nozzles`, its flow graph laid out.
    void chooseSite(int nozzles)
    {
        chooseShippedSite(*m, w, nozzles);
        plotted = m->intPlotNozzles;
    }
    // What Calculate leaves in the store.
    void calculate() { calculateOnStore(*m, w, plotted); }
};
