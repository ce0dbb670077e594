// The table model behind a data grid. It reads the rows of the grid's data
// set on demand (only the rows the view shows are fetched) and writes edited
// cells into the current record. An open data set without rows shows one
// empty row, so that typing into it can start the first record.
//
// The view keeps an entry for every row it is given (its row header does),
// so it is never given all the rows of a data set of millions: the model
// gives it a window of at most windowRows() rows of the data set, which the
// grid moves along as it scrolls (the grid's scroll bar counts the data set's
// rows). Model row r is row firstRow() + r of the data set. A grid that is
// not shown is given no rows: the model is bound to its data set's rows while
// the grid is shown, and gives none before (a window made hidden at start-up)
// and after (a window closed).
#pragma once

#include <QAbstractTableModel>

namespace db {
class TField;
}

namespace ui {

class TDBGrid;

class DBGridModel : public QAbstractTableModel {
  public:
    // The role that carries the key chosen in a lookup column's list.
    static constexpr int LookupKeyRole = Qt::UserRole + 1;
    // How many rows of the data set the view is given at most: many screens
    // of rows, so that the window moves only when the grid scrolls far.
    static constexpr int kWindowRows = 8192;

    explicit DBGridModel(TDBGrid* grid);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Reads rows and columns anew (the data set opened or closed, the
    // columns changed). Open editors are closed.
    void reload();
    // The rows changed: a different number of rows is read anew (the grid
    // closes its editor first), else only the values are shown again.
    void rowsChanged();
    // The values of the shown rows changed (a move, a field write).
    void valuesChanged();
    // The number of rows the data set gives now.
    int dataSetRows() const;
    // The number of rows the view shows now: the data set's while bound.
    int boundRows() const;
    // The number of data set rows the grid shows (and scrolls over), as
    // last read.
    int totalRows() const { return total_; }

    // The window: model row r is data set row firstRow() + r.
    int firstRow() const { return first_; }
    int rowOf(const QModelIndex& index) const { return first_ + index.row(); }
    bool holdsRow(int row) const { return row >= first_ && row < first_ + rows_; }
    // The cell of a data set row, or an invalid index when the window does
    // not hold the row.
    QModelIndex cell(int row, int column) const;
    // Where the window starts when rows [top, top + count) of the data set
    // are to be in it: where it is when they are, else around them.
    int windowFor(int top, int count) const;
    // Moves the window to start at data set row first. Cells the view keeps
    // (the current cell, an open editor) follow their rows; those of rows
    // the window no longer holds become invalid.
    void moveWindow(int first);
    // The window size of grids made from now on (tests use small windows).
    static int windowRows();
    static void setWindowRows(int rows);

    bool bound() const { return bound_; }
    // Gives the view the data set's rows (the grid is shown), or none (it is
    // hidden).
    void bind();
    void unbind();

  private:
    // The shown row of the current record, which the row header marks.
    int currentRow() const;

    TDBGrid* grid_;
    int total_ = 0;
    int first_ = 0;
    int rows_ = 0;
    int columns_ = 0;
    bool bound_ = false;
    // The data set row whose header last showed the current-record mark.
    int markedRow_ = -1;
};

}  // namespace ui
