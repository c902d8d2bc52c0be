// The dialog side of the scripted UI services, for the programs that show
// windows: a modal dialog takes the script's result, and a printer dialog
// answered yes sends the print to a PDF file with the copies, collation and
// page order the script gives.
#include "FakeUiServices.h"

#include "platform/ui/UiDialogs.h"

#include <QPrinter>

namespace {

class ScriptedDialogs : public platform::UiDialogs {
public:
    explicit ScriptedDialogs(FakeUiServices& script) : m_script(script) {}

    bool printerDialog(QPrinter& printer) override
    {
        if (m_script.printerAnswers.empty())
            return false;
        const bool r = m_script.printerAnswers.front();
        m_script.printerAnswers.pop_front();
        if (r) {
            // A test never reaches a real printer: what it prints goes to a
            // PDF file of its own.
            const QString file = m_script.printTarget();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            printer.setCopyCount(m_script.printCopies);
            printer.setCollateCopies(m_script.printCollate);
            printer.setPageOrder(m_script.printReverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
            m_script.printedFiles.push_back(file);
        }
        return r;
    }

    int showModal(QDialog& dialog) override
    {
        ++m_script.modalCount;
        return m_script.onModal ? m_script.onModal(dialog) : 0; // QDialog::Rejected
    }

private:
    FakeUiServices& m_script;
};

std::shared_ptr<platform::UiDialogs> scriptedDialogs(FakeUiServices& script)
{
    return std::make_shared<ScriptedDialogs>(script);
}

// Set before main runs, so that every fake of the program answers its dialogs.
const bool g_dialogs = (FakeUiServices::makeDialogs = &scriptedDialogs, true);

} // namespace
