// TDatapembelian: the purchase inquiry window "Datapembelian". The purchase
// headers of Tablebeli in one grid and the lines of the current header in a
// second, both editable directly, with a navigator that only moves through
// the lines. Every "Data" > "Pembelian" command makes a new one in the main
// window, which owns it; it frees itself when closed.
#pragma once

#include "ui/button.h"
#include "ui/db_grid.h"
#include "ui/db_navigator.h"
#include "ui/form.h"

namespace pasokra {

class TDatapembelian : public ui::TForm {
  public:
    explicit TDatapembelian(QWidget* owner);

    ui::TDBGrid* DBGrid1;
    ui::TDBGrid* DBGrid2;
    ui::TDBNavigator* DBNavigator1;
    ui::TButton* Button1;

    // Opens Tablebeli, then Tabledbeli (which opens their lookup tables);
    // stops at the first that cannot be opened.
    void FormActivate();
    // Frees the window.
    void FormClose(ui::TCloseAction& Action);
};

}  // namespace pasokra
