// The Current and BaseLine summary grids: 36 rows of the inputs as they stood
// at the last Calculate (Current) or Make Baseline (BaseLine).
#include "frmMain.h"

#include "catalogue/ComponentLists.h"
#include "catalogue/MainWindowLinks.h"
#include "catalogue/Module1.h"
#include "catalogue/UnitsInForce.h"
#include "catalogue/clsConfigureData.h"
#include "platform/ui/FlexGrid.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <optional>

using platform::FlexGrid;

namespace {
constexpr int kGrey = 0xCCCCCC;

void shade(FlexGrid& g, int firstRow, int lastRow, int colour)
{
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = 0; c <= 2; ++c) {
            g.setRow(r);
            g.setCol(c);
            g.setCellForeColor(colour);
        }
    }
}
} // namespace

void frmMain::FillCurrentGrid()
{
    fillGrid(*ctl.flxCurrent, false);
    // The lengths are the fields' texts, in the units the fields show.
    m_currentGridMetric = m.blnMetricUnitsShown;
}

void frmMain::FillBaseLineGrid() { fillGrid(*ctl.flxBaseLine, true); }

void frmMain::fillGrid(FlexGrid& g, bool baseline)
{
    const bool us = catalogue::settingsSayUS(m);
    const bool gas = m.objConfigureData && m.objConfigureData->Data();
    g.setTextMatrix(0, 0, QStringLiteral("Equipment Type"));
    g.setTextMatrix(0, 1, QStringLiteral("           Unit Selected "));
    g.setTextMatrix(0, 2, QStringLiteral("No."));

    // Rows 1 to 35, one a field: its label, its value in its own column and
    // "1" or a blank in the other. A set of option buttons none of which is
    // set, and a component list none of whose buttons is, leave the cell as
    // it was.
    using catalogue::LineForm;
    for (const catalogue::InputField& f : catalogue::inputFields()) {
        if (f.form == LineForm::Units)
            continue;
        g.setTextMatrix(f.row, 0, f.gridLabel(us, baseline));
        std::optional<QString> value;
        switch (f.form) {
        case LineForm::Selection: value = siteList(f.control).text(); break;
        case LineForm::Valves: value = catalogue::valvesText(chkBall() == 1, chkSwing() == 1); break;
        case LineForm::Mode:
            // The grey rows are the ones the piping mode does not use.
            if (ctl.optBasic->isChecked()) {
                value = f.cells.text(true);
                shade(g, 9, 21, kGrey);
                shade(g, 23, 24, 0);
            }
            if (ctl.optAdvance->isChecked()) {
                value = f.cells.text(false);
                shade(g, 9, 21, 0);
                shade(g, 23, 24, kGrey);
            }
            break;
        case LineForm::Frequency:
            if (ctl.opt50Hz->isChecked() || ctl.opt60Hz->isChecked())
                value = f.cells.text(ctl.opt50Hz->isChecked());
            break;
        case LineForm::Fuel:
            // The fuel is the settings object's; the BaseLine grid writes gas
            // with a trailing blank.
            value = f.cells.text(gas);
            if (gas && baseline)
                *value += QLatin1Char(' ');
            break;
        case LineForm::List:
            if (const std::optional<uint8_t> list = catalogue::chosenComponentList(m_settings))
                value = catalogue::componentListName(*list);
            break;
        default: value = textField(f.control)->text(); break;
        }
        if (value)
            g.setTextMatrix(f.row, f.col, *value);
        g.setTextMatrix(f.row, f.otherCol(), f.countedOne ? QStringLiteral("1") : QStringLiteral(" "));
    }
}

void frmMain::tabCurrentBaseline_Click()
{
    const bool current = ctl.tabCurrentBaseline->currentIndex() == 0;
    FlexGrid& t = current ? *ctl.flxCurrent : *ctl.flxBaseLine;
    FlexGrid& o = current ? *ctl.flxBaseLine : *ctl.flxCurrent;
    t.setTopRow(o.Row());
    t.setRow(o.Row());
    t.setCol(o.Col());
    t.setFocus(Qt::OtherFocusReason);
}

static void cellToolTip(FlexGrid& g)
{
    g.setToolTip(QString());
    const QString text = g.TextMatrix(g.Row(), g.Col());
    if (text != QLatin1String(" "))
        g.setToolTip(text);
}

void frmMain::flxCurrent_EnterCell() { cellToolTip(*ctl.flxCurrent); }
void frmMain::flxBaseLine_EnterCell() { cellToolTip(*ctl.flxBaseLine); }
