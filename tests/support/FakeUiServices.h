#pragma once
// Scripted UI services for tests: answers questions and file dialogs from
// queues, records every call, and never shows anything. Its modal and
// printer dialogs, which only windows show, are answered from the same script
// by the test programs of windows (FakePrinter.cpp).

#include "platform/PrintRefusal.h"
#include "platform/UiServices.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDialog;

class FakeUiServices : public platform::UiServices {
public:
    struct Message {
        QString text;
        QString caption;
        platform::MsgButtons buttons;
        platform::MsgIcon icon;
    };
    struct Help {
        QString file;
        QString topic;
    };

    // Installs itself for the lifetime of the object.
    FakeUiServices();
    ~FakeUiServices() override;

    // --- the script ---
    std::deque<platform::MsgResult> answers;        // next answers to questions; OK/Yes when empty
    std::deque<std::optional<QString>> fileAnswers; // next file-dialog answers; cancel when empty
    std::deque<bool> printerAnswers;                // next printer-dialog answers; cancel when empty
    // Where a printer dialog answered yes sends the print: a PDF file; empty:
    // "print.pdf" in a folder of the fake's own.
    QString printFile;
    // What a printer dialog answered yes sets, as a user does in its options
    // (Qt's defaults: one copy, collated, first page first).
    int printCopies = 1;
    bool printCollate = true;
    bool printReverse = false;
    // The print server's options a printer dialog answered yes leaves on the
    // printer, a name and its value in turn, as a page range or page set
    // chosen in it ({"page-ranges", "3-5"}). When set, the dialog chose a
    // printer of the fake's own, which keeps them: it records what it is
    // sent (printerRecords) and, for a print to a file (printFile set),
    // writes a PDF of as many blank pages there at the end; without
    // printFile it is a printer, and no file is written.
    std::optional<QStringList> printServerOptions;
    // The printer queue a printer dialog answered yes chooses, if any, and
    // whether it prints to the PDF file (as "print to file" does, the queue
    // still named) or to that queue. The queue has nowhere to write (the PDF
    // printer with no file): a print to it that gets past the print server's
    // answer fails as at a printer, and no test reaches a print server.
    QString printQueue;
    bool printToFile = true;
    // What the print server answers of a queue before a job and after it:
    // why the job does not go (refused, no such queue, the server out of
    // reach), or nothing when it takes it.
    std::optional<platform::PrintRefusal> queueRefusal;
    std::optional<platform::PrintRefusal> jobRefusal;
    // Called for each modal dialog; returns its result. Default: Rejected (0).
    // After a fatal failure in the test, in it or before it, the dialog is
    // cancelled: Rejected, and no printer dialog is answered yes
    // (FatalFailures.h).
    std::function<int(QDialog&)> onModal;
    // Called for each message box as it is shown, before it is answered; not
    // after a fatal failure in the test.
    std::function<void(const Message&)> onMessage;

    // --- the record ---
    std::vector<Message> messages;
    std::vector<platform::FileDialogRequest> openRequests;
    std::vector<platform::FileDialogRequest> saveRequests;
    std::vector<Help> helps;
    std::vector<platform::Pointer> pointers;
    std::vector<QString> printedFiles; // the PDF file of each printer dialog answered yes
    // What a printer of the fake's own was sent, one for each dialog
    // answered yes with printServerOptions set.
    struct PrinterRecord {
        int begun = 0;   // painters begun on it: each would start a job
        int pages = 0;   // pages begun: one at the painter's begin, one more at each new page
        int drawn = 0;   // drawing calls on its pages
        int ended = 0;   // painters ended on it
        int aborted = 0; // jobs aborted
        QString name;    // the job's name as its painter began
    };
    std::deque<PrinterRecord> printerRecords; // a deque: each record stays where its printer writes it
    std::vector<QString> queuesAsked;         // the queue of each question to the print server before a job
    std::vector<QString> jobsAsked;           // and after one
    int modalCount = 0;
    int beeps = 0;
    bool ended = false;
    int exitCode = 0;

    // Texts of the messages shown, in order.
    std::vector<QString> texts() const;
    bool hourglass() const { return !pointers.empty() && pointers.back() == platform::Pointer::Hourglass; }

    platform::MsgResult messageBox(const QString& text, const QString& caption, platform::MsgButtons buttons,
                                   platform::MsgIcon icon) override;
    std::optional<QString> openFileName(const platform::FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const platform::FileDialogRequest& request) override;
    void setPointer(platform::Pointer pointer) override;
    void showHelp(const QString& helpFile, const QString& topic) override;
    void beep() override { ++beeps; }
    void endApplication(int code) override;
    // The dialogs answered from the script, where the program makes them.
    platform::UiDialogs* dialogs() override;

    // Where a printer dialog answered yes sends the print: printFile, else
    // the fake's own "print.pdf"; no file for a print to the queue
    // (printToFile false) or to a printer of the fake's own without
    // printFile (printServerOptions set).
    QString printTarget() const;

    // Makes the dialogs that answer from a fake's script. Set before main by
    // the programs that show windows (FakePrinter.cpp); the core tests show
    // no dialog.
    static inline std::shared_ptr<platform::UiDialogs> (*makeDialogs)(FakeUiServices& script) = nullptr;

    // Keeps a printer's parts for the fake's lifetime: a printer does not
    // own the engines it is given.
    void keep(std::shared_ptr<void> part) { m_kept.push_back(std::move(part)); }

private:
    // The next file-dialog answer of the script (cancel when none is left).
    std::optional<QString> nextFileAnswer();
    // Made at the first print that needs it: a fake that prints nothing
    // makes no folder, so a death test's child, which ends without
    // destroying its fake, leaves none behind.
    mutable std::unique_ptr<QTemporaryDir> m_printDir;
    std::vector<std::shared_ptr<void>> m_kept;
    std::shared_ptr<platform::UiDialogs> m_dialogs;
    platform::UiServices* m_previous;
};
