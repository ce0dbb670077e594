// Cell editors of data grids.
#include "db_grid_delegate.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "control.h"
#include "db/dataset.h"
#include "db_grid.h"
#include "db_grid_lookup_editor.h"
#include "db_grid_model.h"
#include "lookup_list_model.h"

namespace ui {

namespace {

const char* const kChanged = "uiEditorChanged";

}  // namespace

DBGridDelegate::DBGridDelegate(TDBGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

bool DBGridDelegate::editorChanged(const QWidget* editor) {
    return editor && editor->property(kChanged).toBool();
}

void DBGridDelegate::setEditorChanged(QWidget* editor, bool changed) {
    if (editor)
        editor->setProperty(kChanged, changed);
}

QWidget* DBGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex& index) const {
    db::TField* field = grid_->columnField(index.column());
    QWidget* editor = nullptr;
    if (field && field->Lookup() && field->LookupDataSet) {
        auto* list = new LookupCellEditor(parent);
        const int column = index.column();
        LookupListModel::attach(
            list, new LookupListModel([grid = grid_, column] { return grid->columnField(column); },
                                      LookupListModel::Closed{}, list));
        QObject::connect(list, &QComboBox::activated, list, [this, list] {
            setEditorChanged(list, true);
            grid_->startEdit();
            grid_->commitCellEditor();
        });
        editor = list;
    } else {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        if (field && field->DataType() == db::ftString && field->Size() > 0)
            line->setMaxLength(field->Size());
        QObject::connect(line, &QLineEdit::textEdited, line, [this, line] {
            setEditorChanged(line, true);
            grid_->startEdit();
        });
        editor = line;
    }
    grid_->editorCreated(editor);
    return editor;
}

void DBGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // A change not yet written stays in the editor when the values are shown
    // again (starting the record's edit shows them again).
    if (editorChanged(editor))
        return;
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        db::TField* field = grid_->columnField(index.column());
        db::TField* key = field ? field->DataSet()->FindField(field->KeyFields) : nullptr;
        auto* entries = dynamic_cast<LookupListModel*>(list->model());
        if (entries && entries->closed() && key)
            entries->showClosed(key->Value(), field->Value());
        list->setCurrentIndex(key && entries ? entries->rowOfKey(key->Value()) : -1);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(index.data(Qt::EditRole).toString());
    }
}

void DBGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    grid_->editorReleased(editor);
    QStyledItemDelegate::destroyEditor(editor, index);
}

bool DBGridDelegate::eventFilter(QObject* object, QEvent* event) {
    // Keys that write the cell and move on, and the focus leaving the grid:
    // when the data set refuses the value, the editor stays open in its cell.
    auto* editor = qobject_cast<QWidget*>(object);
    bool leaving = false;
    if (event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        leaving = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
                  key == Qt::Key_Enter;
    }
    if (editor && leaving && !grid_->commitCellEditor())
        return true;
    if (editor && event->type() == QEvent::FocusOut) {
        auto* focus = static_cast<QFocusEvent*>(event);
        // Another window taking the focus for a while (a message box, the
        // error box, another window, a list) leaves the cell in edit as it
        // is; the base would write it and close the editor.
        if (focus->reason() == Qt::ActiveWindowFocusReason ||
            focus->reason() == Qt::PopupFocusReason ||
            focusStaysWith(editor, QApplication::focusWidget()))
            return false;
        // The grid is told before the base closes the editor.
        if (grid_->editorFocusOut(editor, focus))
            return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void DBGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    if (!editorChanged(editor))
        return;
    bool written = false;
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        written = model->setData(index, list->currentData(), DBGridModel::LookupKeyRole);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        written = model->setData(index, line->text(), Qt::EditRole);
    }
    if (written)
        setEditorChanged(editor, false);
}

}  // namespace ui
