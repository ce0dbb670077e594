// TDatabarang: the item inquiry window "Databarang", every item of
// Tablebarang in a grid that cannot be edited, with a navigator that only
// moves. Every "Data" > "Barang" command makes a new one in the main window,
// which owns it; it frees itself when closed.
#pragma once

#include "ui/button.h"
#include "ui/db_grid.h"
#include "ui/db_navigator.h"
#include "ui/form.h"

namespace pasokra {

class TDatabarang : public ui::TForm {
  public:
    explicit TDatabarang(QWidget* owner);

    ui::TDBGrid* DBGrid1;
    ui::TDBNavigator* DBNavigator1;
    ui::TButton* Button1;

    // Opens Tablebarang (an open table keeps its record and state).
    void FormActivate();
    // Frees the window.
    void FormClose(ui::TCloseAction& Action);
};

}  // namespace pasokra
