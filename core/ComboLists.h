#pragma once

#include <QString>

class QComboBox;

namespace stavell::lists {

// The windows drive their lists as the forms runtime does: adding an item never
// selects it, and a selection made by code runs the list's click handler, which the
// caller does explicitly. So none of these emit the combo box's signals.

// Appends an item; the selection and the text stay as they were.
void addItem(QComboBox* list, const QString& text);

// Removes every item and the text.
void clear(QComboBox* list);

// The selected item; -1 when none, or when the text typed into an editable list is
// not that item's.
int listIndex(const QComboBox* list);

// Selects item `index` (-1: none, which also empties the text).
void setListIndex(QComboBox* list, int index);

// Removes item `index`; removing the selected item leaves none selected.
void removeItem(QComboBox* list, int index);

} // namespace stavell::lists
