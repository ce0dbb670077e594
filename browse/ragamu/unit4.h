// TForm4: Ragamu's customer window "Form4", the customers of Tablelgn (code,
// name, address) in a grid with a navigator. Every "Pelanggan" command makes
// a new one in the main window, which owns it.
#pragma once

#include "browse/common/grid_window.h"

namespace ragamu {

class TForm4 : public browse::GridWindow {
  public:
    explicit TForm4(QWidget* owner);
};

}  // namespace ragamu
