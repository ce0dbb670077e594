// TFrmdataBrg: the item inquiry window, an MDI child made by Inquiry > Barang
// with the main window as owner. A grid of the items (DataModule3.Databarang),
// a navigator with the move buttons and Cancel, and a "keluar" button without
// an action. It frees itself when it is closed.
#pragma once

#include "ui/button.h"
#include "ui/db_grid.h"
#include "ui/db_navigator.h"
#include "ui/form.h"

namespace niagora {

class TFrmdataBrg : public ui::TForm {
  public:
    explicit TFrmdataBrg(QWidget* owner);

    // "Kodebrg", "Namabrg", "Harga"; editable.
    ui::TDBGrid* DBGrid1;
    // First, prior, next, last and cancel.
    ui::TDBNavigator* DBNavigator1;
    // "keluar": no action; the window closes through its close box.
    ui::TButton* Button1;

    // Opens Tablebarang (an open table stays as it is).
    void FormActivate();
    void FormClose(ui::TCloseAction& Action);
};

}  // namespace niagora
