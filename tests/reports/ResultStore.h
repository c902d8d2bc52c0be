#pragma once
// A store as a calculation leaves it, for the report's plain data and its
// sheets: result arrays sized, flows set by hand.

#include "catalogue/Module1.h"
#include "catalogue/clsConfigureData.h"
#include "catalogue/clsSiteProperties.h"

#include <memory>
#include <vector>

// A store after a calculation of `entered` nozzles: result arrays
// 0..plotted, all 0, the configuration in `usUnits`.
inline std::unique_ptr<Module1> resultStore(int entered, int plotted, bool usUnits)
{
    auto m = std::make_unique<Module1>(QString());
    m->objConfigureData = std::make_unique<clsConfigureData>();
    m->objConfigureData->setUnits(usUnits);
    m->objSiteProperties = std::make_unique<clsSiteProperties>();
    m->intNozzlesEntered = int16_t(entered);
    m->intPlotNozzles = int16_t(plotted);
    m->SizeResults();
    return m;
}

// Elements 1, 2, ... of a result array.
inline void setFlows(std::vector<float>& v, const std::vector<float>& from1)
{
    size_t i = 1;
    for (float f : from1)
        v.at(i++) = f;
}
