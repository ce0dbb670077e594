// The lookup cell editor of data grids.
#include "db_grid_lookup_editor.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include "lookup_list_model.h"

namespace ui {

LookupCellEditor::LookupCellEditor(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
}

void LookupCellEditor::showPopup() {
    // The closed cell held only the entry it shows; the list is read now.
    auto* entries = dynamic_cast<LookupListModel*>(model());
    if (entries && entries->closed())
        setCurrentIndex(entries->openList());
    QComboBox::showPopup();
    LookupListModel::widenPopup(this);
}

void LookupCellEditor::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool opens = key == Qt::Key_F4 ||
                       ((key == Qt::Key_Down || key == Qt::Key_Up) && modifiers == Qt::AltModifier);
    if (opens) {
        QComboBox::keyPressEvent(event);
        return;
    }
    // Everything else is the grid's: moving between cells and rows, Enter,
    // Escape and Tab (which the grid's delegate sees first). A letter or
    // Space would pick an entry; the cell cannot be typed into.
    event->ignore();
}

void LookupCellEditor::wheelEvent(QWheelEvent* event) {
    // The wheel scrolls the grid; it never picks another entry.
    event->ignore();
}

}  // namespace ui
