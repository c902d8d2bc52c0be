#pragma once
// A drop-down selection list with its program-side view: changes made through
// list() run with signals blocked and then run the list's handler once.
// The list takes the mouse wheel only when it has the focus, and the wheel
// does not give it the focus: a wheel turned over a list on the way to
// somewhere else changes no selection unseen (it scrolls what lies beneath).

#include "platform/ListControl.h"

#include <QComboBox>
#include <functional>

namespace platform {

// A QComboBox seen as a ListControl. Changes made through it run with the
// combo's signals blocked; when a handler is set, every setListIndex then
// runs it exactly once, as a selection made by code does in this program.
class ComboList : public ListControl {
public:
    explicit ComboList(QComboBox* combo) : m_combo(combo) {}
    void clear() override;
    void addItem(const QString& text) override;
    int listCount() const override;
    QString list(int index) const override;
    void setItemData(int index, int data) override;
    int itemData(int index) const override;
    int listIndex() const override;
    void setListIndex(int index) override;
    void setHandler(std::function<void()> handler) { m_handler = std::move(handler); }
    QComboBox* combo() const { return m_combo; }

private:
    QComboBox* m_combo;
    std::function<void()> m_handler;
};

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    ComboList& list() { return m_list; }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    ComboList m_list;
};

} // namespace platform
