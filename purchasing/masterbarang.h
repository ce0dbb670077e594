// TMasterBarang: the item master window "MasterBarang", one item of
// Tablebarang at a time in three edits (code, name, price) with a navigator
// that moves through, adds, deletes and posts items. Every "Master" >
// "Barang" command makes a new one in the main window, which owns it; it
// frees itself when closed.
#pragma once

#include "ui/button.h"
#include "ui/db_edit.h"
#include "ui/db_navigator.h"
#include "ui/form.h"
#include "ui/label.h"

namespace pasokra {

class TMasterBarang : public ui::TForm {
  public:
    explicit TMasterBarang(QWidget* owner);

    ui::TDBNavigator* DBNavigator1;
    ui::TButton* Button1;
    ui::TLabel* Label1;
    ui::TDBEdit* DBEdit1;
    ui::TLabel* Label2;
    ui::TDBEdit* DBEdit2;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit3;

    // Opens Tablebarang (an open table keeps its record and state).
    void FormActivate();
    // Frees the window.
    void FormClose(ui::TCloseAction& Action);
};

}  // namespace pasokra
