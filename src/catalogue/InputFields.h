#pragma once
// The main window's input fields, one row each: the control that holds the
// field (an id and its objectName), the site-file line and summary-grid row
// it is saved in, the captions each place shows for it in US and in metric
// units, the texts of an option's cell, the factor that converts its value
// between the two units, and the largest value the field's check and a site
// file take, and the field's place in the checks a menu title runs. The
// settings conversion, the summary grids, the site-file reader and writer and
// the field checks all read it; nothing here touches a widget.

#include <QString>
#include <array>
#include <optional>
#include <span>

namespace catalogue {

// The fields in the order of their site-file lines.
// clang-format off: the fields in line order, packed
enum class FieldId {
    cmbDispenser, cmbBreakAway, cmbHoseSize, txtHoseLen, cmbNozzle, cmbDispOthers, txtNoOfNozzle,
    cmbPiping, cmbBranch, txtBranchLength, txtBranchFitting0, txtBranchFitting1, txtBranchFitting2,
    txtBranchFitting3, cmbTrunk, txtTrunkLength, txtTrunkFitting0, txtTrunkFitting1,
    txtTrunkFitting2, txtTrunkFitting3, chkValves, optPipingMode, cmbPipeSize, txtPipeLen,
    cmbPumps, cmbQuantity, optFrequency, cmbLeak, cmbPumpOthers, txtTankDiameter, txtBuryDepth,
    txtRise, cmbNoOfBranches, optFuel, optUnits, optComponentList,
    Count, // the number of fields, no field
};
// clang-format on
inline constexpr int kInputFieldCount = int(FieldId::Count);

// How a field's site-file line reads and writes its grid cell.
enum class LineForm {
    Selection, // the cell's text; the list entry of that text is selected
    Count,     // the nozzle count: the cell's text
    Fitting,   // a fitting count: the cell's text
    Length,    // a length in feet: a number, converted from metres when the grid holds metric
    Inches,    // the tank diameter: the same with inches and centimetres
    Valves,    // "BallValve and SwingCheck", "SwingCheck", "BallValve" or "None"
    Mode,      // "True" for "Basic"
    Frequency, // "True" for "50Hz Pump "
    Fuel,      // "True" for "Gas"
    Units,     // "True" for US units (from the units option, not the grid)
    List,      // "A", "I" or "C" for the component list's name
};

// A caption in US and in metric units, each place's exact text; null where
// the place shows none for the field.
struct CaptionPair {
    const char* us = nullptr;
    const char* metric = nullptr;

    QString text(bool usUnits) const { return QString::fromLatin1(usUnits ? us : metric); }
};

// The grid cell's texts of an option field that is set or not: "Basic" or
// "Advance", "50Hz Pump " or "60Hz Pump ", "Gas" or "Diesel"; null for the
// other fields.
struct OptionCells {
    const char* set = nullptr;
    const char* unset = nullptr;

    QString text(bool isSet) const { return QString::fromLatin1(isSet ? set : unset); }
};

// The largest value a measure's field takes, in US and in metric units.
struct EntryLimits {
    double us = 0;
    double metric = 0;

    double inUnits(bool usUnits) const { return usUnits ? us : metric; }
};

struct InputField {
    FieldId control;
    const char* objectName; // the control's objectName; null for a pair or group of buttons
    const char* labelName;  // the objectName of a measure's caption label; null for the other fields
    int line;               // the site-file line, 1 to 40
    int row, col;           // its cell in the Current grid (the units line has none: 0, 0)
    LineForm form;
    // A measure's metric units per US unit (kFeetToMetres or
    // kInchesToCentimetres); 0 for a field that is no measure.
    double factor;
    CaptionPair window; // the caption beside a measure after a units switch or a site-file read
    // The summary grids' row label in column 0 (a field that is no measure has
    // the same text in both units; the units option has no row), and the
    // BaseLine grid's where it is not the Current grid's.
    CaptionPair grid;
    CaptionPair baselineGrid;
    bool countedOne;      // the row's other column holds "1", one of the component; else a blank
    OptionCells cells;    // an option field's cell texts
    CaptionPair siteRead; // the row label a site-file read writes into both grids
    // The largest value the field's check takes: every measure has one, a
    // fitting count may; none for the other fields.
    std::optional<EntryLimits> limits;
    double fileLimit; // the largest value a site file may hold (feet or inches)
    // The field's place in the checks a menu title runs, 1 first; 0 for a
    // field that run leaves out.
    int menuCheck;

    constexpr bool isMeasure() const { return factor != 0; }
    // A text box checked when the user leaves it: a measure, a fitting count
    // or the nozzle count.
    constexpr bool isChecked() const { return isMeasure() || form == LineForm::Fitting || form == LineForm::Count; }
    // The summary grid's row label in the units given.
    QString gridLabel(bool usUnits, bool baseline) const;
    // The column of the row that is not the field's own: 1 or 2.
    constexpr int otherCol() const { return col == 1 ? 2 : 1; }
};

// The fields in line order: inputFields()[i].control is FieldId(i).
const std::array<InputField, kInputFieldCount>& inputFields();
const InputField& inputField(FieldId id);
// The fields a menu title checks, in the order it checks them (each field's
// menuCheck): the nozzle count first, then the measures.
std::span<const FieldId> menuCheckOrder();

// The cell text of the valve check boxes: "BallValve and SwingCheck",
// "SwingCheck", "BallValve" or "None".
QString valvesText(bool ball, bool swing);

// What the check of a field makes of its text.
struct EntryCheck {
    std::optional<QString> text; // the text the check leaves in the field; nothing when it refuses
    QString refusal;             // the message of a refusal
};

// The check of a measure's or a fitting count's text by the field's row: an
// empty text leaves "0", any other its leading number written short
// (platform::doubleToText); a number above the row's limit in the units
// given is refused with "Maximum Value can be entered is <limit>". Any other
// field's text is left as it is (the nozzle count has rules of its own).
EntryCheck checkEntry(const InputField& field, const QString& text, bool usUnits);

} // namespace catalogue
