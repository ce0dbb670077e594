// TFrmDataJual: the sale inquiry window, an MDI child made by
// Inquiry > Penjualan with the main window as owner. A grid of the sale
// headers with every field (DataModule3.Datajual), a navigator with the move
// buttons and Cancel, a "keluar" button that closes the window, and a grid of
// the current sale's lines with every field, "Bayar" last
// (DataModule3.Datadjual). It frees itself when it is closed.
#pragma once

#include "ui/button.h"
#include "ui/db_grid.h"
#include "ui/db_navigator.h"
#include "ui/form.h"

namespace niagora {

class TFrmDataJual : public ui::TForm {
  public:
    explicit TFrmDataJual(QWidget* owner);

    ui::TDBGrid* DBGrid1;
    // First, prior, next, last and cancel.
    ui::TDBNavigator* DBNavigator1;
    ui::TButton* Button1;
    ui::TDBGrid* DBGrid2;

    // Opens Tablejual, then Tabledjual.
    void FormActivate();
    void FormClose(ui::TCloseAction& Action);
    // "keluar": closes the window, which frees it.
    void Button1Click();
};

}  // namespace niagora
