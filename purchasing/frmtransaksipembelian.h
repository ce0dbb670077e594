// TFrmTransaksipembelian: the purchase entry window "FrmTransaksipembelian".
// The current purchase header of Tablebeli in three edits (number, date,
// supplier code) and a lookup box of the supplier names, and its lines in a
// grid with a navigator that works on the lines. Nothing here moves to
// another header or posts one. Every "Transaksi" > "Pembelian" command makes
// a new one in the main window, which owns it; it frees itself when closed.
#pragma once

#include "ui/button.h"
#include "ui/db_edit.h"
#include "ui/db_grid.h"
#include "ui/db_lookup_combo_box.h"
#include "ui/db_navigator.h"
#include "ui/form.h"
#include "ui/label.h"

namespace pasokra {

class TFrmTransaksipembelian : public ui::TForm {
  public:
    explicit TFrmTransaksipembelian(QWidget* owner);

    ui::TDBGrid* DBGrid1;
    ui::TDBNavigator* DBNavigator1;
    ui::TButton* Button1;
    ui::TLabel* Label1;
    ui::TDBEdit* DBEdit1;
    ui::TLabel* Label2;
    ui::TDBEdit* DBEdit2;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit3;
    ui::TDBLookupComboBox* DBLookupComboBox1;

    // Opens Tablebeli, then Tabledbeli (which opens their lookup tables);
    // stops at the first that cannot be opened.
    void FormActivate();
    // Frees the window.
    void FormClose(ui::TCloseAction& Action);

  private:
    void createLines();
    void createHeader();
};

}  // namespace pasokra
