#pragma once
#include "PrintServer.h"
#include "platform/UiServices.h"
#include "platform/ui/UiDialogs.h"

namespace platform {

// The production services, on Qt Widgets, with their dialogs.
class QtUiServices : public UiServices, public UiDialogs {
public:
    // What a title bar takes beside its title, in pixels: the window's icon
    // and three buttons, about 32 pixels each, and its margins. A message
    // box is at least the width of its title in the application font and this.
    static constexpr int kTitleBarAllowance = 160;

    // Every dialog is the program's own from here on, on every desktop: Qt
    // makes none of the desktop's (a desktop's file chooser would look into
    // the files itself, where the program's icons do not apply).
    QtUiServices();

    MsgResult messageBox(const QString& text, const QString& caption, MsgButtons buttons, MsgIcon icon) override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    bool printerDialog(QPrinter& printer) override;
    std::optional<PrintRefusal> printQueueRefusal(const QString& queue) override;
    std::optional<PrintRefusal> printJobRefusal(const QString& queue) override;
    int showModal(QDialog& dialog) override;
    void setPointer(Pointer pointer) override;
    void showHelp(const QString& helpFile, const QString& topic) override;
    void beep() override;
    void endApplication(int exitCode) override;
    UiDialogs* dialogs() override { return this; }

private:
    bool m_hourglass = false;
    CupsPrintServer m_printServer;
};

} // namespace platform
