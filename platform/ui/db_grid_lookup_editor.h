// The cell editor of a grid's lookup column: a list of the lookup data set's
// result values that cannot be typed into. While the list is closed the keys
// that move about the grid (Up, Down, Page Up, Page Down, Home, End) and the
// mouse wheel go on to the grid, and letters change nothing; Alt+Down, F4 or
// a click opens the list, where the arrows move, Enter or a click chooses and
// Escape closes it unchanged. The list opens at least as wide as its cell
// and wide enough for its entries. The grid owns the editor through Qt parents.
#pragma once

#include <QComboBox>

namespace ui {

class LookupCellEditor : public QComboBox {
  public:
    explicit LookupCellEditor(QWidget* parent);

    // Opens the list wide enough for its entries (LookupListModel::widenPopup).
    void showPopup() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace ui
