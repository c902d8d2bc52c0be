// The System Settings dialog and what its OK does to the main window.
#include "frmData.h"
#include "frmMain.h"

#include "catalogue/ComponentLists.h"
#include "catalogue/Module1.h"
#include "catalogue/SharedServices.h"
#include "catalogue/clsConfigureData.h"
#include "hydraulics/ui/Commands.h"
#include "platform/Keys.h"
#include "platform/NumText.h"
#include "platform/ui/Chart.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/Named.h"
#include "platform/ui/NumericField.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using platform::named;

// The constructor builds the whole dialog in code, parented to the main window: a row of three
// option frames, a help frame, then OK and Cancel. It keeps the module, the main window and the
// link, and both ways of closing call the link's unload, so each close destroys the dialog and the
// next use builds a fresh one.
frmData::frmData(Module1& module, frmMain& main, mainwindow::SystemSettingsLink& link)
    : QDialog(&main), m(module), m_main(main), m_link(link)
{
    setObjectName(QStringLiteral("frmData"));
    setWindowTitle(QStringLiteral("System Settings"));
    auto* lay = new QVBoxLayout(this);
    lblDataLocalization =
        named<QLabel>("lblDataLocalization", QStringLiteral("Select the options for loading data in the site areas"));
    lay->addWidget(lblDataLocalization);

    // Each call makes one group box and stores every new radio button through its member pointer.
    // Buttons laid into the same box share that parent, so they are mutually exclusive within
    // their own frame only.
    auto frame = [&](const QString& title, const char* name,
                     std::initializer_list<std::pair<QRadioButton**, std::pair<const char*, QString>>> options) {
        auto* box = named<QGroupBox>(name, title);
        auto* v = new QVBoxLayout(box);
        for (const auto& [member, text] : options) {
            *member = named<QRadioButton>(text.first, text.second);
            v->addWidget(*member);
        }
        v->addStretch();
        return box;
    };
    auto* row = new QHBoxLayout;
    // The button order matches list codes 0, 1 and 2, which componentListName takes and which
    // componentListOptions and checkedComponentList index by.
    fraComponent = frame(QStringLiteral("Component List"), "fraComponent",
                         {{&optAmerican, {"optAmerican", catalogue::componentListName(0)}},
                          {&optInternational, {"optInternational", catalogue::componentListName(1)}},
                          {&optCommercial, {"optCommercial", catalogue::componentListName(2)}}});
    fraData =
        frame(QStringLiteral("Data"), "fraData",
              {{&optGas, {"optGas", QStringLiteral("Gas")}}, {&optDiesel, {"optDiesel", QStringLiteral("Diesel")}}});
    fraUnits =
        frame(QStringLiteral("Units"), "fraUnits",
              {{&optUS, {"optUS", QStringLiteral("US")}}, {&optMetric, {"optMetric", QStringLiteral("Metric")}}});
    row->addWidget(fraComponent);
    row->addWidget(fraData);
    row->addWidget(fraUnits);
    lay->addLayout(row);

    fraHelp = named<QGroupBox>("fraHelp", QStringLiteral("Help"));
    auto* hl = new QVBoxLayout(fraHelp);
    lblHelp = named<QLabel>("lblHelp");
    lblHelp->setWordWrap(true);
    hl->addWidget(lblHelp);
    lay->addWidget(fraHelp);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOk = named<QPushButton>("cmdOk", QStringLiteral("OK"));
    cmdOk->setDefault(true);
    cmdCancel = named<QPushButton>("cmdCancel", QStringLiteral("Cancel"));
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    lay->addLayout(buttons);
    // Only the width is fixed here; Form_Load fixes the height once the help text has wrapped.
    setFixedWidth(470);

    connect(cmdOk, &QPushButton::clicked, this, &frmData::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmData::cmdCancel_Click);
    platform::bindF1(this, [this](int keyCode, int shift) { Form_KeyDown(keyCode, shift); });
}

void frmData::Form_Load()
{
    // Without a settings object, the buttons stay as built, with none checked. With a list code of
    // 7 out of 3 lists, optAmerican is checked.
    if (const clsConfigureData* c = m.objConfigureData.get()) {
        (c->Data() ? optGas : optDiesel)->setChecked(true);
        (c->Units() ? optUS : optMetric)->setChecked(true);
        // A code of no list checks the first list.
        const uint8_t list = c->ComponentList();
        componentListOptions()[list < kComponentListCount ? list : 0]->setChecked(true);
    }
    lblHelp->setText(
        QStringLiteral("All the operations of TDR will be performed on the basis of the")
        + QStringLiteral(" selection of Component List, Data and Units. If user select")
        + QStringLiteral(" American in Component List, Gas in Data and US in Units, in all the")
        + QStringLiteral(
            " site area the component which is having American component list and Gas type will be shown"));
    // The layout sized the dialog before the help text wrapped into its
    // lines: give it the height that its fixed width needs now.
    setFixedHeight(heightForWidth(width()));
}

// OK writes the checked buttons into the settings object, converts the length fields only if the
// units shown differ from those chosen, and redraws the flow graph only if one has been drawn.
// initialise calls this directly to apply the settings file, without the dialog ever being shown.
// RefreshComponentLists runs while the settings object still holds the old values.
void frmData::cmdOk_Click()
{
    m_main.RefreshComponentLists();
    if (clsConfigureData* c = m.objConfigureData.get()) {
        c->setData(optGas->isChecked());
        c->setComponentList(checkedComponentList());
        c->setUnits(optUS->isChecked());
    }
    // The shown-units flags stop a second conversion. With the fields in metric and US checked,
    // the first OK converts them; another OK finds blnMetricUnitsShown false and leaves them
    // alone.
    if (optUS->isChecked() && m.blnMetricUnitsShown)
        m_main.ConvertLengthFields(true);
    if (optMetric->isChecked() && m.blnUSUnitsShown)
        m_main.ConvertLengthFields(false);
    if (!m.blnGraphEmpty)
        m_main.RedrawFlowGraph();
    // unload only schedules deletion, so this handler finishes on a live object.
    accept();
    m_link.unload();
}

std::array<QRadioButton*, kComponentListCount> frmData::componentListOptions() const
{
    return {optAmerican, optInternational, optCommercial};
}

uint8_t frmData::checkedComponentList() const
{
    // The last list's button is not read: with no button checked, that list.
    const auto options = componentListOptions();
    for (int list = 0; list + 1 < kComponentListCount; ++list)
        if (options[size_t(list)]->isChecked())
            return uint8_t(list);
    return uint8_t(kComponentListCount - 1);
}

void frmData::cmdCancel_Click() { reject(); }

// Cancel, Escape and closing the window all go through reject, so each of them unloads the dialog.
void frmData::reject()
{
    QDialog::reject();
    m_link.unload();
}

void frmData::Form_KeyDown(int keyCode, int)
{
    if (keyCode == platform::kKeyF1)
        catalogue::ShowHelpTopic(catalogue::HelpFilePath(m), QStringLiteral("Option Menu\\System Settings.htm"));
}

// --- the link ---

namespace mainwindow {

// When no dialog exists or it has been unloaded, the pointer is null and the delete does nothing.
SystemSettingsLink::~SystemSettingsLink() { delete m_dialog.data(); }

// Built and loaded only on first use. Every accessor below therefore answers from the settings in
// force when no dialog is open.
frmData& SystemSettingsLink::dialog()
{
    if (!m_dialog) {
        m_dialog = new frmData(m, m_main, *this);
        m_dialog->Form_Load();
    }
    return *m_dialog;
}

void SystemSettingsLink::unload()
{
    // The pointer is cleared before hiding, so a dialog() call later in the same handler builds a
    // new dialog rather than returning the one being deleted.
    if (frmData* d = m_dialog.data()) {
        m_dialog.clear();
        d->hide();
        // Destroyed once the event that is running its handler has finished.
        d->deleteLater();
    }
}

// Each reading builds and loads the dialog if there is none.
bool SystemSettingsLink::optGas() { return dialog().optGas->isChecked(); }
bool SystemSettingsLink::optDiesel() { return dialog().optDiesel->isChecked(); }
bool SystemSettingsLink::optUS() { return dialog().optUS->isChecked(); }
bool SystemSettingsLink::optMetric() { return dialog().optMetric->isChecked(); }
bool SystemSettingsLink::optAmerican() { return dialog().optAmerican->isChecked(); }
bool SystemSettingsLink::optInternational() { return dialog().optInternational->isChecked(); }
bool SystemSettingsLink::optCommercial() { return dialog().optCommercial->isChecked(); }

} // namespace mainwindow

// --- what the OK does to the main window ---

void frmMain::ConvertLengthFields(bool toUS)
{
    // To show US, each length field's leading number is divided by the field's factor; to show
    // metric, it is multiplied. The result is rounded half-even to one decimal and the label text
    // switches to match. With a factor of 2.5, a US value of 4 becomes 10 in metric.
    for (catalogue::FieldId id : kLengthFields) {
        const catalogue::InputField& f = catalogue::inputField(id);
        QLineEdit* field = textField(id);
        const double x = platform::leadingNumber(field->text());
        const double y = toUS ? platform::roundHalfEven1(x / f.factor) : platform::roundHalfEven1(x * f.factor);
        platform::writeField(field, platform::doubleToText(y));
        inputWidgets(id).label->setText(f.window.text(toUS));
    }
    // These flags are what cmdOk_Click and initialise compare against, so they must follow every
    // conversion.
    m.blnUSUnitsShown = toUS;
    m.blnMetricUnitsShown = !toUS;
}

void frmMain::RedrawFlowGraph() { hydraulics::FlowGraphUnitsRedraw(m, *ctl.MSChart1); }
