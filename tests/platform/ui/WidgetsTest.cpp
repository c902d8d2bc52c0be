// The platform's small widget helpers: named children, the drop-down list,
// the option buttons, the focus and key filters.
#include "TabWalk.h"
#include "WidgetInput.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Named.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/WidgetEvents.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using widgetinput::click;
using widgetinput::pressKey;
using widgetinput::showActive;
using widgetinput::turnWheel;
using widgetinput::typeKeys;

// named<T> makes the child with its object name set and, when given a parent, puts it under that
// parent so that findChild finds it by name; the text before the parent goes to the widget's own
// constructor.
TEST(Named, CreatesTheChildWithItsName)
{
    QWidget window;
    auto* label = platform::named<QLabel>("lblHelp", QStringLiteral("Help"), &window);
    EXPECT_EQ(label->objectName(), "lblHelp");
    EXPECT_EQ(label->text(), "Help");
    EXPECT_EQ(label->parent(), &window);
    EXPECT_EQ(window.findChild<QLabel*>("lblHelp"), label);
    // With no parent nothing else would delete the button, so the unique_ptr owns it.
    std::unique_ptr<QPushButton> free(platform::named<QPushButton>("cmdOk"));
    EXPECT_EQ(free->objectName(), "cmdOk");
    EXPECT_EQ(free->parent(), nullptr);
}

TEST(ComboBox, ChoicesMadeByCodeRunTheHandlerOnceWithoutSignals)
{
    QWidget window;
    auto* combo = platform::named<platform::ComboBox>("cmbQuantity", &window);
    int handled = 0, signalled = 0;
    // The handler belongs to the list helper, not to a signal; counting both shows which of the
    // two a choice by code reaches.
    combo->list().setHandler([&] { ++handled; });
    QObject::connect(combo, &QComboBox::currentIndexChanged, [&] { ++signalled; });
    combo->list().addItem("1");
    combo->list().addItem("2");
    // Two entries added to an empty list leave the index at -1, so a window chooses its first
    // entry itself.
    EXPECT_EQ(combo->list().listIndex(), -1) << "a first entry does not select itself";
    combo->list().setListIndex(1);
    // The same index a second time changes nothing, yet the handler still runs, which makes
    // handled 2.
    combo->list().setListIndex(1);
    EXPECT_EQ(combo->currentText(), "2");
    EXPECT_EQ(handled, 2) << "once per selection, an unchanged one too";
    EXPECT_EQ(signalled, 0);
    EXPECT_EQ(window.findChild<platform::ComboBox*>("cmbQuantity"), combo);
    // findChild matches on type as well as name, so a plain QComboBox named like a child is not
    // returned as a ComboBox.
    auto* plain = new QComboBox(&window);
    plain->setObjectName("plain");
    EXPECT_EQ(window.findChild<platform::ComboBox*>("plain"), nullptr) << "a plain QComboBox is no ComboBox";
}

TEST(ComboBox, TakesTheWheelOnlyWithTheFocus)
{
    QWidget window;
    // The field comes first so that it can hold the focus while the wheel turns over the list.
    auto* lay = new QVBoxLayout(&window);
    auto* field = new QLineEdit;
    auto* combo = platform::named<platform::ComboBox>("cmbQuantity");
    lay->addWidget(field);
    lay->addWidget(combo);
    for (const char* q : {"1", "2", "3"})
        combo->list().addItem(q);
    combo->list().setListIndex(0);
    int chosen = 0;
    QObject::connect(combo, &QComboBox::activated, [&] { ++chosen; });
    // The window must be active for setFocus to move the focus at all.
    showActive(window);
    field->setFocus();
    // One notch down; true when the list took it.
    auto notch = [combo] { return turnWheel(combo, -1); };
    // Without the focus the list leaves the wheel event unaccepted, so it goes on to the widgets
    // beneath.
    EXPECT_FALSE(notch()) << "passed on to what lies beneath";
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(combo->focusPolicy(), Qt::StrongFocus) << "the wheel gives a list no focus";
    combo->setFocus();
    // Once the list has the focus, the same notch down moves it from entry 0 to entry 1.
    EXPECT_TRUE(notch());
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(chosen, 1) << "the user's choice, as a click or a key";
}

// A window of a field, two option groups (three and two options) and a
// field, each option made by named<> as every window makes them.
struct OptionWindow {
    QWidget window;
    QLineEdit* first = platform::named<QLineEdit>("first");
    QLineEdit* last = platform::named<QLineEdit>("last");
    std::array<QRadioButton*, 3> list{platform::named<QRadioButton>("optA", QStringLiteral("A")),
                                      platform::named<QRadioButton>("optB", QStringLiteral("B")),
                                      platform::named<QRadioButton>("optC", QStringLiteral("C"))};
    std::array<QRadioButton*, 2> units{platform::named<QRadioButton>("optUS", QStringLiteral("US")),
                                       platform::named<QRadioButton>("optMetric", QStringLiteral("Metric"))};
    // The widgets were made without a parent; adding them to the layouts puts them under window,
    // which deletes them when an OptionWindow is destroyed.
    OptionWindow()
    {
        auto* lay = new QVBoxLayout(&window);
        lay->addWidget(first);
        // Radio buttons under one parent exclude each other, so two group boxes make two groups:
        // choosing in one leaves the other as it was.
        for (auto* frame : {new QGroupBox("List"), new QGroupBox("Units")}) {
            auto* inner = new QVBoxLayout(frame);
            if (frame->title() == "List")
                for (QRadioButton* b : list)
                    inner->addWidget(b);
            else
                for (QRadioButton* b : units)
                    inner->addWidget(b);
            lay->addWidget(frame);
        }
        lay->addWidget(last);
    }
    // The names of the checked options in order, joined by spaces, so a whole state compares as
    // one string, such as "optC optMetric".
    QString checked() const
    {
        QStringList on;
        for (QRadioButton* b : {list[0], list[1], list[2], units[0], units[1]})
            if (b->isChecked())
                on << b->objectName();
        return on.join(' ');
    }
};

TEST(OptionButton, EachGroupIsOneTabStopAtTheOptionInForce)
{
    struct Case {
        const char* name;
        std::function<void(OptionWindow&)> set; // puts options in force, as a window does
        const char* stops;                      // the walk from `first`, forward
    };
    // With nothing checked, each group's stop is its first option.
    const Case cases[] = {
        {"NoneChecked", [](OptionWindow&) {}, "optA optUS last first"},
        {"ByCode",
         [](OptionWindow& o) {
             o.list[2]->setChecked(true);
             o.units[1]->setChecked(true);
         },
         "optC optMetric last first"},
        {"ByCodeWithSignalsBlocked",
         [](OptionWindow& o) {
             o.list[1]->setChecked(true);
             // The blocker stops optC's signals, yet the expected stops still put the List group's
             // stop at optC.
             const QSignalBlocker block(o.list[2]);
             o.list[2]->setChecked(true);
         },
         "optC optUS last first"},
        // The focus left an option that is not in force (a press let go
        // elsewhere); then code and a click change the options.
        {"AfterTheFocusVisitedAnotherOption",
         [](OptionWindow& o) {
             o.list[1]->setChecked(true);
             o.units[1]->setChecked(true);
             // Mouse focus visits options that are not in force; the walk afterwards must still
             // stop at the checked ones.
             o.list[0]->setFocus(Qt::MouseFocusReason);
             o.units[0]->setFocus(Qt::MouseFocusReason);
             o.list[2]->setChecked(true);
             o.first->setFocus();
         },
         "optC optMetric last first"},
        {"ByAClick", [](OptionWindow& o) { o.units[1]->click(); }, "optA optMetric last first"},
        // Arrow keys in a group choose, as the desktop's do; the stop follows.
        {"ByAnArrowKey",
         [](OptionWindow& o) {
             o.list[0]->setChecked(true);
             o.list[0]->setFocus(Qt::TabFocusReason);
             // Down in the List group moves the check from optA to optB, and the stop follows it.
             pressKey(o.list[0], Qt::Key_Down);
             o.first->setFocus();
         },
         "optB optUS last first"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh window, so no option or focus carries over.
        OptionWindow o;
        showActive(o.window);
        o.first->setFocus();
        c.set(o);
        // Both walks start from first, so a case must leave the focus there.
        ASSERT_EQ(QApplication::focusWidget(), o.first);
        const QString before = o.checked();
        // The forward walk names each stop until it returns to first, the last name in every stops
        // string.
        EXPECT_EQ(walkTabOrder(true).join(' '), c.stops);
        EXPECT_EQ(o.checked(), before) << "the walk changes no option";
        // The backward walk is the forward one reversed: "optA optUS last first" loses "first",
        // turns into "last optUS optA" and ends with "first" again.
        QStringList back = QString::fromLatin1(c.stops).split(' ');
        back.removeLast();
        std::reverse(back.begin(), back.end());
        back << "first";
        o.first->setFocus();
        EXPECT_EQ(walkTabOrder(false).join(' '), back.join(' '));
        EXPECT_EQ(o.checked(), before);
    }
    // Every option button the platform names is one.
    OptionWindow o;
    // The cast succeeds only when named<QRadioButton> really made a platform::OptionButton.
    EXPECT_NE(qobject_cast<platform::OptionButton*>(o.list[0]), nullptr);
}

TEST(WidgetEvents, LostFocusIgnoresMenusAndMessageBoxes)
{
    QWidget window;
    // The window is the parent of the WidgetEvents object, so it is deleted with the window.
    auto* events = new platform::WidgetEvents(&window);
    auto* field = new QLineEdit(&window);
    std::vector<Qt::FocusReason> lost, got;
    events->onLostFocus(field, [&](Qt::FocusReason r) { lost.push_back(r); });
    events->onGotFocus(field, [&](Qt::FocusReason r) { got.push_back(r); });
    // Each reason is sent as a focus out and then a focus in; PopupFocusReason is the one a menu
    // gives and ActiveWindowFocusReason the one another window such as a message box gives.
    for (Qt::FocusReason r :
         {Qt::TabFocusReason, Qt::PopupFocusReason, Qt::ActiveWindowFocusReason, Qt::MouseFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, r);
        QApplication::sendEvent(field, &out);
        QFocusEvent in(QEvent::FocusIn, r);
        QApplication::sendEvent(field, &in);
    }
    EXPECT_EQ(lost, (std::vector<Qt::FocusReason>{Qt::TabFocusReason, Qt::MouseFocusReason}));
    EXPECT_EQ(got.size(), 4u) << "every focus received";
}

TEST(WidgetEvents, KeyFilterSeesTheKeyFirstAndMayDiscardIt)
{
    QWidget window;
    auto* events = new platform::WidgetEvents(&window);
    auto* field = new QLineEdit(&window);
    // Returning true discards the key, so of "axb" only the x never reaches the field.
    events->onKeyPress(field, [](QKeyEvent* e) { return e->text() == "x"; });
    typeKeys(field, "axb");
    EXPECT_EQ(field->text(), "ab");
    // A destroyed widget leaves the filter: a widget made later, which the
    // allocator mostly places at the freed address, gets none of its handler.
    const void* freed = field;
    delete field;
    auto* other = new QLineEdit(&window);
    // The lost-focus handler makes the object watch the new widget, so a key handler left over at
    // a reused address would have its chance to run.
    events->onLostFocus(other, [](Qt::FocusReason) {}); // watched, with no key handler
    typeKeys(other, "x");
    // Whether or not the new field reuses the freed address, the x must arrive; the message says
    // which case happened.
    EXPECT_EQ(other->text(), "x") << (static_cast<const void*>(other) == freed ? "at the freed address" : "elsewhere");
}

TEST(WidgetEvents, MouseDownRunsBeforeTheWidgetSeesThePress)
{
    QWidget window;
    auto* events = new platform::WidgetEvents(&window);
    auto* button = new QPushButton(&window);
    std::vector<Qt::MouseButton> downs;
    // It starts true, so it ends false only when the handler ran while the button was not yet
    // shown as down.
    bool downWhenSeen = true;
    events->onMouseDown(button, [&](Qt::MouseButton b) {
        downs.push_back(b);
        downWhenSeen = button->isDown();
    });
    // Both buttons are clicked; the handler must get each one, in order.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton})
        click(button, QPointF(1, 1), b);
    EXPECT_EQ(downs, (std::vector<Qt::MouseButton>{Qt::LeftButton, Qt::RightButton}));
    EXPECT_FALSE(downWhenSeen);
}
