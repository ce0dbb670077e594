// TForm5: Ragamu's sales window "Form5", the sale rows of Tablejual in a grid
// with a navigator: the customer and the item by their looked-up names, the
// item's price and the computed cost, discount and amount due. Every
// "Penjualan" command makes a new one in the main window, which owns it.
#pragma once

#include "browse/common/grid_window.h"

namespace ragamu {

class TForm5 : public browse::GridWindow {
  public:
    explicit TForm5(QWidget* owner);
};

}  // namespace ragamu
