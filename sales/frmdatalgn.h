// TFrmDataLgn: the customer inquiry window, an MDI child made by
// Inquiry > Pelanggan with the main window as owner. A grid of the customers
// (DataModule3.Datapelanggan), a navigator with the move buttons and Cancel,
// and a "keluar" button without an action. It frees itself when it is closed.
#pragma once

#include "ui/button.h"
#include "ui/db_grid.h"
#include "ui/db_navigator.h"
#include "ui/form.h"

namespace niagora {

class TFrmDataLgn : public ui::TForm {
  public:
    explicit TFrmDataLgn(QWidget* owner);

    // "Kodelgn", "Nama", "Alamat"; editable.
    ui::TDBGrid* DBGrid1;
    // First, prior, next, last and cancel.
    ui::TDBNavigator* DBNavigator1;
    // "keluar": no action; the window closes through its close box.
    ui::TButton* Button1;

    // Opens Tablepelanggan (an open table stays as it is).
    void FormActivate();
    void FormClose(ui::TCloseAction& Action);
};

}  // namespace niagora
