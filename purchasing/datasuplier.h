// TDatasuplier: the supplier inquiry window "Datasuplier", every supplier of
// Tablesuplier in a grid that can be edited directly, with a navigator that
// only moves. Every "Data" > "Suplier" command makes a new one in the main
// window, which owns it; it frees itself when closed.
#pragma once

#include "ui/button.h"
#include "ui/db_grid.h"
#include "ui/db_navigator.h"
#include "ui/form.h"

namespace pasokra {

class TDatasuplier : public ui::TForm {
  public:
    explicit TDatasuplier(QWidget* owner);

    ui::TDBGrid* DBGrid1;
    ui::TDBNavigator* DBNavigator1;
    ui::TButton* Button1;

    // Opens Tablesuplier (an open table keeps its record and state).
    void FormActivate();
    // Frees the window.
    void FormClose(ui::TCloseAction& Action);
};

}  // namespace pasokra
