// TForm4: Kulakra's supplier window "Form4", the suppliers of Tablesupplier
// (code, name, address) in a grid with a navigator. Every "Supplier" command
// makes a new one in the main window, which owns it.
#pragma once

#include "browse/common/grid_window.h"

namespace kulakra {

class TForm4 : public browse::GridWindow {
  public:
    explicit TForm4(QWidget* owner);
};

}  // namespace kulakra
