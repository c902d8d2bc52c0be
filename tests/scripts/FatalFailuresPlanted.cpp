// Planted fatal failures for scripts.FatalFailuresEndTheirTest: each test
// but the last fails on purpose where a fatal failure once hung its test (a
// dialog's handler, a queued call, a scripted answer) or crashed it (a helper
// whose ASSERT let the test go on). Each says "REACHED" where its test should
// have stopped, and aborts there, as the code after such a failure would
// crash. Never run by the test command on its own.
#include "FakeUiServices.h"
#include "SteppedClock.h"
#include "TestFolder.h"
#include "WhenShown.h"

#include "platform/UiServices.h"
#include "platform/ui/QtUiServices.h"
#include "platform/ui/UiDialogs.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// What follows a fatal failure that did not stop its test.
void reached(const char* where)
{
    std::printf("REACHED %s\n", where);
    std::fflush(stdout);
    std::abort();
}

// A helper that checks, as a fixture's helpers do: its ASSERT returns from it
// alone.
void findsTheRenamedChild(const QObject& window)
{
    ASSERT_NE(window.findChild<QObject*>(QStringLiteral("renamedChild")), nullptr) << "planted: a child renamed";
}

void failsAtOnce() { FAIL() << "planted: a helper's check"; }

// Once a dialog shows, after whatever its watchers queued then: a dialog
// still open there was not closed at once.
class ChecksTheDialogClosedAtOnce : public QObject {
public:
    ChecksTheDialogClosedAtOnce() { qApp->installEventFilter(this); }
    ~ChecksTheDialogClosedAtOnce() override { qApp->removeEventFilter(this); }
    ChecksTheDialogClosedAtOnce(const ChecksTheDialogClosedAtOnce&) = delete;
    ChecksTheDialogClosedAtOnce& operator=(const ChecksTheDialogClosedAtOnce&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && event->type() == QEvent::Show)
            QMetaObject::invokeMethod(
                dialog,
                [dialog] {
                    if (dialog->isVisible())
                        reached("a dialog shown after the failure still open");
                },
                Qt::QueuedConnection);
        return false;
    }
};

platform::FileDialogRequest openRequest(const TestFolder& dir)
{
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Open");
    request.initDir = dir.path();
    request.filter = QStringLiteral("TDR Files(*.txt)");
    request.mustExist = true;
    return request;
}

// Opens a file dialog in `dir` and says how it ended (`which`), then waits:
// a failure before it ends the test at that wait.
void opensADialogThenWaits(const TestFolder& dir, const char* which)
{
    platform::QtUiServices services;
    const std::optional<QString> chosen = services.openFileName(openRequest(dir));
    std::printf("%s %s\n", which, chosen ? "was accepted" : "was cancelled");
    runUntilIdle();
    reached("after the wait");
}

} // namespace

TEST(Planted, AHelpersAssertEndsTheTest)
{
    failsAtOnce();
    reached("after the helper");
}

// The handler's helper fails before the handler accepts or rejects: the
// handler ends there, the dialog is closed, and the test stops at its next
// wait.
TEST(Planted, AnAssertInAFileDialogsHandlerClosesTheDialog)
{
    TestFolder dir;
    const WhenShown<QFileDialog> watch([](QFileDialog& dialog) {
        findsTheRenamedChild(dialog);
        reached("in the handler after the helper");
        static_cast<QDialog&>(dialog).accept();
    });
    opensADialogThenWaits(dir, "the dialog");
}

// A browser opened from the printer dialog fails: both close, the printer
// dialog's handler ends at its wait, and the test stops at its next failed
// check.
TEST(Planted, AnAssertInADialogOpenedFromADialogClosesBoth)
{
    TestFolder dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.file("first.pdf"));
    const WhenShown<QFileDialog> browser([](QFileDialog& dialog) { findsTheRenamedChild(dialog); });
    const WhenShown<QPrintDialog> printDialog([](QPrintDialog& dialog) {
        if (auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser")))
            browse->click();
        runUntil([] { return false; }); // a state that never comes
        reached("in the printer dialog's handler after the wait");
        dialog.accept();
    });
    platform::QtUiServices services;
    const bool printed = services.printerDialog(printer);
    std::printf("the printer dialog %s\n", printed ? "was accepted" : "was cancelled");
    EXPECT_TRUE(printed) << "planted: a check at the test's level";
    reached("after the check");
}

// A scripted dialog's answer fails: it ends there, and that dialog and every
// later one are cancelled without asking the script, a printer dialog the
// script would accept among them.
TEST(Planted, AnAssertInAScriptedDialogsAnswerCancelsIt)
{
    FakeUiServices ui;
    int asked = 0;
    ui.onModal = [&](QDialog& dialog) {
        ++asked;
        findsTheRenamedChild(dialog);
        reached("in the answer after the helper");
        return int(QDialog::Accepted);
    };
    ui.printerAnswers = {true};
    QDialog first, second;
    const int a = platform::dialogs().showModal(first);
    const int b = platform::dialogs().showModal(second);
    std::printf("answered %d and %d, the script asked %d time(s)\n", a, b, asked);
    QPrinter printer;
    std::printf("the printer dialog was %s\n", platform::dialogs().printerDialog(printer) ? "accepted" : "cancelled");
    runUntilIdle();
    reached("after the wait");
}

// A check as the dialog shows fails: that handler ends there, and the
// dialog is closed once it has shown.
TEST(Planted, AnAssertAsADialogShowsEndsThere)
{
    TestFolder dir;
    // Watches after the handler below: installed first, called last.
    const ChecksTheDialogClosedAtOnce closedAtOnce;
    const WhenShown<QFileDialog> watch([](QFileDialog&) { reached("in the handler in the dialog's loop"); },
                                       [](QFileDialog& dialog) {
                                           findsTheRenamedChild(dialog);
                                           reached("in the handler as the dialog shows after the helper");
                                       });
    opensADialogThenWaits(dir, "the dialog");
}

// A queued call fails while a dialog that no handler watches runs its loop:
// the failure closes it (a call queued after the failing one finds it
// closed), and the test stops at its next wait.
TEST(Planted, AnAssertInAQueuedCallClosesTheDialogOpen)
{
    QDialog dialog;
    QTimer::singleShot(0, &dialog, [] { failsAtOnce(); });
    QTimer::singleShot(0, &dialog, [&dialog] {
        if (dialog.isVisible())
            reached("the dialog still open after the failure");
    });
    std::printf("the dialog ended with %d\n", dialog.exec());
    runUntilIdle();
    reached("after the wait");
}

// A message box's callback fails: it ends there, no exception passes
// through the caller, and the callback is not called again.
TEST(Planted, AnAssertInAMessageCallbackStaysThere)
{
    FakeUiServices ui;
    int called = 0;
    ui.onMessage = [&](const FakeUiServices::Message&) {
        ++called;
        failsAtOnce();
        reached("in the callback after the helper");
    };
    platform::ui().messageBox(QStringLiteral("one"), QString(), platform::MsgButtons::OK, platform::MsgIcon::None);
    platform::ui().messageBox(QStringLiteral("two"), QString(), platform::MsgButtons::OK, platform::MsgIcon::None);
    std::printf("the callback ran %d time(s)\n", called);
    runUntil([] { return false; });
    reached("after the wait");
}

// A queued call fails while the test waits for a state that never comes:
// no exception leaves it through Qt's loop (the call goes on after its
// helper), and the wait ends the test.
TEST(Planted, AnAssertInAQueuedCallEndsTheWait)
{
    QTimer::singleShot(0, [] {
        failsAtOnce();
        std::printf("the queued call went on\n");
    });
    runUntil([] { return false; });
    reached("after the wait");
}

// The stepped clock's callback fails inside a wait of the program's: the
// callback ends, the wait returns.
TEST(Planted, AnAssertInTheClocksCallbackStaysThere)
{
    SteppedClock clock;
    clock.onSleep = [] {
        failsAtOnce();
        reached("in the callback after the helper");
    };
    platform::sleepMilliseconds(5);
    std::printf("the wait returned\n");
    runUntilIdle();
    reached("after the wait");
}

// A check in a destructor run by the exception that ends the test throws no
// second one.
TEST(Planted, ACheckInADestructorDuringTheEndIsNoSecondThrow)
{
    struct ChecksAtItsEnd {
        ~ChecksAtItsEnd() { failsAtOnce(); }
    };
    const ChecksAtItsEnd checks;
    failsAtOnce();
    reached("after the helper");
}

// A dialog shown after a failure (here one that ended a message's callback
// and let the test go on) is closed as it shows, its handler not called.
TEST(Planted, ADialogShownAfterAFailureIsClosed)
{
    FakeUiServices ui;
    ui.onMessage = [](const FakeUiServices::Message&) { failsAtOnce(); };
    platform::ui().messageBox(QStringLiteral("one"), QString(), platform::MsgButtons::OK, platform::MsgIcon::None);
    // Watches after the handler below: installed first, called last.
    const ChecksTheDialogClosedAtOnce closedAtOnce;
    TestFolder dir;
    const WhenShown<QFileDialog> watch([](QFileDialog&) { reached("in the handler after the failure"); });
    opensADialogThenWaits(dir, "the dialog shown after the failure");
}

// After all of them, a dialog answered as it should be passes: nothing of an
// earlier test's failure is left.
TEST(Planted, ZLaterTestsRunAsUsual)
{
    TestFolder dir;
    const WhenShown<QFileDialog> watch([](QFileDialog& dialog) { dialog.reject(); });
    platform::QtUiServices services;
    EXPECT_EQ(services.openFileName(openRequest(dir)), std::nullopt);
    EXPECT_EQ(watch.shown(), 1);
    FakeUiServices ui;
    ui.onModal = [](QDialog&) { return int(QDialog::Accepted); };
    QDialog dialog;
    EXPECT_EQ(platform::dialogs().showModal(dialog), int(QDialog::Accepted));
    runUntilIdle();
}
