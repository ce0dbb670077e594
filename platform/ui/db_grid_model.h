// The table model behind a data grid. It reads the rows of the grid's data
// set on demand (only the rows the view shows are fetched) and writes edited
// cells into the current record. An open data set without rows shows one
// empty row, so that typing into it can start the first record.
//
// The view keeps an entry for every row it is given (its row header does),
// so a grid that is not shown is given none: the model is bound to its data
// set's rows while the grid is shown, and gives no rows before (a window
// made hidden at start-up) and after (a window closed).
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
    // The number of rows the view is given now: the data set's while bound.
    int boundRows() const;

    bool bound() const { return bound_; }
    // Gives the view the data set's rows (the grid is shown), or none (it is
    // hidden).
    void bind();
    void unbind();

  private:
    // The shown row of the current record, which the row header marks.
    int currentRow() const;

    TDBGrid* grid_;
    int rows_ = 0;
    int columns_ = 0;
    bool bound_ = false;
    // The row whose header last showed the current-record mark.
    int markedRow_ = -1;
};

}  // namespace ui
