/*
 * Builds the numeric field from three parts: a typing limit, a validator for pasted or dropped
 * text, and a key filter that runs keyDiscarded on each key press, with the field's current text
 * as the text before the key.
 */
#include "NumericField.h"

#include "KeyEvents.h"
#include "WidgetEvents.h"
#include "platform/Keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace platform {

void makeNumericField(QLineEdit* field, int maxLength, bool decimal, WidgetEvents& events)
{
    setTypingLimit(field, maxLength);
    // Pasted or dropped text must pass the same rule as typed keys.
    static const QRegularExpression whole(QStringLiteral("[0-9]*"));
    static const QRegularExpression dec(QStringLiteral("[0-9]*\\.?[0-9]*"));
    field->setValidator(new QRegularExpressionValidator(decimal ? dec : whole, field));
    events.onKeyPress(field, [field, decimal](QKeyEvent* e) { return keyDiscarded(*e, field->text(), decimal); });
}

bool keyDiscarded(const QKeyEvent& key, const QString& textBefore, bool decimal)
{
    // Tab, Shift+Tab and Delete are let through before any other test, whatever text they carry,
    // so focus moves and deletion still work.
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Delete)
        return false;
    if (key.text().isEmpty())
        return false;
    const int k = keyAscii(key);
    if (k < 0)
        return true;
    if (k >= kAsciiEnd)
        return true;
    if (k == kAsciiBackspace)
        return false;
    if (k >= '0' && k <= '9')
        return false;
    // With "3.1" already typed, a second "." falls through to true and is discarded.
    if (decimal && k == '.' && !textBefore.contains('.'))
        return false;
    return true;
}

} // namespace platform
