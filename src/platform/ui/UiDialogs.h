#pragma once
// The dialogs only windows show: a dialog shown modally and the printer
// dialog. The UI services in force hand them out (UiServices::dialogs()):
// QtUiServices shows them, the tests' scripted services answer them.

class QDialog;
class QPrinter;

namespace platform {

class UiDialogs {
public:
    virtual ~UiDialogs() = default;

    // The printer dialog, for a whole document (no page range, selection or
    // current page to choose): false when cancelled.
    virtual bool printerDialog(QPrinter& printer) = 0;
    // Shows a dialog modally and returns its result code (QDialog::Accepted ...).
    virtual int showModal(QDialog& dialog) = 0;
};

// The dialogs of the UI services in force. Stops the program with a message
// when the services show none.
UiDialogs& dialogs();

} // namespace platform
