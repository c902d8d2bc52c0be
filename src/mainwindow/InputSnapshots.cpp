// The baseline input snapshot: taken by every Make Baseline, put back by
// Back To Baseline.
#include "frmMain.h"

#include "catalogue/Module1.h"
#include "catalogue/SharedServices.h"
#include "catalogue/clsConfigureData.h"
#include "platform/NumText.h"
#include "platform/ui/NumericField.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Keeps both position and text, so that restorePick can find the entry again if the list has
// changed.
ListPick pick(platform::ListControl& list) { return {int16_t(list.listIndex()), list.text()}; }

// The stored position when its entry still has the stored text, else the
// first entry with that text; a list without it is left as it is.
void restorePick(platform::ListControl& list, const ListPick& p)
{
    // Example: stored position 2 with text "B" against a list now "B", "A", "C": entry 2 reads
    // "C", so the search selects entry 0.
    if (p.pos >= 0 && p.pos < list.listCount() && list.list(p.pos) == p.text) {
        list.setListIndex(p.pos);
        return;
    }
    for (int i = 0; i < list.listCount(); ++i) {
        if (list.list(i) == p.text) {
            list.setListIndex(i);
            return;
        }
    }
}

// A field's length in US units, as the snapshot keeps it.
QString toStored(const QString& text, double factor, bool metric)
{
    // Text without a leading number reads as 0; in metric the value is divided by the factor and
    // rounded with roundHalfEven1, so "5" with factor 2 is kept as 2.5.
    float x = float(platform::leadingNumber(text));
    if (metric)
        x = float(platform::roundHalfEven1(x / factor));
    return platform::singleToText(x);
}

// A stored length in the units the fields show.
QString fromStored(const QString& stored, double factor, bool metric)
{
    // The inverse of toStored: multiplied by the factor in metric only. Because toStored rounds, a
    // round trip can come back different from what was typed.
    float x = float(platform::leadingNumber(stored));
    if (metric)
        x = float(platform::roundHalfEven1(x * factor));
    return platform::singleToText(x);
}

// Where the snapshot keeps each length field.
QString typInputSnapshot::* storedLength(catalogue::FieldId id)
{
    using catalogue::FieldId;
    // Null for any other field; takeSnapshot calls it only for measure fields and restoreLength
    // only for the seven ids below.
    switch (id) {
    case FieldId::txtHoseLen: return &typInputSnapshot::strHoseLength;
    case FieldId::txtBranchLength: return &typInputSnapshot::strBranchLength;
    case FieldId::txtTrunkLength: return &typInputSnapshot::strTrunkLength;
    case FieldId::txtPipeLen: return &typInputSnapshot::strPipeLength;
    case FieldId::txtTankDiameter: return &typInputSnapshot::strTankDiameter;
    case FieldId::txtBuryDepth: return &typInputSnapshot::strBuryDepth;
    case FieldId::txtRise: return &typInputSnapshot::strRise;
    default: return nullptr;
    }
}

} // namespace

void frmMain::takeSnapshot(typInputSnapshot& s)
{
    // Lengths are kept in US units, so a snapshot taken in metric and put back after a switch to
    // US shows US values.
    const bool metric = m_settings.optMetric();
    s.bytDispenser = pick(cmbDispenser());
    s.bytBreakaway = pick(cmbBreakAway());
    s.bytHoseSize = pick(cmbHoseSize());
    s.bytNozzle = pick(cmbNozzle());
    s.bytDispOthers = pick(cmbDispOthers());
    s.bytPiping = pick(cmbPiping());
    s.bytBranchSize = pick(cmbBranch());
    for (int k = 0; k < kFittingKinds; ++k)
        s.strBranchFitting[k] = ctl.txtBranchFitting[k]->text();
    s.bytTrunkSize = pick(cmbTrunk());
    for (int k = 0; k < kFittingKinds; ++k)
        s.strTrunkFitting[k] = ctl.txtTrunkFitting[k]->text();
    s.bytBasic = ctl.optBasic->isChecked() ? 1 : 0;
    // bytAdvance is always the complement of bytBasic.
    s.bytAdvance = s.bytBasic ? 0 : 1;
    s.bytPump = pick(cmbPumps());
    s.bytPumpQuantity = pick(cmbQuantity());
    s.bytLeakDetector = pick(cmbLeak());
    s.bytBranches = pick(cmbNoOfBranches());
    // Without configure data the snapshot records diesel and component list 0.
    s.blnGas = m.objConfigureData && m.objConfigureData->Data();
    s.bln50Hz = ctl.opt50Hz->isChecked();
    s.bytComponentList = m.objConfigureData ? m.objConfigureData->ComponentList() : 0;
    s.chkBall = chkBall();
    s.chkSwing = chkSwing();
    s.bytPumpOthers = pick(cmbPumpOthers());
    s.bytPipeSize = pick(cmbPipeSize());
    for (const catalogue::InputField& f : catalogue::inputFields())
        if (f.isMeasure())
            s.*storedLength(f.control) = toStored(textField(f.control)->text(), f.factor, metric);
}

// Gives Back To Baseline a snapshot before the first Make Baseline.
void frmMain::InitInputSnapshots() { takeSnapshot(m_udtInputBaseLine); }

void frmMain::StoreBaseLine() { takeSnapshot(m_udtInputBaseLine); }

void frmMain::RestoreBaseLine()
{
    const typInputSnapshot& s = m_udtInputBaseLine;
    // Nothing is written when configure data is missing or the component list, fuel or frequency
    // differ from the snapshot's.
    if (!m.objConfigureData || m.objConfigureData->ComponentList() != s.bytComponentList
        || m.objConfigureData->Data() != s.blnGas || ctl.opt50Hz->isChecked() != s.bln50Hz) {
        catalogue::ShowText(QStringLiteral("System Settings has changed"));
        return;
    }
    const bool metric = m_settings.optMetric();
    // Each length right after the lists it belongs with, as the user would
    // enter them.
    const auto restoreLength = [&](catalogue::FieldId id) {
        const catalogue::InputField& f = catalogue::inputField(id);
        platform::writeField(textField(id), fromStored(s.*storedLength(id), f.factor, metric));
    };
    using catalogue::FieldId;
    restorePick(cmbDispenser(), s.bytDispenser);
    restorePick(cmbHoseSize(), s.bytHoseSize);
    restoreLength(FieldId::txtHoseLen);
    restorePick(cmbNozzle(), s.bytNozzle);
    restorePick(cmbDispOthers(), s.bytDispOthers);
    restorePick(cmbBreakAway(), s.bytBreakaway);
    restorePick(cmbPiping(), s.bytPiping);
    restorePick(cmbBranch(), s.bytBranchSize);
    restoreLength(FieldId::txtBranchLength);
    for (int k = 0; k < kFittingKinds; ++k)
        platform::writeField(ctl.txtBranchFitting[k], s.strBranchFitting[k]);
    restorePick(cmbTrunk(), s.bytTrunkSize);
    restoreLength(FieldId::txtTrunkLength);
    for (int k = 0; k < kFittingKinds; ++k)
        platform::writeField(ctl.txtTrunkFitting[k], s.strTrunkFitting[k]);
    // The check boxes are restored only from a stored value of exactly 1.
    ctl.chkBall->setChecked(s.chkBall == 1);
    ctl.chkSwing->setChecked(s.chkSwing == 1);
    selectOption(s.bytBasic == 1 ? ctl.optBasic : ctl.optAdvance);
    restorePick(cmbPipeSize(), s.bytPipeSize);
    restorePick(cmbPumps(), s.bytPump);
    restorePick(cmbQuantity(), s.bytPumpQuantity);
    restorePick(cmbLeak(), s.bytLeakDetector);
    restorePick(cmbPumpOthers(), s.bytPumpOthers);
    restorePick(cmbNoOfBranches(), s.bytBranches);
    // The remaining lengths follow the pump lists, last of all.
    for (FieldId id : {FieldId::txtTankDiameter, FieldId::txtBuryDepth, FieldId::txtRise, FieldId::txtPipeLen})
        restoreLength(id);
}
