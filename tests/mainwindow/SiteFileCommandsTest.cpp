// File Save, Save As, New and Open over the real main window: a site written
// and read back, and the commands' answers to existing names and failed writes.
#include "FileSizeLimit.h"
#include "SiteFileSupport.h"
#include "WidgetInput.h"

#include "catalogue/clsSiteProperties.h"
#include "platform/ui/Chart.h"

using widgetinput::showActive;

namespace {

// The inputs the baseline snapshot holds, as texts.
QStringList snapshotText(const typInputSnapshot& s)
{
    QStringList out;
    // Each pick adds its list position and its shown text, so a list that comes back at the right
    // index with other text, or the other way round, still changes the snapshot.
    for (const ListPick* p : {&s.bytDispenser, &s.bytBreakaway, &s.bytHoseSize, &s.bytNozzle, &s.bytDispOthers,
                              &s.bytPiping, &s.bytBranchSize, &s.bytTrunkSize, &s.bytPump, &s.bytPumpQuantity,
                              &s.bytLeakDetector, &s.bytBranches, &s.bytPumpOthers, &s.bytPipeSize})
        out << QString::number(p->pos) + ":" + p->text;
    // The seven length texts follow, in the snapshot's own field order.
    out << s.strHoseLength << s.strBranchLength << s.strTrunkLength << s.strTankDiameter << s.strBuryDepth << s.strRise
        << s.strPipeLength;
    // Branch and trunk fittings are interleaved kind by kind, so a swap between the two rows shows
    // up as a changed entry.
    for (int k = 0; k < kFittingKinds; ++k)
        out << s.strBranchFitting[size_t(k)] << s.strTrunkFitting[size_t(k)];
    // The flags come last as numbers; the bools are cast to int first, so true reads "1" and false
    // "0".
    out << QString::number(s.bytBasic) << QString::number(s.bytAdvance) << QString::number(int(s.blnGas))
        << QString::number(int(s.bln50Hz)) << QString::number(s.bytComponentList) << QString::number(s.chkBall)
        << QString::number(s.chkSwing);
    return out;
}

// Flattens the grid row by row, row 0 first, so two grids compare equal only if every cell's text
// matches in the same place.
QStringList gridTexts(const platform::FlexGrid& g)
{
    QStringList out;
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            out << g.TextMatrix(r, c);
    return out;
}

// One saved site: the settings, options and lengths that the round trip types in and then expects
// back.
struct RoundTrip {
    const char* name;
    int componentList;
    bool gas, us, basic, fiftyHz, swing;
    // The seven lengths as the fields show them, and the hose length in the file.
    std::array<const char*, 7> lengths; // hose, branch, trunk, pipe, tank, bury, rise
    // The file keeps lengths in feet, so a metric case's hose differs from what its field shows:
    // 3.5 m is written as "11.5" and 304.5 m as "999".
    const char* hoseInFile;
};

// googletest prints a parameter through a PrintTo found beside its type, so failures name the case
// and not the struct's bytes.
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

class SiteFileRoundTrip : public MainWindowTest, public ::testing::WithParamInterface<RoundTrip> {};

} // namespace

TEST_P(SiteFileRoundTrip, SavedSiteComesBackWhole)
{
    const RoundTrip& c = GetParam();
    load();
    applySettings(c.componentList, c.gas, c.us);
    // Clicking the radio button, rather than setting it checked, goes through the window's own
    // response to the choice.
    control<QRadioButton>(c.fiftyHz ? "opt50Hz" : "opt60Hz")->click();
    control<QRadioButton>(c.basic ? "optBasic" : "optAdvance")->click();
    frmMain::Controls& k = w->ctl;
    // The piping type first: it fills the size lists.
    for (platform::ComboBox* box :
         {k.cmbPiping, k.cmbDispenser, k.cmbBreakAway, k.cmbHoseSize, k.cmbNozzle, k.cmbDispOthers, k.cmbBranch,
          k.cmbTrunk, k.cmbPipeSize, k.cmbPumps, k.cmbQuantity, k.cmbLeak, k.cmbPumpOthers, k.cmbNoOfBranches})
        box->list().setListIndex(box->count() - 1);
    // This order matches the order of c.lengths, so index i pairs each field with its own text
    // both here and in the check after Open.
    const std::array<QLineEdit*, 7> lengthFields = {
        k.txtHoseLen, k.txtBranchLength, k.txtTrunkLength, k.txtPipeLen, k.txtTankDiameter, k.txtBuryDepth, k.txtRise};
    for (size_t i = 0; i < lengthFields.size(); ++i)
        lengthFields[i]->setText(QString::fromLatin1(c.lengths[i]));
    // Branch counts rise from 1 while trunk counts fall from 4, so the two rows hold different
    // values and a mix-up between them would be caught.
    for (int f = 0; f < kFittingKinds; ++f) {
        k.txtBranchFitting[size_t(f)]->setText(QString::number(f + 1));
        k.txtTrunkFitting[size_t(f)]->setText(QString::number(4 - f));
    }
    k.chkBall->setChecked(true);
    k.chkSwing->setChecked(c.swing);
    // The count only takes effect through the field's lost-focus handler, called here as if the
    // user had left the field.
    k.txtNoOfNozzle->setText("5");
    w->txtNoOfNozzle_LostFocus();
    w->cmdCalculate_Click();
    w->BaseLine_Click(); // both grids and the snapshot hold these inputs
    // googletest evaluates the streamed message only when the assertion fails, so messages()[0] is
    // read only when a message exists.
    ASSERT_TRUE(messages().empty()) << messages()[0].toStdString();

    // Captured before the save so that the same values can be compared after the site is reopened.
    const QStringList snapshot = snapshotText(w->udtInputBaseLine());
    const QStringList current = gridTexts(grid("flxCurrent")), baseline = gridTexts(grid("flxBaseLine"));
    const std::vector<float> currentGPM = m->sngCurrentGPM, baselineGPM = m->sngBaselineGPM;
    // Non-ASCII letters and an empty entry test the file's encoding and an empty line; the list's
    // ten entries match the loop below.
    const QStringList properties = {
        "Café Süd",   "",     "Two islands, one canopy", "1 Main Street", "Springfield", "R. Planner",
        "2026-12-10", "desk", "site@example.com",        "+1 555 0100"};
    // Each entry that siteProperties gives is dereferenced and assigned, so it points at one of
    // the window's property strings.
    for (size_t p = 0; p < 10; ++p)
        *siteProperties(*m->objSiteProperties)[p] = properties[qsizetype(p)];

    const QString path = folder.file("SaveSiteInfo/round trip.txt");
    // Each queued answer is taken by the next file dialog that the window opens.
    ui.fileAnswers.push_back(path);
    w->mnuSaveas_Click();
    ASSERT_TRUE(messages().empty()) << messages()[0].toStdString();
    EXPECT_TRUE(m->blnSaved);
    const QByteArray saved = fileBytes(path);
    const QStringList lines = siteFileLines(path);
    // A whole site file is 52 lines; the fixed indexes below rely on that.
    ASSERT_EQ(lines.size(), 52);
    // The last line also ends with CRLF.
    EXPECT_TRUE(saved.endsWith("\r\n"));
    EXPECT_EQ(lines[4], c.hoseInFile) << "lengths are stored in feet";
    EXPECT_EQ(lines[23], c.basic ? "True" : "False");
    EXPECT_EQ(lines[29], c.fiftyHz ? "True" : "False");
    EXPECT_EQ(lines[38], c.gas ? "True" : "False");
    EXPECT_EQ(lines[39], c.us ? "True" : "False");
    EXPECT_EQ(lines[40], QString("AIC").mid(c.componentList, 1));
    EXPECT_EQ(lines[42], "Café Süd");
    // The literal is split after \xfc because a hex escape would otherwise swallow the following
    // 'd'.
    EXPECT_TRUE(saved.contains("Caf\xe9 S\xfc"
                               "d\r\n"))
        << "Latin-1 in the file";

    // A new site, then other settings, so that the file has to bring them back.
    const QString fresh = folder.file("SaveSiteInfo/fresh.txt");
    ui.fileAnswers.push_back(fresh);
    // New takes its name from the dialog, clears the site's properties and writes no file.
    w->mnuNew_Click();
    EXPECT_EQ(m->strSiteFile, fresh);
    EXPECT_FALSE(QFile::exists(fresh)) << "New writes nothing";
    EXPECT_EQ(m->objSiteProperties->strCustomerName, "");
    // Adding 1 modulo 3 moves 0 to 1, 1 to 2 and 2 to 0, so the list always differs from the saved
    // one, as do the negated flags.
    applySettings((c.componentList + 1) % 3, !c.gas, !c.us);
    control<QRadioButton>(c.fiftyHz ? "opt60Hz" : "opt50Hz")->click();
    // Unless the window now differs from the snapshot, the restore checked below would prove
    // nothing.
    ASSERT_NE(snapshotText(w->udtInputBaseLine()), snapshot);

    ui.fileAnswers.push_back(path);
    w->mnuOpen_Click();
    ASSERT_TRUE(messages().empty()) << messages()[0].toStdString();
    EXPECT_EQ(m->strSiteFile, path);
    EXPECT_EQ(w->windowTitle(), path);
    EXPECT_TRUE(m->blnSaved);
    // Open runs its own Calculate, which makes the baseline, so the automatic-baseline flag is
    // left false.
    EXPECT_FALSE(m->blnAutoBaseline) << "Open's Calculate made the baseline";
    EXPECT_EQ(snapshotText(w->udtInputBaseLine()), snapshot);
    EXPECT_EQ(k.txtNoOfNozzle->text(), "5");
    EXPECT_EQ(m->intNozzlesEntered, 5);
    // Five nozzles entered give six plotted.
    EXPECT_EQ(m->intPlotNozzles, 6);
    // Each field shows the text that was typed, in the units that were saved, not the feet that
    // the file holds.
    for (size_t i = 0; i < lengthFields.size(); ++i)
        EXPECT_EQ(lengthFields[i]->text(), c.lengths[i]) << i;
    // The settings come back in the configuration data, in the settings link, and in the component
    // list that the catalogue reads from that link.
    EXPECT_EQ(m->objConfigureData->Data(), c.gas);
    EXPECT_EQ(m->objConfigureData->Units(), c.us);
    EXPECT_EQ(m->objConfigureData->ComponentList(), c.componentList);
    EXPECT_EQ(w->settingsLink().optUS(), c.us);
    EXPECT_EQ(w->settingsLink().optGas(), c.gas);
    EXPECT_EQ(catalogue::chosenComponentList(w->settingsLink()), c.componentList);
    EXPECT_EQ(m->blnUSUnitsShown, c.us);
    EXPECT_EQ(m->blnMetricUnitsShown, !c.us);
    EXPECT_EQ(k.opt50Hz->isChecked(), c.fiftyHz);
    EXPECT_EQ(k.optBasic->isChecked(), c.basic);
    // The captions a units switch gives the length fields.
    QStringList captions;
    // This order matches lengthFields: hose, branch, trunk, pipe, tank, bury, rise.
    for (QLabel* l :
         {k.lblHoseLength, k.lblLength, k.lblTrunkLength, k.lblPipeLen, k.lblTankDiameter, k.lblBuryDepth, k.lblRise})
        captions << l->text();
    // The comparison is exact, including the capital letter that only the metric hose caption has.
    EXPECT_EQ(captions, c.us ? QStringList({"Hose length(ft)", "Length(ft)", "Length(ft)", "Length(ft)",
                                            "Tank Diameter(inch)", "Bury Depth(ft)", "Rise(ft)"})
                             : QStringList({"Hose Length(m)", "Length(m)", "Length(m)", "Length(m)",
                                            "Tank Diameter(cm)", "Bury Depth(m)", "Rise(m)"}));
    for (size_t p = 0; p < 10; ++p)
        EXPECT_EQ(*siteProperties(*m->objSiteProperties)[p], properties[qsizetype(p)]) << p;
    // Grids and flow arrays must match exactly, so Open's Calculate has to reproduce the saved
    // results.
    EXPECT_EQ(gridTexts(grid("flxCurrent")), current);
    EXPECT_EQ(gridTexts(grid("flxBaseLine")), baseline);
    EXPECT_EQ(m->sngCurrentGPM, currentGPM);
    EXPECT_EQ(m->sngBaselineGPM, baselineGPM);

    // Saving what was read gives the same file.
    w->mnuSave_Click();
    EXPECT_TRUE(messages().empty());
    // Writing back what was read gives byte-identical output, line endings and Latin-1 included.
    EXPECT_EQ(fileBytes(path), saved);
}

// clang-format off: a site a case, its flags on one line
INSTANTIATE_TEST_SUITE_P(
    Sites, SiteFileRoundTrip,
    ::testing::Values(
        RoundTrip{"UsAdvance60HzGasAmerican", 0, true, true, false, false, true,
                  {"12.5", "105.5", "48.3", "200.1", "96", "3.5", "1.2"}, "12.5"},
        RoundTrip{"MetricBasic50HzDieselCommercial", 2, false, false, true, true, false,
                  {"3.5", "30.5", "14.7", "61", "243.8", "1.1", "0.4"}, "11.5"},
        RoundTrip{"UsBasic50HzGasInternational", 1, true, true, true, true, false,
                  {"0", "9999", "0.5", "17", "120.5", "0", "10"}, "0"},
        RoundTrip{"MetricAdvance60HzGasAmerican", 0, true, false, false, false, true,
                  {"304.5", "0.3", "3000", "0", "152.4", "2.4", "0.1"}, "999"}),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(MainWindowTest, NewOntoAnExistingNameChangesNothing)
{
    load();
    const QString taken = folder.file("SaveSiteInfo/taken.txt");
    // The existing file is not a site, so any write over it would be seen.
    folder.write("SaveSiteInfo/taken.txt", "not a site\r\n");
    // A changed pump and a customer name give New something to reset if it went ahead.
    w->ctl.cmbPumps->list().setListIndex(2);
    w->cmdCalculate_Click();
    m->objSiteProperties->strCustomerName = "kept";
    // The first of the two messages takes this No; the second is the notice about the existing
    // name.
    ui.answers = {platform::MsgResult::No};
    ui.fileAnswers.push_back(taken);
    // The whole window state is taken before New, so that any change New makes can be found.
    const QStringList before = windowState(*w, *m);
    w->mnuNew_Click();
    ASSERT_EQ(ui.openRequests.size(), 1u);
    EXPECT_EQ(ui.openRequests[0].title, "New");
    // A new site names a file that is still to be written, so the dialog must not ask for an
    // existing one.
    EXPECT_FALSE(ui.openRequests[0].mustExist) << "a new site names a file still to be written";
    EXPECT_EQ(ui.openRequests[0].fileName, "");
    EXPECT_EQ(ui.openRequests[0].initDir, folder.path() + "/SaveSiteInfo");
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1], "File already exists. Please enter a new filename");
    EXPECT_EQ(ui.messages[1].buttons, platform::MsgButtons::OK);
    EXPECT_EQ(ui.messages[1].icon, platform::MsgIcon::None);
    EXPECT_SAME_STATE(before, windowState(*w, *m));
    // The existing file is left byte for byte.
    EXPECT_EQ(fileBytes(taken), "not a site\r\n");

    // Open and Save As show the name the dialog last held; New empties it.
    ui.answers = {platform::MsgResult::No};
    // nullopt stands for a cancelled dialog; it is used here only to see which name the dialog
    // offers.
    ui.fileAnswers.push_back(std::nullopt);
    w->mnuOpen_Click();
    EXPECT_EQ(ui.openRequests.back().title, "Open");
    EXPECT_TRUE(ui.openRequests.back().mustExist);
    EXPECT_EQ(ui.openRequests.back().fileName, taken);
}

TEST_F(MainWindowTest, OpenLimitsTheNozzleCountToTheMaximum)
{
    load();
    const QString path = folder.file("SaveSiteInfo/nozzles.txt");
    ui.fileAnswers.push_back(path);
    // A default site is saved first so that the test starts from a valid 52-line file whose nozzle
    // line can then be edited.
    w->mnuSaveas_Click();
    QStringList lines = siteFileLines(path);
    ASSERT_EQ(lines.size(), 52);
    ASSERT_EQ(field("txtMaxNozz")->text(), "40");
    struct Case {
        const char* line7;
        const char* field;
        int entered, plotted;
    };
    // A count above the maximum of 40 is cut to 40; counts at or below it stand. The plotted count
    // is 42 for 40 and 8 for 7.
    for (const Case& c : {Case{"50", "40", 40, 42}, Case{"7", "7", 7, 8}, Case{"40", "40", 40, 42}}) {
        SCOPED_TRACE(c.line7);
        lines[7] = c.line7;
        writeBytes(path, crlfLines(lines));
        ui.fileAnswers.push_back(path);
        w->mnuOpen_Click();
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(field("txtNoOfNozzle")->text(), c.field);
        EXPECT_EQ(m->intNozzlesEntered, c.entered);
        EXPECT_EQ(m->intPlotNozzles, c.plotted);
        // The flow array holds one more entry than the plotted count, so 40 entered and 42 plotted
        // give 43 entries, and index 40 is in range.
        ASSERT_EQ(m->sngCurrentGPM.size(), size_t(c.plotted + 1));
        EXPECT_GT(m->sngCurrentGPM[size_t(c.entered)], 0.0f) << "calculated for every nozzle";
        // Open's Calculate also makes the baseline, so both arrays agree at the last entered
        // nozzle.
        EXPECT_FLOAT_EQ(m->sngBaselineGPM[size_t(c.entered)], m->sngCurrentGPM[size_t(c.entered)]);
        EXPECT_EQ(grid("flxCurrent").TextMatrix(7, 2), c.field);
        EXPECT_TRUE(m->blnSaved);
    }
}

TEST_F(MainWindowTest, OpenWithAMaximumOfZeroNozzles)
{
    // The first entry of the settings file is the maximum nozzle count, as txtMaxNozz shows below
    // when 40 is written.
    writeIni({"0", "6", "True", "True", "A"});
    load();
    const QString path = folder.file("SaveSiteInfo/nozzles.txt");
    ui.fileAnswers.push_back(path);
    w->mnuSaveas_Click();
    QStringList lines = siteFileLines(path);
    ASSERT_EQ(lines.size(), 52);
    EXPECT_EQ(lines[7], "0") << "the start-up count";
    // Saved as it stands, the site opens again.
    ui.fileAnswers.push_back(path);
    w->mnuOpen_Click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(m->strSiteFile, path);
    EXPECT_EQ(field("txtNoOfNozzle")->text(), "0");
    // A count of 5 against a maximum of 0 is cut to 0; 0 entered gives 2 plotted and 3 flow
    // entries.
    lines[7] = "5";
    writeBytes(path, crlfLines(lines));
    ui.fileAnswers.push_back(path);
    w->mnuOpen_Click();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(field("txtNoOfNozzle")->text(), "0");
    EXPECT_EQ(m->intNozzlesEntered, 0);
    EXPECT_EQ(m->intPlotNozzles, 2);
    EXPECT_EQ(m->sngCurrentGPM.size(), 3u);
    EXPECT_TRUE(m->blnSaved);

    // Where nozzles are allowed, a site of none is no site the window can hold.
    lines[7] = "0";
    writeBytes(path, crlfLines(lines));
    writeIni({"40", "6", "True", "True", "A"});
    ui.fileAnswers.push_back(folder.file("SaveSiteInfo/other.txt"));
    w->mnuNew_Click(); // reads the settings file again
    ASSERT_EQ(field("txtMaxNozz")->text(), "40");
    ui.fileAnswers.push_back(path);
    w->mnuOpen_Click();
    // Only the load error is expected; New onto other.txt raised no message.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "Error in File Load");
}

TEST_F(MainWindowTest, SaveAsOntoAnExistingFileAsksFirst)
{
    load();
    const QString site = folder.file("SaveSiteInfo/site.txt");
    ui.fileAnswers.push_back(site);
    w->mnuSaveas_Click();
    ASSERT_TRUE(m->blnSaved);
    const QString other = folder.file("SaveSiteInfo/other.txt");
    folder.write("SaveSiteInfo/other.txt", "keep me\r\n");

    // No: nothing written, the name and the saved flag stay.
    ui.answers = {platform::MsgResult::No};
    ui.fileAnswers.push_back(other);
    w->mnuSaveas_Click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "File Already exists! Do you want to overwrite");
    EXPECT_EQ(ui.messages[0].buttons, platform::MsgButtons::YesNo);
    // The second save dialog offers the first Save As's name.
    EXPECT_EQ(ui.saveRequests[1].fileName, site) << "the dialog shows the name of its last use";
    EXPECT_EQ(fileBytes(other), "keep me\r\n");
    EXPECT_TRUE(m->blnSaved);
    EXPECT_EQ(m->strSiteFile, site);
    EXPECT_EQ(w->windowTitle(), site);

    // Yes: replaced by the site.
    ui.answers = {platform::MsgResult::Yes};
    ui.fileAnswers.push_back(other);
    w->mnuSaveas_Click();
    // Yes replaces the file with the same bytes as the site it was saved from.
    EXPECT_EQ(fileBytes(other), fileBytes(site));
    EXPECT_EQ(m->strSiteFile, other);
    EXPECT_EQ(w->windowTitle(), other);

    // An empty name: nothing at all.
    ui.messages.clear();
    // An empty name from the dialog ends Save As with no message and no change.
    ui.fileAnswers.push_back(QString());
    w->mnuSaveas_Click();
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(m->blnSaved);
    EXPECT_EQ(m->strSiteFile, other);

    // Cancelled: no message, nothing written, and the values count as unsaved.
    ui.messages.clear();
    // A cancelled dialog leaves the name, but the values count as unsaved from then on.
    ui.fileAnswers.push_back(std::nullopt);
    w->mnuSaveas_Click();
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(m->blnSaved);
    EXPECT_EQ(m->strSiteFile, other);
    EXPECT_EQ(ui.saveRequests.back().title, "Save As");
    // The unsaved flag makes New ask first; the Cancel answer ends it there.
    ui.answers = {platform::MsgResult::Cancel};
    w->mnuNew_Click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], "Current Values are not saved. Do you want to save now?");
}

TEST_F(MainWindowTest, SaveWithoutANameRunsSaveAs)
{
    load();
    // With no name and nothing saved, Save has nowhere to write without asking.
    m->strSiteFile.clear();
    m->blnSaved = false;
    const QString path = folder.file("SaveSiteInfo/named later.txt");
    ui.fileAnswers.push_back(path);
    // Save with no name falls back to Save As and its dialog.
    w->mnuSave_Click();
    ASSERT_EQ(ui.saveRequests.size(), 1u);
    EXPECT_EQ(ui.saveRequests[0].title, "Save As");
    EXPECT_EQ(siteFileLines(path).size(), 52);
    EXPECT_EQ(m->strSiteFile, path);
    EXPECT_EQ(w->windowTitle(), path);
    EXPECT_TRUE(m->blnSaved);
    EXPECT_TRUE(messages().empty());

    // With a name, Save asks nothing and shows no dialog.
    w->mnuSave_Click();
    // The request count stays at one, so no second dialog opened.
    EXPECT_EQ(ui.saveRequests.size(), 1u);
}

TEST_F(MainWindowTest, SaveTakesTheLengthsInTheUnitsOfTheLastFill)
{
    load();
    field("txtHoseLen")->setText("10");
    field("txtTankDiameter")->setText("96");
    w->cmdCalculate_Click();
    // 10 ft is 3.048 m, which the field shows as 3, while the grid keeps the feet of the last
    // Calculate.
    applySettings(0, true, false); // the fields now show metres, the grid still feet
    ASSERT_EQ(field("txtHoseLen")->text(), "3");
    ASSERT_EQ(grid("flxCurrent").TextMatrix(4, 1), "10");
    w->mnuSave_Click();
    QStringList lines = siteFileLines(m->strSiteFile);
    ASSERT_EQ(lines.size(), 52);
    // The file is written from the grid: 10 ft stays "10", where the field's 3 m would have given
    // about 32.8.
    EXPECT_EQ(lines[4], "10") << "not 32.8";
    EXPECT_EQ(lines[33], "96");
    EXPECT_EQ(lines[39], "False") << "the units option in force";

    // After a Calculate in metres the grid holds metres and the file feet.
    w->cmdCalculate_Click();
    w->mnuSave_Click();
    lines = siteFileLines(m->strSiteFile);
    // Now the grid holds 3 m, which is 9.84 ft, written as "9.8".
    EXPECT_EQ(lines[4], "9.8");
    EXPECT_EQ(lines[33], "96");
}

// Every length the window takes is saved in a file its Open takes again,
// however small. A subnormal single's text may come back as a neighbouring
// text of the same single (1.0000001E-38 shows as 1E-38, saved as
// 9.999999E-39), and from then on saves and opens as it stands.
TEST_F(MainWindowTest, TinyLengthsAreSavedInAFileThatOpens)
{
    // "0." and `zeros` zeros before the digits.
    auto tiny = [](int zeros, const char* digits) {
        // tiny(38, "9999999") is 9.999999E-39 written out in full; tiny(37, "1") is 1E-38.
        return QStringLiteral("0.") + QString(zeros, u'0') + QString::fromLatin1(digits);
    };
    const QString nearOneE38 = tiny(38, "9999999"); // the single nearest 1E-38
    load();
    const QString path = folder.file("SaveSiteInfo/tiny.txt");
    // An ASSERT inside the lambda returns only from the lambda; the test itself goes on.
    auto reopen = [&] {
        ui.messages.clear();
        ui.fileAnswers.push_back(path);
        w->mnuOpen_Click();
        ASSERT_TRUE(messages().empty()) << messages()[0].toStdString();
        EXPECT_EQ(m->strSiteFile, path);
        EXPECT_TRUE(m->blnSaved);
    };

    // Entered in a length field and in the tank diameter, calculated, saved.
    field("txtHoseLen")->setText("1e-38");
    // The lost-focus handler rewrites the typed text into its own form, turning "1e-38" into
    // "1E-38".
    w->txtHoseLen_LostFocus();
    field("txtTankDiameter")->setText("1e-38");
    w->txtTankDiameter_LostFocus();
    ASSERT_EQ(field("txtHoseLen")->text(), "1E-38");
    ASSERT_EQ(field("txtTankDiameter")->text(), "1E-38");
    w->cmdCalculate_Click();
    ui.fileAnswers.push_back(path);
    w->mnuSaveas_Click();
    ASSERT_TRUE(messages().empty()) << messages()[0].toStdString();
    QStringList lines = siteFileLines(path);
    // The file holds the value as a plain decimal, without an exponent.
    EXPECT_EQ(lines.value(4), nearOneE38);
    EXPECT_EQ(lines.value(33), nearOneE38);
    reopen();
    EXPECT_EQ(field("txtHoseLen")->text(), nearOneE38);
    EXPECT_EQ(field("txtTankDiameter")->text(), nearOneE38);
    const QByteArray saved = fileBytes(path);
    // A second save of the reopened site writes the same bytes, so the value no longer drifts.
    w->mnuSave_Click();
    EXPECT_EQ(fileBytes(path), saved);

    // A file holding 1.0000001E-38: shown as 1E-38, saved as the single
    // nearest that, which opens again.
    lines[4] = QStringLiteral("1.0000001E-38");
    writeBytes(path, crlfLines(lines));
    reopen();
    // The field shows 1E-38 in full decimal form.
    EXPECT_EQ(field("txtHoseLen")->text(), tiny(37, "1"));
    w->mnuSave_Click();
    EXPECT_EQ(siteFileLines(path).value(4), nearOneE38);
    reopen();
    EXPECT_EQ(field("txtHoseLen")->text(), nearOneE38);
}

TEST_F(MainWindowTest, LengthCellWithoutANumberWritesNothing)
{
    load();
    // Saves under the name the window already has after loading, giving a good file to compare
    // with.
    w->mnuSave_Click();
    const QString path = m->strSiteFile;
    const QByteArray before = fileBytes(path);
    ASSERT_FALSE(before.isEmpty());
    w->cmdCalculate_Click();
    // Row 10 of the length column now holds text that cannot be read as a number.
    grid("flxCurrent").setTextMatrix(10, 1, "ten");

    w->mnuSave_Click();
    // The file keeps its earlier bytes, and the site stays unsaved.
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_FALSE(m->blnSaved);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].contains(path)) << messages()[0].toStdString();
    EXPECT_TRUE(messages()[0].contains("\"ten\"")) << messages()[0].toStdString();

    // Save As onto the file answered Yes: the same, and the name stays.
    const QString other = folder.file("SaveSiteInfo/other.txt");
    folder.write("SaveSiteInfo/other.txt", "old\r\n");
    ui.answers = {platform::MsgResult::Yes};
    ui.fileAnswers.push_back(other);
    w->mnuSaveas_Click();
    EXPECT_EQ(fileBytes(other), "old\r\n");
    EXPECT_EQ(m->strSiteFile, path);
    EXPECT_FALSE(m->blnSaved);
    // Messages are not cleared, so the three include the first Save's error; the last one names
    // the new target.
    ASSERT_EQ(messages().size(), 3u);
    EXPECT_TRUE(messages()[2].contains(other)) << messages()[2].toStdString();
}

TEST_F(MainWindowTest, WriteThatFailsHalfwayKeepsTheOldFile)
{
    load();
    w->mnuSave_Click();
    const QString path = m->strSiteFile;
    const QByteArray before = fileBytes(path);
    // The file is over 200 bytes, so a 100-byte limit stops the write partway.
    ASSERT_GT(before.size(), 200);
    // A different pump changes the data, so a complete write would differ from the bytes before.
    w->ctl.cmbPumps->list().setListIndex(3);
    w->cmdCalculate_Click();
    {
        // The limit lasts only until the end of this block.
        const FileSizeLimit limit(100); // as on a full disk, for any user
        w->mnuSave_Click();
    }
    EXPECT_EQ(fileBytes(path), before);
    EXPECT_FALSE(m->blnSaved);
    ASSERT_EQ(messages().size(), 1u);
    // The failure message names the file and goes on with the cause.
    EXPECT_TRUE(messages()[0].startsWith("The site file " + path + " was not saved: ")) << messages()[0].toStdString();
    EXPECT_EQ(ui.messages[0].caption, "Tandril Software");

    // With room again the same Save goes through.
    w->mnuSave_Click();
    EXPECT_TRUE(m->blnSaved);
    EXPECT_EQ(siteFileLines(path).value(27), "STP 2 HP 60Hz");
}

TEST_F(MainWindowTest, OpenedUnitsAreTheUnitsInForce)
{
    load();
    applySettings(0, true, false);
    field("txtHoseLen")->setText("3.5");
    w->cmdCalculate_Click();
    const QString path = folder.file("SaveSiteInfo/metric.txt");
    ui.fileAnswers.push_back(path);
    w->mnuSaveas_Click();
    // Switching to US units converts the field: 3.5 m is about 11.48 ft, shown as 11.5.
    applySettings(0, true, true);
    ASSERT_EQ(field("txtHoseLen")->text(), "11.5");
    // A value typed after the switch, which Open must replace.
    field("txtHoseLen")->setText("20");

    // The window is shown and made active so that focus can be checked after Open.
    showActive(*w);
    ui.fileAnswers.push_back(path);
    w->mnuOpen_Click();
    ASSERT_TRUE(messages().empty());
    // Open puts back the file's metres and its metric units, not the US units set before.
    EXPECT_EQ(field("txtHoseLen")->text(), "3.5");
    EXPECT_EQ(QApplication::focusWidget(), field("txtNoOfNozzle"));
    // The metric axis title shows that the chart follows the opened units.
    EXPECT_EQ(w->MSChart1().axisTitle(1), "LPM per Nozzle");
    // The next units switch converts the fields once, from the file's units.
    applySettings(0, true, true);
    // Converted once, from metres: 3.5 m again gives 11.5, not a second conversion.
    EXPECT_EQ(field("txtHoseLen")->text(), "11.5");
    EXPECT_EQ(control<QLabel>("lblHoseLength")->text(), "Hose length(ft)");
    // Saved without a Calculate: the grid still holds the metres of the Open.
    w->mnuSave_Click();
    QStringList lines = siteFileLines(path);
    EXPECT_EQ(lines.value(4), "11.5");
    EXPECT_EQ(lines.value(39), "True");
}
