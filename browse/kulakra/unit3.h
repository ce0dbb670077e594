// TForm3: Kulakra's item window "Form3", the items of Tablebarang (code,
// name, price) in a grid with a navigator. Every "Barang" command makes a new
// one in the main window, which owns it.
#pragma once

#include "browse/common/grid_window.h"

namespace kulakra {

class TForm3 : public browse::GridWindow {
  public:
    explicit TForm3(QWidget* owner);
};

}  // namespace kulakra
