/*
 * Shows an EditorModel as a dialog. It holds a list of names with Add, Edit and Delete, an entry
 * panel shaped by the kind, a two-column point grid, a help frame and Save, Clear, Ok and Cancel.
 * build creates and names the controls, and wire connects them to model calls. showModel copies
 * the model's view onto every control, with m_showing set so the signals this raises are ignored.
 * Leaving the name box, the length box or the grid only marks a check as waiting; option clicks,
 * Save and Ok run the waiting checks first and stop on a refusal. Closing passes through closeWith
 * with the model's answer.
 */
#include "frmEditor.h"

#include "catalogue/Module1.h"
#include "catalogue/SharedServices.h"
#include "platform/Keys.h"
#include "platform/ui/AddedTextValidator.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/Named.h"
#include "platform/ui/TypingLimit.h"
#include "platform/ui/WidgetEvents.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <utility>

using platform::named;

namespace {

QString name(const editors::EditorKind& kind, const char* prefix, const char* suffix = "")
{
    // A pass-through to controlName that keeps the calls in build short.
    return controlName(kind, prefix, suffix);
}

} // namespace

namespace editors {

// --- the grid ---

PointGridView::PointGridView(frmEditor& window, QWidget* parent) : QTableWidget(parent), m_window(window)
{
    // There are two columns, flow and head, under the headings that build places above the grid.
    setColumnCount(2);
    // Cells are never edited in place. Keys go to the model through keyPressEvent, and the text
    // comes back through showGrid.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the next control, as from every other box; the arrow
    // keys move between cells.
    setTabKeyNavigation(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void PointGridView::keyPressEvent(QKeyEvent* event)
{
    EditorModel& model = m_window.model();
    int code = -1;
    switch (event->key()) {
    case Qt::Key_Delete:
        // Delete reaches the model as a key-down rather than a character, and the table never sees
        // it.
        model.grid_KeyDown(platform::kKeyDelete);
        m_window.showGrid();
        return;
    case Qt::Key_Backspace:
        // Backspace and Ctrl+Backspace reach the model as different codes.
        code = event->modifiers() & Qt::ControlModifier ? platform::kAsciiCtrlBackspace : platform::kAsciiBackspace;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: code = platform::kAsciiEnter; break;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape: // the window's: it asks before closing
        // Navigation keys keep their table behaviour. Moving to another cell fires
        // currentCellChanged, which runs the leave-cell check in frmEditor::cellChanged.
        QTableWidget::keyPressEvent(event);
        return;
    // Every other key becomes a character code. A key with none gives a negative code and falls
    // back to the table below.
    default: code = platform::keyAscii(*event); break;
    }
    if (code < 0) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    // The model edits the current cell, and showGrid then redraws the grid from the model.
    model.grid_KeyPress(code);
    m_window.showGrid();
}

void PointGridView::mousePressEvent(QMouseEvent* event)
{
    // The refusal count taken before the base handler shows whether the cell change caused by this
    // click was refused.
    const int refusals = m_window.cellRefusals();
    QTableWidget::mousePressEvent(event);
    // rowAt gives -1 for a click below the last row, and such a click is ignored.
    const int row = rowAt(event->position().toPoint().y());
    // A click the leaving check turned back leaves the refused cell as the
    // user typed it: no "0" for an empty one, no spare row.
    if (row >= 0 && isEnabled() && m_window.cellRefusals() == refusals) {
        m_window.model().grid_Click(row);
        m_window.showGrid();
    }
}

} // namespace editors

// --- the window ---

frmEditor::frmEditor(editors::EditorModel& model, Module1& module, QWidget* parent)
    : QDialog(parent), m_model(model), m(module), m_events(new platform::WidgetEvents(this))
{
    // The kind supplies the window's object name and caption.
    const editors::EditorKind& k = m_model.kind();
    setObjectName(QLatin1String(k.window));
    setWindowTitle(QLatin1String(k.caption));
    build();
    wire();
    // The model asks the window to redraw through viewChanged; the destructor unhooks it.
    m_model.viewChanged = [this] { showModel(); };
}

// The model outlives its window.
frmEditor::~frmEditor() { m_model.viewChanged = nullptr; }

void frmEditor::build()
{
    const editors::EditorKind& k = m_model.kind();
    // Only a hose kind gets the length box and the Standard and Customized options, and its name
    // box then holds the size.
    const bool hose = k.panel == editors::Panel::Hose;
    auto* top = new QGridLayout(this);

    names = named<QListWidget>(name(k, "lst", "Names"));
    names->setMinimumWidth(220);
    cmdAdd = named<QPushButton>(name(k, "cmd", "Add"), QStringLiteral("Add"));
    cmdEdit = named<QPushButton>(name(k, "cmd", "Edit"), QStringLiteral("Edit"));
    cmdDelete = named<QPushButton>(name(k, "cmd", "Delete"), QStringLiteral("Delete"));
    auto* left = new QVBoxLayout;
    left->addWidget(names, 1);
    auto* listButtons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete})
        listButtons->addWidget(b);
    left->addLayout(listButtons);
    top->addLayout(left, 0, 0, 3, 1);

    // The entry: its name (a hose's size and length) and its options.
    auto* entry = new QGridLayout;
    nameLabel = named<QLabel>(QLatin1String(k.nameLabel), QLatin1String(k.nameCaption));
    nameBox = named<QLineEdit>(hose ? QStringLiteral("txtHoseSize") : name(k, "txt", "Name"));
    // A hose size allows up to 7 characters; any other name allows 30.
    platform::setTypingLimit(nameBox, hose ? 7 : 30);
    nameBox->setMinimumWidth(200);
    custom = named<QCheckBox>(name(k, "chk", "Custom"), QStringLiteral("Custom"));
    // Custom is for display only: showModel sets it from the model.
    custom->setEnabled(false);
    entry->addWidget(nameLabel, 0, 0);
    entry->addWidget(nameBox, 0, 1);
    entry->addWidget(custom, 0, 2);
    // Row 1 holds the hose length when there is one, and the options take the row after it.
    int row = 1;
    if (hose) {
        lengthLabel = named<QLabel>(QStringLiteral("lblHoseLength"), QStringLiteral("Hose Length(ft)"));
        lengthBox = named<QLineEdit>(QStringLiteral("txtHoseLength"));
        platform::setTypingLimit(lengthBox, 5);
        standard = named<QRadioButton>(QStringLiteral("optHoseStandard"), QStringLiteral("Standard"));
        customized = named<QRadioButton>(QStringLiteral("optHoseCustomized"), QStringLiteral("Customized"));
        auto* lengths = new QHBoxLayout;
        lengths->addWidget(standard);
        lengths->addWidget(customized);
        entry->addWidget(lengthLabel, row, 0);
        entry->addWidget(lengthBox, row, 1);
        entry->addLayout(lengths, row, 2);
        ++row;
    }
    // Frequency kinds get 50 Hz and 60 Hz options, and every other kind gets the fuel and head
    // frames. Only one set is built, and showModel tells them apart by whether fuel or fifty is
    // set.
    if (k.panel == editors::Panel::Frequency) {
        fifty = named<QRadioButton>(QStringLiteral("optPump50"), QStringLiteral("50Hz Pump"));
        sixty = named<QRadioButton>(QStringLiteral("optPump60"), QStringLiteral("60Hz Pump"));
        auto* frequency = new QHBoxLayout;
        frequency->addWidget(fifty);
        frequency->addWidget(sixty);
        frequency->addStretch();
        entry->addLayout(frequency, row, 0, 1, 3);
    } else {
        // A frame of two options, each named by the tag and its caption.
        auto pair = [&](const char* frame, const char* first, const char* second, QRadioButton*& a, QRadioButton*& b) {
            auto* box = named<QGroupBox>(name(k, "fra", frame), QLatin1String(frame));
            a = named<QRadioButton>(name(k, "opt", first), QLatin1String(first));
            b = named<QRadioButton>(name(k, "opt", second), QLatin1String(second));
            auto* row = new QHBoxLayout(box);
            row->addWidget(a);
            row->addWidget(b);
            return box;
        };
        fuel = pair("Fuel", "Gas", "Diesel", gas, diesel);
        head = pair("Head", "Feet", "PSI", feet, psi);
        auto* frames = new QHBoxLayout;
        frames->addWidget(fuel);
        frames->addWidget(head);
        entry->addLayout(frames, row, 0, 1, 3);
    }
    top->addLayout(entry, 0, 1);

    // The curve: headings over the two columns.
    auto* curve = new QGridLayout;
    flowHeading = named<QLabel>(name(k, "lbl", "GPM"), QStringLiteral("GPM"));
    headHeading = named<QLabel>(name(k, "lbl", "TDH"), QLatin1String(k.usHeadHeading));
    // The grid holds a reference back to this window so it can reach the model, read the refusal
    // count and redraw.
    grid = new editors::PointGridView(*this, this);
    grid->setObjectName(name(k, "flx"));
    curve->addWidget(flowHeading, 0, 0, Qt::AlignHCenter);
    curve->addWidget(headHeading, 0, 1, Qt::AlignHCenter);
    curve->addWidget(grid, 1, 0, 1, 2);
    top->addLayout(curve, 1, 1);

    auto* helpFrame = named<QGroupBox>(name(k, "fra", "Help"), QStringLiteral("Help"));
    help = named<QLabel>(name(k, "lbl", "Help"), QStringLiteral("Any help regarding this item shall be provided here"));
    help->setWordWrap(true);
    help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    (new QVBoxLayout(helpFrame))->addWidget(help);
    top->addWidget(helpFrame, 0, 2, 2, 1);

    cmdSave = named<QPushButton>(name(k, "cmd", "Save"), QStringLiteral("Save"));
    cmdClear = named<QPushButton>(name(k, "cmd", "Clear"), QStringLiteral("Clear"));
    cmdOk = named<QPushButton>(name(k, "cmd", "Ok"), QStringLiteral("Ok"));
    cmdCancel = named<QPushButton>(name(k, "cmd", "Cancel"), QStringLiteral("Cancel"));
    auto* commands = new QHBoxLayout;
    commands->addStretch();
    for (QPushButton* b : {cmdSave, cmdClear, cmdOk, cmdCancel})
        commands->addWidget(b);
    top->addLayout(commands, 2, 1, 1, 2);
    top->setColumnStretch(1, 1);
    top->setRowStretch(1, 1);
    helpFrame->setMinimumWidth(200);
    resize(860, 520);
    // No button becomes the default when focused, so Enter in a box does not press a button.
    for (QPushButton* b : {cmdAdd, cmdEdit, cmdDelete, cmdSave, cmdClear, cmdOk, cmdCancel})
        b->setAutoDefault(false);
}

void frmEditor::wire()
{
    const editors::EditorKind& k = m_model.kind();
    const bool hose = k.panel == editors::Panel::Hose;
    // Only user selections reach the model; row changes made by showModel are ignored.
    connect(names, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_showing)
            m_model.view.selected = row;
    });

    // Typing and pasting pass the same rules; a name the program writes
    // shows whole.
    new platform::AddedTextValidator(nameBox, hose ? platform::eachCharacterAsTyped(editors::sizeKeyPasses)
                                                   : platform::eachCharacterAsTyped([](int code, const QString&) {
                                                         return editors::nameKeyPasses(code);
                                                     }));
    // Each edit goes straight to the model; the check waits until the field is left.
    connect(nameBox, &QLineEdit::textEdited, this, [this](const QString& text) { m_model.setName(text); });
    // The check is only marked and then run on the next event-loop turn. This lets an option, Save
    // or Ok clicked on the way out run the checks itself first. While returnTo moves the focus,
    // nothing is queued.
    auto queueCheck = [this](bool& waiting) {
        if (m_returning)
            return;
        waiting = true;
        QTimer::singleShot(0, this, [this] { runWaitingChecks(); });
    };
    m_events->onLostFocus(nameBox, [this, queueCheck](Qt::FocusReason) { queueCheck(m_nameWaiting); });
    if (hose) {
        new platform::AddedTextValidator(lengthBox, platform::eachCharacterAsTyped(editors::lengthKeyPasses));
        connect(lengthBox, &QLineEdit::textEdited, this, [this](const QString& text) { m_model.setLength(text); });
        m_events->onLostFocus(lengthBox, [this, queueCheck](Qt::FocusReason) { queueCheck(m_lengthWaiting); });
        // As for the fuel and head options, the check of the box just left
        // runs before the option, even on a quick click. The handler is a
        // function, not a pointer to member: gcc 12's vptr check of
        // (m_model.*handler)() in a lambda reads a register it never loaded.
        auto lengthOption = [this](QRadioButton* b, std::function<void()> handler) {
            connect(b, &QRadioButton::toggled, this, [this, handler](bool on) {
                if (!on || m_showing)
                    return;
                // The option's handler runs only when the waiting checks pass; the view is redrawn
                // either way.
                if (runWaitingChecks())
                    handler();
                showModel();
            });
        };
        lengthOption(standard, [this] { m_model.optStandard_Click(); });
        lengthOption(customized, [this] { m_model.optCustomized_Click(); });
    }
    m_events->onLostFocus(grid, [this, queueCheck](Qt::FocusReason) { queueCheck(m_cellWaiting); });
    connect(grid, &QTableWidget::currentCellChanged, this, &frmEditor::cellChanged);

    if (k.panel == editors::Panel::Frequency) {
        for (QRadioButton* b : {fifty, sixty})
            connect(b, &QRadioButton::toggled, this, [this, b](bool on) {
                // Frequency options run no waiting checks. Toggles made by showModel are ignored.
                if (on && !m_showing)
                    m_model.selectFrequency(b == fifty);
            });
    } else {
        // An option converts the grid: the check of the box or cell just
        // left runs first, though a quick click (press and release at once)
        // comes before its queued run. A refusal turns the click back.
        auto option = [this](QRadioButton* b, std::function<bool()> handler) {
            connect(b, &QRadioButton::toggled, this, [this, handler](bool on) {
                if (!on || m_showing)
                    return;
                if (!runWaitingChecks()) {
                    showModel(); // the option as it was
                    return;
                }
                // A false result means the model refused the conversion, and the field it names
                // gets the focus back.
                const bool done = handler();
                showModel();
                if (!done)
                    focusRefused();
            });
        };
        option(gas, [this] { return m_model.chooseFuel(true); });
        option(diesel, [this] { return m_model.chooseFuel(false); });
        option(feet, [this] { return m_model.chooseHeadUnit(false); });
        option(psi, [this] { return m_model.chooseHeadUnit(true); });
    }

    // A click on Clear or Cancel leaves the box or cell being edited alone:
    // they take the focus from the keyboard only, and their mouse-down tells
    // the checks to stand aside. Tab onto them runs the checks as usual.
    for (QPushButton* b : {cmdClear, cmdCancel})
        b->setFocusPolicy(Qt::TabFocus);
    // The length check stands aside for nobody: a length left for Clear or
    // Cancel is checked all the same.
    auto lengthLeft = [this] {
        // Only an enabled length box that holds the focus is checked, so only when the press takes
        // the focus from it.
        if (lengthBox && lengthBox->hasFocus() && lengthBox->isEnabled()) {
            m_model.length_LostFocus();
            showModel();
        }
    };
    m_events->onMouseDown(cmdClear, [this, lengthLeft](Qt::MouseButton) {
        // The model is told first so that the name and grid checks stand aside when this press
        // takes the focus; the length check then runs anyway.
        m_model.cmdClear_MouseDown();
        lengthLeft();
    });
    m_events->onMouseDown(cmdCancel, [this, lengthLeft](Qt::MouseButton) {
        m_model.cmdCancel_MouseDown();
        lengthLeft();
    });
    // The press is over once released, on the button (its command follows)
    // or off it (no command): the checks stand aside no longer.
    for (QPushButton* b : {cmdClear, cmdCancel})
        connect(b, &QPushButton::released, this, [this] { m_model.mousePressEnded(); });

    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        m_model.cmdAdd_Click();
        showModel();
        // After Add the name box takes the focus so typing can start.
        nameBox->setFocus();
    });
    connect(cmdEdit, &QPushButton::clicked, this, [this] {
        m_model.cmdEdit_Click();
        showModel();
        // The focus moves to the name only if the model actually entered editing.
        if (m_model.mode() == editors::Mode::Editing)
            nameBox->setFocus();
    });
    connect(cmdDelete, &QPushButton::clicked, this, [this] {
        m_model.cmdDelete_Click();
        showModel();
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        // Save stops on a refused waiting check. If Save itself is refused, the field the model
        // names gets the focus.
        if (!runWaitingChecks())
            return;
        m_model.cmdSave_Click();
        showModel();
        focusRefused();
    });
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        m_model.cmdClear_Click();
        showModel();
    });
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        // Ok closes only once the waiting checks pass; Cancel skips them and asks the model
        // straight away.
        if (runWaitingChecks())
            closeWith(m_model.cmdOk_Click());
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { closeWith(m_model.cmdCancel_Click()); });

    platform::bindF1(this, [this](int keyCode, int) {
        if (keyCode == platform::kKeyF1)
            catalogue::ShowHelpTopic(catalogue::HelpFilePath(m), QLatin1String(m_model.kind().helpTopic));
    });
}

void frmEditor::Form_Load()
{
    // The model is loaded before the help text and the first redraw.
    m_model.Form_Load();
    help->setText(QLatin1String(m_model.kind().helpText));
    showModel();
}

bool frmEditor::runWaitingChecks()
{
    // The order is name, then length, then cell. A refused name stops the run before the grid is
    // checked. Each flag is cleared before its check, so a refusal does not leave it set for the
    // next run.
    if (m_nameWaiting) {
        m_nameWaiting = false;
        if (nameBox->isEnabled() && !m_model.name_LostFocus()) {
            showModel();
            returnTo(nameBox);
            return false;
        }
    }
    if (m_lengthWaiting) {
        m_lengthWaiting = false;
        // The length check's result is not consulted, and the run goes on.
        if (lengthBox && lengthBox->isEnabled())
            m_model.length_LostFocus();
    }
    if (m_cellWaiting) {
        m_cellWaiting = false;
        // Disabled fields are not checked. A refused cell is redrawn and gets the focus back.
        if (grid->isEnabled() && !m_model.grid_LeaveCell()) {
            showGrid();
            returnTo(grid);
            return false;
        }
    }
    // Everything passed: the view is redrawn once and success is reported.
    showModel();
    return true;
}

void frmEditor::cellChanged(int row, int col, int previousRow, int previousCol)
{
    // Changes made while showGrid runs, and the first current cell (no previous one), are not
    // leavings and are not checked.
    if (m_showing || previousRow < 0 || previousCol < 0)
        return;
    // The model's current cell is set back to the one being left, so grid_LeaveCell checks that
    // cell and not the one just entered.
    m_model.grid.setCurrent(previousRow, previousCol);
    if (!m_model.grid_LeaveCell()) {
        // The count lets PointGridView::mousePressEvent see that its click was refused.
        ++m_cellRefusals;
        // Back to the refused cell at once, and again once the click that
        // left it has been handled (it would select the cell it hit).
        m_model.grid_EnterCell();
        showGrid();
        returnTo(grid);
        QTimer::singleShot(0, this, [this] { showGrid(); });
        return;
    }
    // The change was accepted, so the model moves to the new cell and enters it.
    m_model.grid.setCurrent(row, col);
    m_model.grid_EnterCell();
    showGrid();
}

void frmEditor::showGrid()
{
    // The flag is saved and restored because showGrid also runs inside showModel, which keeps
    // m_showing set until its own end.
    const bool was = m_showing;
    m_showing = true;
    const editors::PointGrid& g = m_model.grid;
    // The row count follows the model. Items are created when first needed, and a text is set only
    // when it differs, so unchanged cells are left alone.
    grid->setRowCount(g.rows());
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < 2; ++c) {
            QTableWidgetItem* item = grid->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                grid->setItem(r, c, item);
            }
            if (item->text() != g.text(r, c))
                item->setText(g.text(r, c));
        }
    // The current cell is also the one selected.
    grid->setCurrentCell(g.row(), g.col());
    m_showing = was;
}

void frmEditor::showModel()
{
    // Every control change below would fire its signal; m_showing makes the handlers ignore those
    // signals.
    m_showing = true;
    const editors::EditorView& v = m_model.view;
    QStringList shown;
    for (int i = 0; i < names->count(); ++i)
        shown << names->item(i)->text();
    // The list is rebuilt only when its names differ from the model's.
    if (shown != v.names) {
        names->clear();
        names->addItems(v.names);
    }
    // A selected value of -1 leaves no row selected.
    names->setCurrentRow(v.selected);
    names->setEnabled(v.listOn);
    if (nameBox->text() != v.name)
        platform::writeField(nameBox, v.name);
    nameBox->setEnabled(v.nameOn);
    custom->setChecked(v.custom);
    // Only one of the two option sets exists: fuel for the frame kinds and fifty for the frequency
    // kinds.
    if (fuel) {
        (v.gas ? gas : diesel)->setChecked(true);
        (v.psi ? psi : feet)->setChecked(true);
        for (QWidget* w : std::initializer_list<QWidget*>{fuel, head, gas, diesel, feet, psi})
            w->setEnabled(v.optionsOn);
        feet->setText(v.feetCaption);
    }
    if (fifty) {
        (v.fifty ? fifty : sixty)->setChecked(true);
        fifty->setEnabled(v.optionsOn);
        sixty->setEnabled(v.optionsOn);
    }
    if (lengthBox) {
        if (lengthBox->text() != v.length)
            platform::writeField(lengthBox, v.length);
        lengthBox->setEnabled(v.lengthOn);
        lengthLabel->setText(v.lengthCaption);
        // When the model marks neither length option, the buttons keep whatever state they had.
        if (v.standardLength)
            standard->setChecked(true);
        else if (v.customizedLength)
            customized->setChecked(true);
        standard->setEnabled(v.lengthOptionsOn);
        customized->setEnabled(v.lengthOptionsOn);
    }
    flowHeading->setText(v.flowHeading);
    headHeading->setText(v.headHeading);
    grid->setEnabled(v.gridOn);
    cmdAdd->setEnabled(v.addOn);
    cmdEdit->setEnabled(v.editOn);
    cmdDelete->setEnabled(v.deleteOn);
    cmdSave->setEnabled(v.saveOn);
    cmdClear->setEnabled(v.clearOn);
    showGrid();
    m_showing = false;
}

// Takes the user back to a refused box or cell. The one left on the way is
// not checked: two refusing fields would hand the focus back and forth for
// ever. Save and OK still check it.
void frmEditor::returnTo(QWidget* field)
{
    // m_returning stops queueCheck while the focus moves back, so the field being left is not
    // queued for a check.
    const bool was = std::exchange(m_returning, true);
    field->setFocus();
    m_returning = was;
}

void frmEditor::focusRefused()
{
    // The model names the field that refused, and None leaves the focus where it is.
    switch (m_model.refusedField()) {
    case editors::EditorModel::Field::Name: returnTo(nameBox); break;
    case editors::EditorModel::Field::Grid: returnTo(grid); break;
    case editors::EditorModel::Field::None: break;
    }
}

void frmEditor::closeWith(editors::Closing closing)
{
    // Stay keeps the dialog open, redraws it and returns the focus to the refused field.
    if (closing == editors::Closing::Stay) {
        showModel();
        focusRefused();
        return;
    }
    // Once m_closing is set, a later close or reject passes straight through instead of asking the
    // model again.
    m_closing = true;
    // The dialog result is Accepted for every closing that the model allows.
    done(QDialog::Accepted);
}

void frmEditor::closeEvent(QCloseEvent* event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    // The close box is held back until the model answers; closeWith closes the window if the model
    // allows it.
    event->ignore();
    closeWith(m_model.closeRequested());
}

void frmEditor::reject()
{
    if (m_closing) {
        QDialog::reject();
        return;
    }
    // Escape arrives here, and the model is asked the same way as for the close box.
    closeWith(m_model.closeRequested());
}
