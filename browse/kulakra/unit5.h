// TForm5: Kulakra's purchase window "Form5", the purchase rows of
// Tablepembelian in a grid with a navigator: the supplier and the item by
// their looked-up names, the quantity before the item's price, and the
// computed cost, discount and amount due. Every "Pembelian" command makes a
// new one in the main window, which owns it.
#pragma once

#include "browse/common/grid_window.h"

namespace kulakra {

class TForm5 : public browse::GridWindow {
  public:
    explicit TForm5(QWidget* owner);
};

}  // namespace kulakra
