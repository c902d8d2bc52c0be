/*
 * Keeps each option group's single tab stop in place. Every change of check state, every loss of
 * focus and every new parent runs holdTabStop, which collects the group through optionGroup. It
 * then gives Qt::TabFocus to one button and takes it from the rest. The stop is the focused
 * button, else this button while it is being checked, else the checked one, else the first.
 */
#include "OptionButton.h"
#include "Named.h"

#include <QButtonGroup>
#include <QEvent>

namespace platform {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {}

OptionButton::OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

QList<QAbstractButton*> OptionButton::optionGroup() const
{
    if (const QButtonGroup* g = group())
        return g->exclusive() ? g->buttons() : QList<QAbstractButton*>{const_cast<OptionButton*>(this)};
    const QWidget* parent = parentWidget();
    if (!autoExclusive() || !parent)
        return {const_cast<OptionButton*>(this)};
    QList<QAbstractButton*> buttons;
    // Only direct children of the parent count: auto-exclusive, checkable, outside any
    // QButtonGroup, and of any button class.
    for (QAbstractButton* b : parent->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        if (b->autoExclusive() && b->isCheckable() && !b->group())
            buttons.push_back(b);
    return buttons;
}

void OptionButton::holdTabStop()
{
    const QList<QAbstractButton*> buttons = optionGroup();
    if (buttons.isEmpty())
        return;
    QAbstractButton* stop = nullptr;
    for (QAbstractButton* b : buttons)
        if (b->hasFocus())
            stop = b;
    // While this button is being checked the one it replaces is still on.
    if (!stop && isChecked())
        stop = this;
    for (QAbstractButton* b : buttons)
        if (!stop && b->isChecked())
            stop = b;
    if (!stop)
        stop = buttons.first();
    for (QAbstractButton* b : buttons) {
        const Qt::FocusPolicy policy = b->focusPolicy();
        // Only the TabFocus bit changes, so click focus and the rest of each button's policy stay
        // as they were.
        b->setFocusPolicy(b == stop ? Qt::FocusPolicy(policy | Qt::TabFocus) : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

// Every setChecked comes here (blocked signals or not); a click comes
// through nextCheckState.
void OptionButton::checkStateSet()
{
    QRadioButton::checkStateSet();
    holdTabStop();
}

void OptionButton::nextCheckState()
{
    QRadioButton::nextCheckState();
    holdTabStop();
}

void OptionButton::focusOutEvent(QFocusEvent* event)
{
    QRadioButton::focusOutEvent(event);
    // Runs after focus has left, so the stop no longer follows this button's focus.
    holdTabStop();
}

void OptionButton::changeEvent(QEvent* event)
{
    QRadioButton::changeEvent(event);
    // A button put into its frame joins that frame's group.
    if (event->type() == QEvent::ParentChange)
        holdTabStop();
}

QRadioButton* newOptionButton(QWidget* parent) { return new OptionButton(parent); }

QRadioButton* newOptionButton(const QString& text, QWidget* parent) { return new OptionButton(text, parent); }

} // namespace platform
