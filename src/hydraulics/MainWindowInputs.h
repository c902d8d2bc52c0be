#pragma once
// What the hydraulic calculation reads of the main window and its System
// Settings dialog (once per command, see CalculationInputs): its inputs only.
// What the commands draw and write back is ui/CalculationWindow.h. The main
// window implements both; tests use plain objects.

#include "catalogue/MainWindowLinks.h"
#include "platform/ListControl.h"

#include <QString>

class MainWindowInputs : public PipingLists {
public:
    virtual ~MainWindowInputs() = default;

    // Component selection lists (selected position and text).
    virtual platform::ListControl& cmbDispenser() = 0;
    virtual platform::ListControl& cmbDispOthers() = 0;
    virtual platform::ListControl& cmbPumpOthers() = 0;
    virtual platform::ListControl& cmbHoseSize() = 0;
    virtual platform::ListControl& cmbNozzle() = 0;
    virtual platform::ListControl& cmbLeak() = 0;
    virtual platform::ListControl& cmbBreakAway() = 0;
    virtual platform::ListControl& cmbPumps() = 0;
    virtual platform::ListControl& cmbQuantity() = 0;
    // The branch count; the four piping lists are PipingLists'.
    virtual platform::ListControl& cmbNoOfBranches() = 0;

    // Option buttons and check boxes (check boxes: 0 not ticked, 1 ticked).
    virtual bool opt50Hz() = 0;
    virtual bool optAdvance() = 0;
    virtual bool optBasic() = 0;
    virtual int chkBall() = 0;
    virtual int chkSwing() = 0;

    // Entry fields, as text.
    virtual QString txtNoOfNozzle() = 0;
    virtual QString txtHoseLen() = 0;
    virtual QString txtTrunkLength() = 0;
    virtual QString txtBranchLength() = 0;
    virtual QString txtPipeLen() = 0;
    virtual QString txtTrunkFitting(int index) = 0;  // 0 to 3
    virtual QString txtBranchFitting(int index) = 0; // 0 to 3
    virtual QString txtTankDiameter() = 0;
    virtual QString txtBuryDepth() = 0;
    virtual QString txtRise() = 0;

    // The System Settings option buttons.
    virtual SystemSettingsButtons& frmData() = 0;
};
