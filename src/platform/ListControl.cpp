/*
 * Stores a PlainList's entries in a vector; an index outside it is ignored on writes and read back
 * as empty text or 0.
 */
#include "ListControl.h"

namespace platform {

void PlainList::clear()
{
    m_items.clear();
    m_index = -1;
}

void PlainList::addItem(const QString& text) { m_items.push_back({text, 0}); }

QString PlainList::list(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index].text : QString();
}

void PlainList::setItemData(int index, int data)
{
    if (index >= 0 && index < m_items.size())
        m_items[index].data = data;
}

int PlainList::itemData(int index) const { return index >= 0 && index < m_items.size() ? m_items[index].data : 0; }

// An index out of range, such as 3 with three entries, becomes -1.
void PlainList::setListIndex(int index) { m_index = index >= 0 && index < m_items.size() ? index : -1; }

} // namespace platform
