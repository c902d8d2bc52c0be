/*
 * Tests the platform keyboard layer. desktopKeyCode maps Qt's F1 to F24 onto the consecutive codes
 * 112 to 135 and passes other keys through as Qt's own code. shiftState folds modifiers into one
 * number. bindF1 runs a handler for each F1 pressed anywhere in a window, including controls added
 * later and that window's open popups, but not in a dialog the window owns unless that dialog has
 * its own binding. keyAscii takes a key event's character code from its text.
 */
#include "WidgetInput.h"

#include "platform/Keys.h"
#include "platform/ui/KeyEvents.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using platform::kKeyF1;
using widgetinput::pressKey;
using widgetinput::typeKeys;

namespace {

// Records each handler call. The lambda returned by handler captures this, so a Calls must outlive
// every binding made with it.
struct Calls {
    std::vector<std::pair<int, int>> keys; // (key code, shift) per call
    auto handler()
    {
        return [this](int keyCode, int shift) { keys.emplace_back(keyCode, shift); };
    }
};

} // namespace

TEST(Keys, DesktopCodesOfTheFunctionKeys)
{
    EXPECT_EQ(kKeyF1, 112);
    EXPECT_EQ(platform::desktopKeyCode(Qt::Key_F1), 112);
    EXPECT_EQ(platform::desktopKeyCode(Qt::Key_F2), 113);
    EXPECT_EQ(platform::desktopKeyCode(Qt::Key_F12), 123);
    // F1 is 112 and F24 is 135, so the 24 function keys take the consecutive codes 112 + 0 to 112
    // + 23.
    EXPECT_EQ(platform::desktopKeyCode(Qt::Key_F24), 135);
    EXPECT_EQ(platform::desktopKeyCode(Qt::Key_A), int(Qt::Key_A));
    EXPECT_EQ(platform::shiftState(Qt::NoModifier), 0);
    EXPECT_EQ(platform::shiftState(Qt::ShiftModifier), 1);
    // Control and Alt together give 6, so the modifiers combine into a single number.
    EXPECT_EQ(platform::shiftState(Qt::ControlModifier | Qt::AltModifier), 6);
}

TEST(Keys, F1AnywhereInTheWindowRunsTheHandlerOnce)
{
    QWidget window;
    auto* lay = new QVBoxLayout(&window);
    auto* field = new QLineEdit;
    auto* label = new QLabel("help");
    lay->addWidget(field);
    lay->addWidget(label);
    Calls calls;
    platform::bindF1(&window, calls.handler());
    // A control added after the binding is watched too.
    auto* later = new QLineEdit;
    lay->addWidget(later);
    // This nested control is created after bindF1, inside a control that was itself added later.
    auto* inner = new QLineEdit(later);

    for (QWidget* w : std::initializer_list<QWidget*>{&window, field, label, later, inner})
        EXPECT_TRUE(pressKey(w, Qt::Key_F1));
    EXPECT_TRUE(pressKey(field, Qt::Key_F1, Qt::ShiftModifier));
    // The five widgets above each give one call and the shifted press gives a sixth, so six calls
    // means no press was counted twice.
    ASSERT_EQ(calls.keys.size(), 6u) << "once per F1, however deep the control";
    // The first call comes from the window itself with no modifier. The last call comes from the
    // Shift+F1 press, so its shift is 1.
    EXPECT_EQ(calls.keys.front(), std::make_pair(112, 0));
    EXPECT_EQ(calls.keys.back(), std::make_pair(112, 1));

    // Other keys pass to the control untouched.
    pressKey(field, Qt::Key_F2);
    typeKeys(field, "a");
    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(calls.keys.size(), 6u);
}

TEST(Keys, F1InADialogTheWindowOwnsIsTheDialogs)
{
    QWidget window;
    Calls mainCalls, dialogCalls;
    platform::bindF1(&window, mainCalls.handler());
    auto* dialog = new QDialog(&window);
    auto* field = new QLineEdit(dialog);
    pressKey(field, Qt::Key_F1);
    // A dialog parented to the window is still a window of its own, so the window's binding does
    // not see its keys.
    EXPECT_TRUE(mainCalls.keys.empty()) << "the dialog is another window";
    platform::bindF1(dialog, dialogCalls.handler());
    pressKey(field, Qt::Key_F1);
    // Once the dialog has its own binding, F1 in it goes only to the dialog's handler.
    EXPECT_TRUE(mainCalls.keys.empty());
    EXPECT_EQ(dialogCalls.keys.size(), 1u);
}

TEST(Keys, F1InAnOpenDropDownListOrMenuOfTheWindow)
{
    QWidget window;
    auto* lay = new QVBoxLayout(&window);
    auto* combo = new QComboBox;
    combo->addItems({"None", "Pump A", "Pump B"});
    lay->addWidget(combo);
    auto* menu = new QMenu(&window);
    menu->addAction("Open");
    // A dialog the window owns, with its own list and its own help.
    auto* dialog = new QDialog(&window);
    auto* dialogCombo = new QComboBox(dialog);
    dialogCombo->addItems({"Gas", "Diesel"});
    Calls calls, dialogCalls;
    platform::bindF1(&window, calls.handler());
    platform::bindF1(dialog, dialogCalls.handler());
    window.show();
    window.activateWindow();
    QApplication::processEvents();

    // F1 in the open popup (a window of its own to Qt) closes it and runs
    // the handler of the window it belongs to; the selection stands.
    auto f1InPopup = [](const std::function<void()>& open) {
        open();
        QApplication::processEvents();
        // If no popup opened, the lambda reports failure instead of pressing into nothing.
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup)
            return false;
        // The key is sent to the popup's focused child where it has one, as a real key press would
        // be.
        pressKey(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_F1);
        // Success means the F1 also closed the popup.
        return QApplication::activePopupWidget() == nullptr;
    };
    // The index is set before the list opens, so a closed list still showing index 1 proves F1 did
    // not change the selection.
    combo->setCurrentIndex(1);
    EXPECT_TRUE(f1InPopup([combo] { combo->showPopup(); })) << "the list closes";
    EXPECT_EQ(calls.keys.size(), 1u);
    EXPECT_EQ(combo->currentIndex(), 1);
    // The menu opens at window point (5, 5), mapped to screen coordinates.
    EXPECT_TRUE(f1InPopup([menu, &window] { menu->popup(window.mapToGlobal(QPoint(5, 5))); }));
    EXPECT_EQ(calls.keys.size(), 2u);

    dialog->show();
    dialog->activateWindow();
    QApplication::processEvents();
    EXPECT_TRUE(f1InPopup([dialogCombo] { dialogCombo->showPopup(); }));
    EXPECT_EQ(dialogCalls.keys.size(), 1u) << "the dialog's list is the dialog's";
    // The window's handler stays at its earlier two calls.
    EXPECT_EQ(calls.keys.size(), 2u);
}

TEST(Keys, TheCodeAKeyEventTypes)
{
    // The codes the key filters compare against: a wrong one lets a key
    // through or refuses it.
    EXPECT_EQ(platform::kAsciiBackspace, 8);
    EXPECT_EQ(platform::kAsciiEnter, 13);
    EXPECT_EQ(platform::kAsciiEsc, 27);
    EXPECT_EQ(platform::kAsciiCtrlBackspace, 127);
    EXPECT_EQ(platform::kAsciiPrintable, 32);
    EXPECT_EQ(platform::kAsciiEnd, 128);
    EXPECT_EQ(platform::kKeyDelete, 46);

    const struct {
        int key;
        QString text;
        int code;
    } cases[] = {
        {Qt::Key_A, QStringLiteral("a"), 'a'},
        {Qt::Key_Backspace, QStringLiteral("\b"), 8},
        {Qt::Key_Return, QStringLiteral("\r"), 13},
        {Qt::Key_Eacute, QString(QChar(0xE9)), 0xE9},
        {Qt::Key_Shift, QString(), -1},              // types nothing
        {Qt::Key_unknown, QStringLiteral("ab"), -1}, // several at once, as an input method sends
    };
    for (const auto& c : cases) {
        // The result follows the event's text. One character gives its code, while no text, or
        // several characters at once, gives -1 whatever the key.
        const QKeyEvent e(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
        EXPECT_EQ(platform::keyAscii(e), c.code) << c.text.toStdString();
    }
}
