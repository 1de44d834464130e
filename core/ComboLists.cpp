#include "ComboLists.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace stavell::lists {

void addItem(QComboBox* list, const QString& text)
{
    const QSignalBlocker blocker(list);
    const int index = list->currentIndex();
    const QString typed = list->currentText();
    list->addItem(text);
    if (index < 0) {
        // Qt selects the first item added to an empty list; the runtime does not.
        list->setCurrentIndex(-1);
        if (list->isEditable())
            list->setEditText(typed);
    }
}

void clear(QComboBox* list)
{
    const QSignalBlocker blocker(list);
    list->clear();
    if (list->isEditable())
        list->setEditText(QString());
}

int listIndex(const QComboBox* list)
{
    const int index = list->currentIndex();
    if (index < 0)
        return -1;
    if (list->isEditable() && list->currentText() != list->itemText(index))
        return -1;
    return index;
}

void setListIndex(QComboBox* list, int index)
{
    const QSignalBlocker blocker(list);
    list->setCurrentIndex(index);
}

void removeItem(QComboBox* list, int index)
{
    const QSignalBlocker blocker(list);
    const bool wasSelected = list->currentIndex() == index;
    list->removeItem(index);
    if (wasSelected)
        list->setCurrentIndex(-1); // Qt would move the selection to a neighbour
}

} // namespace stavell::lists
