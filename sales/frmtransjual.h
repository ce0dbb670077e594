// TFrmTransJual: the sale entry window, an MDI child made by
// transaksi > Penjualan with the main window as owner. The header of the
// current sale in edits and two lookup boxes (DataModule3.Datajual), the
// sale's lines in an editable grid (DataModule3.Datadjual), a navigator on the
// headers and a "keluar" button without an action. It frees itself when it is
// closed.
#pragma once

#include "ui/button.h"
#include "ui/db_edit.h"
#include "ui/db_grid.h"
#include "ui/db_lookup_combo_box.h"
#include "ui/db_navigator.h"
#include "ui/form.h"
#include "ui/label.h"

namespace niagora {

class TFrmTransJual : public ui::TForm {
  public:
    explicit TFrmTransJual(QWidget* owner);

    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TLabel* Label3;
    ui::TLabel* Label4;
    ui::TDBEdit* DBEdit1;
    ui::TDBEdit* DBEdit2;
    ui::TDBEdit* DBEdit3;
    // The customer's name and address; choosing either writes the customer's
    // code into "KodeLgn".
    ui::TDBLookupComboBox* DBLookupComboBox1;
    ui::TDBLookupComboBox* DBLookupComboBox2;
    // The lines: "Nofaktur", "Kodebrg", "Jumlah", "Namabrg", "Harga".
    ui::TDBGrid* DBGrid1;
    ui::TDBNavigator* DBNavigator1;
    // "keluar": no action; the window closes through its close box.
    ui::TButton* Button1;

    // Opens Tablejual, then Tabledjual.
    void FormActivate();
    void FormClose(ui::TCloseAction& Action);

  private:
    void createHeader();
};

}  // namespace niagora
