// Make Baseline and Back To Baseline: the input snapshot.
#include "MainWindowFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <map>
#include <string>
#include <vector>

namespace {
// Every input the snapshot restores, as text.
QStringList inputs(frmMain& w)
{
    QStringList out;
    const frmMain::Controls& c = w.ctl;
    // Each list contributes "objectName=currentText" and each length field "objectName=text", so a
    // failed comparison names the control that differs. The fitting boxes and the check and option
    // states follow without names, in a fixed order, so two snapshots are equal only when every
    // entry matches position by position.
    for (platform::ComboBox* box :
         {c.cmbDispenser, c.cmbBreakAway, c.cmbHoseSize, c.cmbNozzle, c.cmbDispOthers, c.cmbPiping, c.cmbBranch,
          c.cmbTrunk, c.cmbPipeSize, c.cmbPumps, c.cmbQuantity, c.cmbLeak, c.cmbPumpOthers, c.cmbNoOfBranches})
        out << box->objectName() + "=" + box->currentText();
    for (QLineEdit* f : {c.txtHoseLen, c.txtBranchLength, c.txtTrunkLength, c.txtPipeLen, c.txtTankDiameter,
                         c.txtBuryDepth, c.txtRise})
        out << f->objectName() + "=" + f->text();
    for (int k = 0; k < 4; ++k)
        out << c.txtBranchFitting[k]->text() << c.txtTrunkFitting[k]->text();
    out << QString::number(c.chkBall->isChecked()) << QString::number(c.chkSwing->isChecked())
        << QString::number(c.optBasic->isChecked()) << QString::number(c.optAdvance->isChecked());
    return out;
}

// Changes every input the snapshot holds.
void changeEverything(frmMain& w)
{
    frmMain::Controls& c = w.ctl;
    // Every list is moved to index 2, so any list the baseline held at another index differs
    // afterwards.
    for (platform::ComboBox* box :
         {c.cmbDispenser, c.cmbBreakAway, c.cmbHoseSize, c.cmbNozzle, c.cmbDispOthers, c.cmbPiping, c.cmbBranch,
          c.cmbTrunk, c.cmbPipeSize, c.cmbPumps, c.cmbQuantity, c.cmbLeak, c.cmbPumpOthers, c.cmbNoOfBranches})
        box->list().setListIndex(2);
    // "77" in the lengths and "9" in the fittings differ from the values the tests put in their
    // baselines.
    for (QLineEdit* f : {c.txtHoseLen, c.txtBranchLength, c.txtTrunkLength, c.txtPipeLen, c.txtTankDiameter,
                         c.txtBuryDepth, c.txtRise})
        f->setText("77");
    for (int k = 0; k < 4; ++k) {
        c.txtBranchFitting[k]->setText("9");
        c.txtTrunkFitting[k]->setText("9");
    }
    // The check boxes are toggled and the other of Basic and Advance is clicked, so these differ
    // from the snapshot whatever state they held.
    c.chkBall->setChecked(!c.chkBall->isChecked());
    c.chkSwing->setChecked(!c.chkSwing->isChecked());
    (c.optBasic->isChecked() ? c.optAdvance : c.optBasic)->click();
}
} // namespace

TEST_F(MainWindowTest, BackToBaselineRestoresEveryInput)
{
    load();
    // Right after start-up it restores the start-up inputs without a message.
    const QStringList start = inputs(*w);
    w->cmdBackToBaseLine_Click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(inputs(*w), start);

    // A baseline with inputs of its own.
    w->ctl.cmbHoseSize->list().setListIndex(3);
    field("txtHoseLen")->setText("15");
    field("txtBranchLength")->setText("120");
    w->ctl.txtTrunkFitting[2]->setText("3");
    control<QCheckBox>("chkSwing")->setChecked(true);
    w->ctl.cmbPumpOthers->list().setListIndex(3);
    w->ctl.cmbPipeSize->list().setListIndex(4);
    w->ctl.cmbQuantity->list().setListIndex(1);
    control<QRadioButton>("optBasic")->click();
    // BaseLine_Click takes the snapshot of the inputs set above. Row 22 of flxBaseLine then shows
    // the panel chosen.
    w->BaseLine_Click();
    const QStringList baseline = inputs(*w);
    EXPECT_EQ(grid("flxBaseLine").TextMatrix(22, 1), "Basic");

    changeEverything(*w);
    // The nozzle count is changed through its LostFocus handler, so the restore below must leave
    // it at 5.
    field("txtNoOfNozzle")->setText("5");
    w->txtNoOfNozzle_LostFocus();
    // Checked first, so that the restore really has something to undo.
    ASSERT_NE(inputs(*w), baseline);
    w->cmdBackToBaseLine_Click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(inputs(*w), baseline);
    // The baseline had Basic chosen and changeEverything clicked Advance, so a visible fraPipeInfo
    // shows that the option came back.
    EXPECT_FALSE(control<QGroupBox>("fraPipeInfo")->isHidden()) << "back to the Basic panel";
    EXPECT_EQ(field("txtNoOfNozzle")->text(), "5") << "the nozzle count is not part of it";
    EXPECT_EQ(grid("flxBaseLine").TextMatrix(3, 1), "1");
}

TEST_F(MainWindowTest, SnapshotHoldsLengthsInFeet)
{
    writeIni({"40", "6", "True", "False", "A"});
    load();
    field("txtHoseLen")->setText("30.5");
    field("txtTankDiameter")->setText("243.8");
    w->BaseLine_Click();
    // The snapshot holds the converted text: 30.5 becomes 30.5 / 0.3048 = 100.07, kept as "100.1".
    // The restore converts it back, so the field shows 30.5 again.
    EXPECT_EQ(w->udtInputBaseLine().strHoseLength, "100.1");
    EXPECT_EQ(w->udtInputBaseLine().strTankDiameter, "96");
    field("txtHoseLen")->setText("1");
    w->cmdBackToBaseLine_Click();
    EXPECT_EQ(field("txtHoseLen")->text(), "30.5");

    // After switching to US units in between it shows the feet; units alone
    // do not stop the restore.
    applySettings(0, true, true);
    field("txtHoseLen")->setText("1");
    w->ctl.cmbPumps->list().setListIndex(1);
    w->ctl.cmbDispenser->list().setListIndex(1);
    w->BaseLine_Click();
    applySettings(0, true, false);
    applySettings(0, true, true);
    // The pump list is moved off the baseline's index 1, so the restore has to put it back despite
    // the units round trip in between.
    w->ctl.cmbPumps->list().setListIndex(2);
    w->cmdBackToBaseLine_Click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(w->ctl.cmbPumps->currentIndex(), 1);
}

TEST_F(MainWindowTest, ChangedSettingsRefuseTheRestoreOnce)
{
    load();
    w->ctl.cmbNozzle->list().setListIndex(2);
    w->BaseLine_Click();
    // A settings change made after the baseline is what the restore below refuses.
    control<QRadioButton>("opt50Hz")->click();
    w->ctl.cmbNozzle->list().setListIndex(3);
    w->cmdBackToBaseLine_Click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "System Settings has changed");
    EXPECT_EQ(w->ctl.cmbNozzle->currentIndex(), 3);
    // The refusal made the present inputs the baseline: the next restore is quiet.
    w->cmdBackToBaseLine_Click();
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(w->ctl.cmbNozzle->currentIndex(), 3);

    applySettings(0, false, true); // diesel
    // A second settings change after the refusal brings the message again, as a second entry.
    w->cmdBackToBaseLine_Click();
    EXPECT_EQ(messages().size(), 2u);
}

TEST_F(MainWindowTest, RestoreMatchesAListRebuiltSinceByItsText)
{
    load();
    w->ctl.cmbNozzle->list().setListIndex(3); // "Automatic Nozzle 1 in"
    w->ctl.cmbLeak->list().setListIndex(2);   // "Electronic Leak Detector"
    w->BaseLine_Click();
    // The catalogue changes: the nozzle moves up, the leak detector goes.
    platform::ComboList& nozzles = w->ctl.cmbNozzle->list();
    nozzles.clear();
    for (const char* n : {"None", "Automatic Nozzle 1 in"})
        nozzles.addItem(n);
    nozzles.setListIndex(0);
    platform::ComboList& leaks = w->ctl.cmbLeak->list();
    leaks.clear();
    leaks.addItem("None");
    leaks.setListIndex(0);
    w->cmdBackToBaseLine_Click();
    // The baseline's nozzle was at index 3, which no longer exists. The restore finds the entry by
    // its text, now at index 1.
    EXPECT_EQ(w->ctl.cmbNozzle->currentText(), "Automatic Nozzle 1 in");
    EXPECT_EQ(w->ctl.cmbLeak->currentIndex(), 0) << "no entry of that text: left as it is";
    EXPECT_TRUE(messages().empty());
}

// Back To Baseline puts each length back right after the lists it belongs
// with: at every text field it writes, exactly the controls restored before it
// hold their baseline value again.
TEST_F(MainWindowTest, BackToBaselineRestoresEachLengthAfterItsLists)
{
    load();
    frmMain::Controls& c = w->ctl;
    const std::vector<std::pair<QString, QWidget*>> lists = {
        {"cmbDispenser", c.cmbDispenser},
        {"cmbHoseSize", c.cmbHoseSize},
        {"cmbNozzle", c.cmbNozzle},
        {"cmbDispOthers", c.cmbDispOthers},
        {"cmbBreakAway", c.cmbBreakAway},
        {"cmbPiping", c.cmbPiping},
        {"cmbBranch", c.cmbBranch},
        {"cmbTrunk", c.cmbTrunk},
        {"optBasic", c.optBasic},
        {"cmbPipeSize", c.cmbPipeSize},
        {"cmbPumps", c.cmbPumps},
        {"cmbQuantity", c.cmbQuantity},
        {"cmbLeak", c.cmbLeak},
        {"cmbPumpOthers", c.cmbPumpOthers},
        {"cmbNoOfBranches", c.cmbNoOfBranches},
    };
    // A list's state is its index and text together, so a rebuilt list at the same index with
    // another entry still counts as changed. The option's state is whether it is checked. Only
    // lists and optBasic are passed in.
    const auto state = [](QWidget* widget) {
        if (auto* box = qobject_cast<platform::ComboBox*>(widget))
            return QString::number(box->currentIndex()) + box->currentText();
        return QString::number(qobject_cast<QRadioButton*>(widget)->isChecked());
    };
    const std::vector<QLineEdit*> texts = {c.txtHoseLen,          c.txtBranchLength,
                                           c.txtBranchFitting[0], c.txtBranchFitting[1],
                                           c.txtBranchFitting[2], c.txtBranchFitting[3],
                                           c.txtTrunkLength,      c.txtTrunkFitting[0],
                                           c.txtTrunkFitting[1],  c.txtTrunkFitting[2],
                                           c.txtTrunkFitting[3],  c.txtTankDiameter,
                                           c.txtBuryDepth,        c.txtRise,
                                           c.txtPipeLen};

    // A baseline whose every list, option and text differs from what follows.
    for (const auto& [name, widget] : lists)
        if (auto* box = qobject_cast<platform::ComboBox*>(widget))
            box->list().setListIndex(1);
    c.optBasic->click();
    // "12" differs from changeEverything's "77" and "9", so each field's restore changes its text
    // and fires textChanged, which the recorder below depends on.
    for (QLineEdit* f : texts)
        f->setText("12");
    w->BaseLine_Click();
    std::map<QString, QString> baseline;
    for (const auto& [name, widget] : lists)
        baseline[name] = state(widget);
    changeEverything(*w);
    // changeEverything picked index 2 and clicked Advance, so every list and the option must
    // differ here. Otherwise a list would look restored before any write.
    for (const auto& [name, widget] : lists)
        ASSERT_NE(state(widget), baseline[name]) << name.toStdString();

    std::vector<std::string> writes;
    for (QLineEdit* f : texts)
        QObject::connect(f, &QLineEdit::textChanged, f, [&, f] {
            QString line = f->objectName() + ":";
            for (const auto& [name, widget] : lists)
                if (state(widget) == baseline[name])
                    line += " " + name;
            writes.push_back(line.toStdString());
        });
    w->cmdBackToBaseLine_Click();

    // Each expected line extends the one before: the hose length follows the dispenser and hose
    // size, the branch fields follow five more lists, and the trunk fields follow cmbTrunk. The
    // last four fields follow everything else, the option included. A list restored after its
    // field would be missing from the line, and one restored too early would appear in an earlier
    // line.
    const std::string hose = " cmbDispenser cmbHoseSize";
    const std::string branch = hose + " cmbNozzle cmbDispOthers cmbBreakAway cmbPiping cmbBranch";
    const std::string trunk = branch + " cmbTrunk";
    const std::string pumps =
        trunk + " optBasic cmbPipeSize cmbPumps cmbQuantity cmbLeak cmbPumpOthers cmbNoOfBranches";
    EXPECT_EQ(writes, (std::vector<std::string>{
                          "txtHoseLen:" + hose,
                          "txtBranchLength:" + branch,
                          "txtBranchFitting_0:" + branch,
                          "txtBranchFitting_1:" + branch,
                          "txtBranchFitting_2:" + branch,
                          "txtBranchFitting_3:" + branch,
                          "txtTrunkLength:" + trunk,
                          "txtTrunkFitting_0:" + trunk,
                          "txtTrunkFitting_1:" + trunk,
                          "txtTrunkFitting_2:" + trunk,
                          "txtTrunkFitting_3:" + trunk,
                          "txtTankDiameter:" + pumps,
                          "txtBuryDepth:" + pumps,
                          "txtRise:" + pumps,
                          "txtPipeLen:" + pumps,
                      }));
}
