#pragma once
// The dialogs only windows show: a dialog shown modally, the printer dialog
// and the print server behind the printer it chose. The UI services in force
// hand them out (UiServices::dialogs()): QtUiServices shows them, the tests'
// scripted services answer them.

#include "platform/PrintRefusal.h"

#include <QString>
#include <optional>

class QDialog;
class QPrinter;

namespace platform {

class UiDialogs {
public:
    virtual ~UiDialogs() = default;

    // The printer dialog, for a whole document (no page range, selection or
    // current page to choose): false when cancelled.
    virtual bool printerDialog(QPrinter& printer) = 0;
    // The print server behind a printer queue, asked around a job sent to
    // the queue (never of a print to a file): before the job, why `queue`
    // takes none now; after it, why the job just sent did not go: the
    // server refused it, holds no such queue, or could not be reached.
    // Nothing when it takes the job, or when the server cannot tell.
    virtual std::optional<PrintRefusal> printQueueRefusal(const QString& queue) = 0;
    virtual std::optional<PrintRefusal> printJobRefusal(const QString& queue) = 0;
    // Shows a dialog modally and returns its result code (QDialog::Accepted ...).
    virtual int showModal(QDialog& dialog) = 0;
};

// The dialogs of the UI services in force. Stops the program with a message
// when the services show none.
UiDialogs& dialogs();

} // namespace platform
