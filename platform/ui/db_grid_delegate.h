// The cell editors of a data grid: a line edit that takes at most the field's
// width, and for a lookup column a list of the lookup data set's result
// values that cannot be typed into; choosing one writes that row's key. A
// cell is written only when its editor was changed.
#pragma once

#include <QStyledItemDelegate>

namespace ui {

class TDBGrid;

class DBGridDelegate : public QStyledItemDelegate {
  public:
    explicit DBGridDelegate(TDBGrid* grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    // True when the editor holds a change not yet written.
    static bool editorChanged(const QWidget* editor);
    static void setEditorChanged(QWidget* editor, bool changed);

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    TDBGrid* grid_;
};

}  // namespace ui
