// TFrmMstPelanggan: the customer master window, an MDI child made by
// Master > Pelanggan with the main window as owner. Three edits and a
// navigator on the customers (DataModule3.Datapelanggan) and a "keluar"
// button without an action. It frees itself when it is closed.
#pragma once

#include "ui/button.h"
#include "ui/db_edit.h"
#include "ui/db_navigator.h"
#include "ui/form.h"
#include "ui/label.h"

namespace niagora {

class TFrmMstPelanggan : public ui::TForm {
  public:
    explicit TFrmMstPelanggan(QWidget* owner);

    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit1;
    ui::TDBEdit* DBEdit2;
    ui::TDBEdit* DBEdit3;
    ui::TDBNavigator* DBNavigator1;
    // "keluar": no action; the window closes through its close box.
    ui::TButton* Button1;

    // Opens Tablepelanggan (an open table stays as it is).
    void FormActivate();
    void FormClose(ui::TCloseAction& Action);
};

}  // namespace niagora
