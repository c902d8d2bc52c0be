/*
 * Builds the captions and values of the head loss details from a single table of columns. It also
 * starts the search for the first failing flow from the main window's nozzle count and pump
 * choice. detailsTexts reads each column's Module1 term through a member pointer, so captions and
 * values come out in the table's order.
 */
#include "HeadLossDetails.h"

#include "catalogue/Module1.h"
#include "catalogue/UnitConversion.h"
#include "hydraulics/MainWindowInputs.h"
#include "hydraulics/Search.h"
#include "platform/ListControl.h"
#include "platform/NumText.h"

namespace reports {

const std::array<DetailsColumn, kDetailsColumns>& detailsColumns()
{
    // A static local is built on the first call and shared by every later call; its order sets the
    // order of captions and values.
    static const std::array<DetailsColumn, kDetailsColumns> columns = {{
        {"Label1", "Rise", "Total Rise (ft)", "Total Rise(m)", &Module1::sngTotalRise, false, false},
        {"Label2", "MLD", "Leak Detector Loss (ft)", "Leak Detector Loss(m)", &Module1::sngLeakDetectorLoss, false,
         false},
        {"Label3", "Trunk", "Trunk Loss (ft)", "Trunk Loss(m)", &Module1::sngTrunkLoss, false, false},
        {"Label4", "Branch", "Branch Loss (ft)", "Branch Loss(m)", &Module1::sngBranchLoss, false, false},
        {"Label5", "Disp", "Dispenser Loss (ft)", "Dispenser Loss(m)", &Module1::sngDispLoss, false, false},
        {"Label12", "DispOthers", "Dispenser Others Loss(ft)", "Disp Others Loss(m)", &Module1::sngDispOthersLoss,
         false, true},
        {"Label6", "Brk", "Breakaway Loss (ft)", "Breakaway Loss(m)", &Module1::sngBreakawayLoss, false, false},
        {"Label7", "Hose", "Hose Loss (ft)", "Hose Loss(m)", &Module1::sngHoseLoss, true, false},
        {"Label8", "Nozzle", "Nozzle Loss (ft)", "Nozzle Loss(m)", &Module1::sngNozzleLoss, false, false},
        {"Label10", "PumpOthers", "Pump Others Loss(ft)", "Pump Others Loss(m)", &Module1::sngPumpOthersLoss, false,
         true},
        {"Label9", "Total", "TDH (ft)", "TDH(m)", &Module1::sngTDH, false, false},
    }};
    return columns;
}

QString detailsValueText(float feet, bool us, bool twoDecimals)
{
    // A term of exactly zero is shown as O/R, not as a number, in both units.
    if (feet == 0.0f)
        return QStringLiteral("O/R");
    const int maxDecimals = twoDecimals ? 2 : 1;
    if (us)
        return platform::formatDecimals(double(feet), 7, 1, maxDecimals);
    // Terms are held in feet, so only the metric text is converted here; the number shown has at
    // least 1 and at most maxDecimals decimals.
    return platform::formatDecimals(double(feet) * kFeetToMetres, 15, 1, maxDecimals);
}

DetailsTexts detailsTexts(const Module1& m, bool us)
{
    DetailsTexts texts;
    const auto& columns = detailsColumns();
    for (size_t c = 0; c < columns.size(); ++c) {
        texts.captions[c] = QString::fromLatin1(us ? columns[c].feetCaption : columns[c].metricCaption);
        // m.*columns[c].term reads that column's float field of Module1; a column's twoDecimals
        // raises its most decimals from 1 to 2.
        texts.values[c] = detailsValueText(m.*columns[c].term, us, columns[c].twoDecimals);
    }
    return texts;
}

void SearchHeadLossDetails(Module1& m, MainWindowInputs& w)
{
    // When the nozzle text gives no value that toInt16 accepts, the count is 0.
    const int16_t n = platform::toInt16(platform::leadingNumber(w.txtNoOfNozzle())).value_or(0);
    // The pump is passed as its position in the list, narrowed to int16_t, not as its text.
    const int16_t pump = int16_t(w.cmbPumps().listIndex());
    hydraulics::SearchFirstFailingFlow(m, w, pump, n);
}

} // namespace reports
