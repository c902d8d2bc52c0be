/*
 * Runs the Update dialog, where the user picks a replacement .dat catalogue file and confirms that
 * it should be merged. Browse stores the chosen path in strFilePath and shows it in the read-only
 * box. Update checks that the file name names a known catalogue kind and asks for a Yes. It then
 * runs that kind's merge routine against the catalogue file the readers open. After a successful
 * merge the main window reloads inside runOrEndProgram, so an initialisation that ends the program
 * releases the data first. F1 anywhere in the dialog opens the Update help topic.
 */
#include "frmUpdate.h"

#include "catalogue/KindFiles.h"
#include "catalogue/MainWindowLinks.h"
#include "catalogue/Merge.h"
#include "catalogue/Module1.h"
#include "catalogue/SharedServices.h"
#include "platform/Keys.h"
#include "platform/TextFile.h"
#include "platform/UiServices.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/Named.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using MergeRoutine = bool (*)(Module1&, const QString&, const QString&);

// Update accepts the names of the eight catalogue files; pumps and hoses have
// merges of their own.
MergeRoutine mergeFor(Kind kind)
{
    // Pumps and hoses have merge routines of their own; every other kind uses the shared component
    // merge.
    switch (kind) {
    case Kind::Pump: return catalogue::UpdateStandardPumps;
    case Kind::Hose: return catalogue::UpdateStandardHoses;
    default: return catalogue::UpdateStandardComponents;
    }
}

} // namespace

using platform::named;

frmUpdate::frmUpdate(Module1& m, QWidget* parent) : QDialog(parent), m_(m)
{
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(QStringLiteral("Update"));

    Label1 = named<QLabel>("Label1", QStringLiteral("Selected File to Update Existing File"), this);
    txtFilePath = named<QLineEdit>("txtFilePath", this);
    txtFilePath->setReadOnly(true);
    cmdBrowse = named<QPushButton>("cmdBrowse", QStringLiteral("&Browse"), this);
    cmdUpdate = named<QPushButton>("cmdUpdate", QStringLiteral("Update"), this);
    // Neither button becomes the default when focused, so Enter does not press Browse or Update by
    // accident.
    cmdBrowse->setAutoDefault(false);
    cmdUpdate->setAutoDefault(false);
    fraUpdateHelp = named<QGroupBox>("fraUpdateHelp", QStringLiteral("Help"), this);
    lblUpdateHelp = named<QLabel>("lblUpdateHelp", fraUpdateHelp);
    lblUpdateHelp->setWordWrap(true);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(txtFilePath, 1);
    pathRow->addWidget(cmdBrowse);
    auto* helpLayout = new QVBoxLayout(fraUpdateHelp);
    helpLayout->addWidget(lblUpdateHelp);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(cmdUpdate);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(pathRow);
    layout->addLayout(buttonRow);
    layout->addWidget(fraUpdateHelp);
    resize(480, 260);

    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    // Key preview: F1 pressed in any of the dialog's controls opens its topic.
    platform::bindF1(this, [this](int keyCode, int) { Form_KeyDown(keyCode); });

    // Runs once, at construction, to fill in the help text.
    Form_Load();
}

void frmUpdate::Form_Load()
{
    lblUpdateHelp->setText(
        QStringLiteral("Select the updated data file of the components sent by Corvane, click on Update button, "
                       "the standard component of the existing data file will be replaced by the standard "
                       "component of the updated data file but custom components of the existing data file "
                       "will remain same in the file. The name and format of the updated data file must be "
                       "same as existing data file."));
}

void frmUpdate::cmdBrowse_Click()
{
    platform::FileDialogRequest request;
    request.initDir = QDir::homePath();
    request.filter = QStringLiteral("TDR Files(*.dat)");
    const auto chosen = platform::ui().openFileName(request);
    if (!chosen)
        return; // a cancel ends Browse silently
    strFilePath = *chosen;
    txtFilePath->setText(strFilePath);
    // The path is kept and shown even when the file does not exist; only the message follows.
    if (!platform::fileExists(strFilePath))
        catalogue::ShowMessage(Msg::FileMissing);
}

void frmUpdate::cmdUpdate_Click()
{
    // A path that was never chosen and a file name of no known kind both give the same message.
    if (strFilePath.isEmpty()) {
        catalogue::ShowMessage(Msg::DefaultDataFileNotSelected);
        return;
    }
    // Only the file name decides the kind; the folder and the contents are not looked at.
    const catalogue::KindFile* kind = catalogue::kindOfFileName(platform::fileNameOf(strFilePath));
    if (!kind) {
        catalogue::ShowMessage(Msg::DefaultDataFileNotSelected);
        return;
    }
    const auto answer = platform::ui().messageBox(
        QStringLiteral("Do you want to update the STANDARD component of existing data file with new "
                       "data file?"),
        QStringLiteral("TDR"), platform::MsgButtons::YesNo, platform::MsgIcon::None);
    // Any answer but Yes closes the dialog as rejected, without merging.
    if (answer != platform::MsgResult::Yes) {
        reject();
        return;
    }
    // The catalogue file of that name, whatever the letter case of either:
    // the very file its reader opens at the re-initialisation.
    const QString existing = catalogue::readerPath(m_, *kind);
    // The main window reloads only when the merge reports success and a main window is linked. The
    // dialog is accepted either way.
    if (mergeFor(kind->kind)(m_, strFilePath, existing) && m_.frmMain) {
        MainWindowReinit* mainWindow = m_.frmMain;
        // The pointer is copied into the lambda so the reload calls the main window directly. If
        // it ends the program, runOrEndProgram releases the data and ends the application.
        catalogue::runOrEndProgram(m_, [mainWindow] { mainWindow->Form_Load(); });
    }
    accept();
}

void frmUpdate::Form_KeyDown(int KeyCode)
{
    // Only F1 does anything; every other key code is ignored.
    if (KeyCode == platform::kKeyF1)
        catalogue::ShowHelpTopic(catalogue::HelpFilePath(m_), QStringLiteral("Option Menu\\Update Data.htm"));
}
