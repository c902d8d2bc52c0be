/*
 * Judges each edit of a line edit only by the characters it adds. validate hands the rule the span
 * between the old and new text's shared start and end, while the textChanged hook keeps the old
 * text current. eachCharacterAsTyped builds such a rule from a per-character filter.
 */
#include "AddedTextValidator.h"

#include "TypingLimit.h"

#include <QLineEdit>
#include <algorithm>

namespace platform {

AddedTextValidator::AddedTextValidator(QLineEdit* field, Rule refused)
    : QValidator(field), m_field(field), m_refused(std::move(refused)), m_before(field->text())
{
    // The line edit announces only the changes it kept.
    connect(field, &QLineEdit::textChanged, this, [this](const QString& now) { m_before = now; });
    field->setValidator(this);
}

QValidator::State AddedTextValidator::validate(QString& input, int&) const
{
    if (input == m_before || isProgramWrite(m_field))
        return Acceptable;
    const qsizetype shorter = std::min(input.size(), m_before.size());
    qsizetype head = 0;
    while (head < shorter && input[head] == m_before[head])
        ++head;
    qsizetype tail = 0;
    // Bounded by what the head took, so the two shared parts never overlap: "aa" to "aaa" gives
    // head 2, tail 0 and added "a".
    while (tail < shorter - head && input[input.size() - 1 - tail] == m_before[m_before.size() - 1 - tail])
        ++tail;
    const QString added = input.mid(head, input.size() - head - tail);
    // A pure deletion adds nothing and always passes.
    return !added.isEmpty() && m_refused(added, m_before) ? Invalid : Acceptable;
}

AddedTextValidator::Rule eachCharacterAsTyped(std::function<bool(int code, const QString& textBefore)> passes)
{
    return [passes = std::move(passes)](const QString& added, const QString& before) {
        QString text = before;
        for (QChar c : added) {
            if (!passes(c.unicode(), text))
                return true;
            text += c;
        }
        return false;
    };
}

} // namespace platform
