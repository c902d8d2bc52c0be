#pragma once
// The search for each number of nozzles operating n: it raises the flow per
// nozzle from 0 in steps of 0.1 GPM while the pumps' head at n times that
// flow exceeds the system head, and takes the flow one step lower. It solves
// n = 1 up to the number in txtNoOfNozzle, but never beyond what the result
// arrays were sized for (the GPM and LPM arrays of the command): a count
// beyond them solves only the counts they hold. The commands (ui/Commands.h)
// run it and draw its results.

#include "Hydraulics.h"
#include "MainWindowInputs.h"
#include "catalogue/Module1.h"

#include <cstdint>
#include <vector>

namespace hydraulics {

// The operating point of n nozzles: the last trial flow per nozzle (steps of
// 0.1 GPM from 0, accumulated in single precision) at which the pumps' head
// still exceeded the system head; 0 (as 1.49E-09) when the first step fails.
// Leaves it in sngNozzleFlow and the loss terms of the first failing step.
// With a system head of 0 or more the bound below never changes a result: a
// step ends once the pumps' head is 0 or less (beyond the curve it is 0), or
// when the trial flow can grow no further in single precision. The forms that
// take the window read it once (pumpPosition is not used: the pump is found
// by name).
float SearchFlowPerNozzle(Module1& m, MainWindowInputs& w, int16_t pumpPosition, int16_t n);
float SearchFlowPerNozzle(Module1& m, const CalculationInputs& in, int16_t n);
// The same steps, ending at the first failing one: returns its trial flow
// (left in sngNozzleFlow), whose loss terms and sngTDH the module keeps.
// The operating point is one step below it.
float SearchFirstFailingFlow(Module1& m, MainWindowInputs& w, int16_t pumpPosition, int16_t n);
float SearchFirstFailingFlow(Module1& m, const CalculationInputs& in, int16_t n);
// Solves counts 1 to the number in txtNoOfNozzle into results (element n),
// as far as results and lpm hold elements; records each count in
// sngNozzleCount. Reads the window once, for every count. Returns the number
// of counts solved.
int16_t SolveOperatingPoints(Module1& m, MainWindowInputs& w, int16_t pumpPosition, std::vector<float>& results,
                             const std::vector<float>& lpm);

} // namespace hydraulics
