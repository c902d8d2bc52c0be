// The numeric entry fields: their checks on leaving, the nozzle count, and
// the quiet validation that a menu title runs.
#include "frmMain.h"

#include "catalogue/Module1.h"
#include "catalogue/SharedServices.h"
#include "catalogue/UnitsInForce.h"
#include "platform/NumText.h"
#include "platform/ui/NumericField.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>

void frmMain::refuse(QLineEdit* field, const QString& message)
{
    catalogue::ShowText(message);
    // Bring the field's page to the front so that the focus can return to it.
    // Hiding the page in front moves the focus off a field there: that field
    // was not left by the user and is not checked for it.
    m_returningFocus = true;
    for (int page = 0; page < ctl.tabMain->count(); ++page)
        if (ctl.tabMain->widget(page)->isAncestorOf(field))
            ctl.tabMain->setCurrentIndex(page);
    if (!field->isVisibleTo(this) || !field->isEnabled()) {
        // A field in a hidden piping panel cannot take the focus: the message
        // is all, and commands are not held up by a value the user cannot see.
        // The typing is undone, back to the value the program last wrote (a
        // check's, the initialisation's or a site file's), so that no refused
        // value stays behind for the summary grid and the site file.
        while (field->isUndoAvailable())
            field->undo();
        m_returningFocus = false;
        markRefused(field, false);
        return;
    }
    markRefused(field, true);
    field->setFocus(Qt::OtherFocusReason);
    m_returningFocus = false;
}

catalogue::EntryCheck frmMain::entryCheck(const QLineEdit* field) const
{
    if (const catalogue::InputField* f = inputFieldOf(field))
        return catalogue::checkEntry(*f, field->text(), catalogue::settingsSayUS(m));
    return {field->text(), {}};
}

bool frmMain::checkEntryField(QLineEdit* field, const catalogue::InputField& row)
{
    const catalogue::EntryCheck checked = catalogue::checkEntry(row, field->text(), catalogue::settingsSayUS(m));
    if (checked.text) {
        platform::writeField(field, *checked.text);
        markRefused(field, false);
    } else {
        refuse(field, checked.refusal);
    }
    // The menu titles' run answers with the last measure's verdict; a
    // fitting count leaves it as it is.
    if (row.isMeasure())
        mblnValid = checked.text.has_value();
    return checked.text.has_value();
}

void frmMain::checkEntryField(QLineEdit* field) { checkEntryField(field, *inputFieldOf(field)); }

void frmMain::runCheck(const catalogue::InputField& row, QLineEdit* field)
{
    if (row.form == catalogue::LineForm::Count)
        txtNoOfNozzle_LostFocus();
    else
        checkEntryField(field, row);
}

void frmMain::txtHoseLen_LostFocus() { checkEntryField(ctl.txtHoseLen); }
void frmMain::txtPipeLen_LostFocus() { checkEntryField(ctl.txtPipeLen); }
void frmMain::txtBranchLength_LostFocus() { checkEntryField(ctl.txtBranchLength); }
void frmMain::txtTrunkLength_LostFocus() { checkEntryField(ctl.txtTrunkLength); }
void frmMain::txtTankDiameter_LostFocus() { checkEntryField(ctl.txtTankDiameter); }
void frmMain::txtBuryDepth_LostFocus() { checkEntryField(ctl.txtBuryDepth); }
void frmMain::txtRise_LostFocus() { checkEntryField(ctl.txtRise); }

void frmMain::txtBranchFitting_LostFocus(int index)
{
    if (index >= 0 && index < kFittingKinds)
        checkEntryField(ctl.txtBranchFitting[index]);
}

void frmMain::txtTrunkFitting_LostFocus(int index)
{
    if (index >= 0 && index < kFittingKinds)
        checkEntryField(ctl.txtTrunkFitting[index]);
}

void frmMain::txtNoOfNozzle_LostFocus()
{
    QLineEdit* field = ctl.txtNoOfNozzle;
    const QString text = field->text();
    const double value = platform::leadingNumber(text);
    const double maximum = platform::leadingNumber(ctl.txtMaxNozz->text());
    if (mblnMenuCheck) {
        // Quiet: correct a bad count, store nothing.
        mblnMenuCheck = false;
        if (text.isEmpty() || value == 0 || maximum < value)
            platform::writeField(field, QStringLiteral("1"));
        return;
    }
    if (text.isEmpty()) {
        refuse(field, QStringLiteral("Field cannot be empty"));
        return;
    }
    // Text that is no number at all counts as zero.
    if (value == 0) {
        refuse(field, QStringLiteral("Number of nozzles can not be zero please enter other number"));
        return;
    }
    if (maximum < value) {
        refuse(field, QStringLiteral("Value should be less than or equal to ") + ctl.txtMaxNozz->text());
        return;
    }
    platform::writeField(field, platform::doubleToText(value));
    const int16_t count = platform::toInt16(value).value_or(0);
    // The results stay while the count and the rows they are sized for
    // stay: only a change sizes them anew, which clears them until the next
    // Calculate and Make Baseline.
    const int16_t rows = int16_t(count + (count % 2 == 0 ? 2 : 1));
    if (count != m.intNozzlesEntered || rows != m.intPlotNozzles || m.sngCurrentGPM.size() != size_t(rows) + 1) {
        m.intNozzlesEntered = count;
        m_mintPlottedNozzles = m.intPlotNozzles;
        m.intPlotNozzles = rows;
        m.SizeResults();
    }
    mblnMenuCheck = false;
    markRefused(field, false);
}

bool frmMain::ValidateAll()
{
    // Every check runs, a refusal does not stop the others: the focus ends in
    // the last field refused.
    for (catalogue::FieldId id : catalogue::menuCheckOrder())
        runCheck(catalogue::inputField(id), textField(id));
    return mblnValid;
}

void frmMain::mnuFile_Click()
{
    mblnMenuCheck = true;
    if (ValidateAll())
        mblnMenuCheck = false;
}

void frmMain::mnuOptions_Click() { mnuFile_Click(); }
void frmMain::mnuHelp_Click() { mnuFile_Click(); }

void frmMain::markRefused(QLineEdit* field, bool refused)
{
    auto it = std::find(m_refusedFields.begin(), m_refusedFields.end(), field);
    if (refused && it == m_refusedFields.end())
        m_refusedFields.push_back(field);
    else if (!refused && it != m_refusedFields.end())
        m_refusedFields.erase(it);
}

bool frmMain::checkField(QLineEdit* field)
{
    if (const catalogue::InputField* f = inputFieldOf(field); f && f->isChecked())
        runCheck(*f, field);
    return std::find(m_refusedFields.begin(), m_refusedFields.end(), field) == m_refusedFields.end();
}

bool frmMain::checkPendingFields()
{
    if (m_programEnded)
        return false;
    std::vector<QLineEdit*> pending;
    pending.swap(m_pendingFields);
    bool accepted = true;
    for (QLineEdit* field : pending)
        accepted = checkField(field) && accepted;
    return accepted;
}

bool frmMain::runPendingFieldChecks()
{
    if (m_programEnded)
        return false;
    if (!checkPendingFields())
        return false;
    // A value refused before and not corrected since holds the command up again.
    if (!m_refusedFields.empty() && !checkField(m_refusedFields.front()))
        return false;
    // A field typed into and not yet left.
    auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (focused && focused != ctl.txtMaxNozz && focused->window() == this && focused->isModified()
        && !checkField(focused))
        return false;
    // The calculation reads the nozzle count from its field: it must be the
    // count the results are sized for.
    if (platform::leadingNumber(ctl.txtNoOfNozzle->text()) != m.intNozzlesEntered && !checkField(ctl.txtNoOfNozzle))
        return false;
    // The summary grid and the site file take the fields as they stand: each
    // must hold what its check leaves, also where no check is waiting (a
    // re-initialisation drops the waiting ones).
    std::vector<QLineEdit*> fields;
    for (catalogue::FieldId id : kLengthFields)
        fields.push_back(textField(id));
    fields.insert(fields.end(), ctl.txtBranchFitting.begin(), ctl.txtBranchFitting.end());
    fields.insert(fields.end(), ctl.txtTrunkFitting.begin(), ctl.txtTrunkFitting.end());
    for (QLineEdit* field : fields)
        if (checkedText(field) != field->text() && (!checkField(field) || checkedText(field) != field->text()))
            return false;
    return true;
}
