#include "Search.h"

#include "platform/NumText.h"

#include <algorithm>

namespace hydraulics {

float SearchFirstFailingFlow(Module1& m, const CalculationInputs& in, int16_t n)
{
    m.sngNozzleFlow = 0.0f;
    for (;;) {
        const float previous = m.sngNozzleFlow;
        m.sngNozzleFlow = float(double(m.sngNozzleFlow) + 0.1);
        // A trial flow that can grow no further would repeat this step forever.
        if (m.sngNozzleFlow == previous)
            break;
        const float total = float(double(float(n)) * double(m.sngNozzleFlow));
        const float need = GetSystemHead(m, in, m.sngNozzleFlow, n);
        const float have = GetPumpHead(in.pumps, total);
        if (!(have > need))
            break;
        // have > need and have <= 0 means a negative system head, which no
        // curve of non-negative losses gives; beyond the pump curve the head
        // is 0, so without this stop such a search would never end.
        if (!(have > 0.0f))
            break;
    }
    return m.sngNozzleFlow;
}

float SearchFirstFailingFlow(Module1& m, MainWindowInputs& w, int16_t /*pumpPosition*/, int16_t n)
{
    return SearchFirstFailingFlow(m, ReadCalculationInputs(m, w), n);
}

float SearchFlowPerNozzle(Module1& m, const CalculationInputs& in, int16_t n)
{
    SearchFirstFailingFlow(m, in, n);
    m.sngNozzleFlow = float(double(m.sngNozzleFlow) - 0.1);
    return m.sngNozzleFlow;
}

float SearchFlowPerNozzle(Module1& m, MainWindowInputs& w, int16_t /*pumpPosition*/, int16_t n)
{
    return SearchFlowPerNozzle(m, ReadCalculationInputs(m, w), n);
}

int16_t SolveOperatingPoints(Module1& m, MainWindowInputs& w, int16_t /*pumpPosition*/, std::vector<float>& results,
                             const std::vector<float>& lpm)
{
    // Nothing the search does changes the window: it is read once.
    const CalculationInputs in = ReadCalculationInputs(m, w);
    const double entered = platform::leadingNumber(w.txtNoOfNozzle());
    // Counts beyond the arrays the main window sized are not solved.
    const int capacity = std::min<int>({int(results.size()) - 1, int(lpm.size()) - 1, 32767});
    int n = 1;
    for (;;) {
        if (n > entered || n > capacity)
            break;
        results[size_t(n)] = SearchFlowPerNozzle(m, in, int16_t(n));
        // The counts end one element past the last count solved.
        m.sngNozzleCount.resize(size_t(n + 2), 0.0f);
        m.sngNozzleCount[size_t(n)] = float(n);
        ++n;
    }
    return int16_t(n - 1);
}

} // namespace hydraulics
