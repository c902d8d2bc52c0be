/*
 * Each ComboList change runs under a QSignalBlocker, so the combo emits no change signals for it;
 * an index outside the list reads as an empty text or data 0, and setting data there does nothing.
 */
#include "ComboBox.h"

#include <QSignalBlocker>
#include <QWheelEvent>

namespace platform {

// StrongFocus gives focus by tab or click only, so turning the wheel over the list never focuses
// it.
ComboBox::ComboBox(QWidget* parent) : QComboBox(parent), m_list(this) { setFocusPolicy(Qt::StrongFocus); }

void ComboBox::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event passes on to the parent widget, which scrolls instead.
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

void ComboList::clear()
{
    const QSignalBlocker block(m_combo);
    m_combo->clear();
}

void ComboList::addItem(const QString& text)
{
    const QSignalBlocker block(m_combo);
    const bool wasEmpty = m_combo->count() == 0;
    m_combo->addItem(text, 0);
    // A first entry does not select itself: the list keeps "nothing selected"
    // until code or the user selects.
    if (wasEmpty)
        m_combo->setCurrentIndex(-1);
}

int ComboList::listCount() const { return m_combo->count(); }

QString ComboList::list(int index) const
{
    return index >= 0 && index < m_combo->count() ? m_combo->itemText(index) : QString();
}

void ComboList::setItemData(int index, int data)
{
    if (index >= 0 && index < m_combo->count())
        m_combo->setItemData(index, data);
}

int ComboList::itemData(int index) const
{
    return index >= 0 && index < m_combo->count() ? m_combo->itemData(index).toInt() : 0;
}

int ComboList::listIndex() const { return m_combo->currentIndex(); }

void ComboList::setListIndex(int index)
{
    {
        const QSignalBlocker block(m_combo);
        // An index outside the list, such as 5 with three entries, becomes -1 and clears the
        // selection.
        m_combo->setCurrentIndex(index >= 0 && index < m_combo->count() ? index : -1);
    }
    // The handler runs after the blocker's scope ends, even when the index did not change.
    if (m_handler)
        m_handler();
}

} // namespace platform
