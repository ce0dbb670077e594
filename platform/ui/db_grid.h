// TDBGrid: a grid on the rows of a data source's data set, one row per
// record and one column per listed field (or every field). It fetches only the
// rows it shows. Typing into a cell starts an edit of that record (an insert
// when the data set has no rows); the cell's value is written when the cell
// is left, and the record is posted when another row becomes current. Down on
// the last row and the Insert key add a new row; a new row left untouched is
// dropped when the grid is left. Lookup columns open a list of the lookup
// data set's values; calculated columns cannot be edited. The current row
// follows the data set's cursor both ways. OnColExit runs when the current
// column changes, after the edited value of the column being left has been
// written and while that column is still the selected one. A grid that is
// not shown gives its view no rows (db_grid_model.h); it shows the rows of
// its data set, scrolled as they were, when it is shown again. The view is
// given a window of the data set's rows (db_grid_model.h), so that its cost
// does not grow with the data set: the vertical scroll bar counts the data
// set's rows (a step per row, as a view given every row has), and the grid
// moves the window along when it scrolls, moves or shows a row outside it.
#pragma once

#include <QPointer>
#include <QTableView>
#include <functional>
#include <memory>

#include "control.h"
#include "db/datasource.h"
#include "db_grid_columns.h"

namespace ui {

class DBGridModel;
class DBGridDelegate;

class TDBGrid : public TWidgetControl<QTableView> {
  public:
    TDBGrid(QWidget* owner, const QString& name);
    ~TDBGrid() override;

    db::TDataSource* DataSource() const;
    void SetDataSource(db::TDataSource* source);
    TDBGridColumns* Columns() { return &columns_; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // The field of the selected column, or nullptr.
    db::TField* SelectedField() const { return columnField(selectedColumn_); }
    int SelectedIndex() const { return selectedColumn_; }
    void SetSelectedIndex(int column);

    std::function<void()> OnColEnter;
    std::function<void()> OnColExit;

    bool wantsReturn() const override { return true; }
    // Scrolls to the cell: its row by the data set's rows, as the view would.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // --- For the model and the cell editors ---
    db::TDataSet* dataSet() const;
    int columnCount() const;
    db::TField* columnField(int column) const;
    QString columnTitle(int column) const;
    bool columnEditable(int column) const;
    // Writes an edited cell (a text, or a lookup key) into the current
    // record; a refused value is shown in the error box and the cell stays
    // in edit. Returns whether it was written.
    bool writeCell(const QModelIndex& index, const QVariant& value, bool lookupKey);
    // The user began changing the current cell: start the record's edit.
    void startEdit();
    void editorCreated(QWidget* editor);
    void editorReleased(QWidget* editor);
    // The cell editor is losing the focus (the delegate asks before it closes
    // the editor). Leaving the grid writes the cell and leaves the grid (its
    // exit event runs); returns true when the value was refused and the focus
    // stays in the cell.
    bool editorFocusOut(QWidget* editor, QFocusEvent* focus);
    // Writes the open cell editor's change now; a refused value is shown in
    // the error box and the editor stays. Returns whether it was written.
    bool commitCellEditor();
    void columnsChanged();
    // Repaints the header of the row (its current-record mark changed).
    void updateRowHeader(int row);

  protected:
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void doExit() override;
    void settleInput() override;

  private:
    class Link;
    void dataEvent(db::DataEvent event);
    // Makes the grid's current cell the data set's current record.
    void syncCurrent();
    // The data set row of the current cell; the data set's current record
    // while the window does not hold it (the grid was scrolled far away).
    int currentDataRow() const;
    int rowHeight() const;
    // Sets the vertical scroll bar over the data set's rows.
    void layoutRows();
    // Shows the rows the vertical scroll bar stands on: moves the window
    // when they lie outside it, and the row header's offset within it.
    void placeRows();
    // Scrolls so that a data set row shows, as the view scrolls to a cell.
    void scrollToRow(int row, ScrollHint hint);
    void moveDataSetTo(int row);
    // Writes the open cell editor's change now; false when it was refused
    // (refused_ then says why).
    bool commitEditor();
    // Goes back into the refused cell with the typed text.
    void reopenRefusedCell();
    void dropEditor();
    // Opens the cell's editor and its list when the cell is an editable
    // lookup cell; returns whether it did.
    bool openLookupList(const QModelIndex& index);
    void applyColumnWidths();
    void updateEditTriggers();
    bool canAddRows() const;

    std::unique_ptr<Link> link_;
    DBGridModel* model_;
    DBGridDelegate* delegate_;
    TDBGridColumns columns_;
    QPointer<QWidget> editor_;
    // The current cell a left button went down on, until it comes up.
    QPersistentModelIndex pressedCell_;
    // The cell whose value the data set refused, what was typed and why.
    struct Refusal {
        QModelIndex cell;
        QString text;
        QString message;
    } refused_;
    int selectedColumn_ = 0;
    // Where the rows were scrolled to when the grid was last hidden.
    int hiddenScroll_ = 0;
    int geometryDepth_ = 0;
    bool syncing_ = false;
    bool followingCurrent_ = false;  // the window moves to the current row
    bool columnChanging_ = false;    // OnColExit and OnColEnter are running
    bool readOnly_ = false;
};

}  // namespace ui
