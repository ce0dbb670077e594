// TFrmMstbrg: the item master window, an MDI child. Three edits and a
// navigator on the items (DataModule3.Databarang) and a "keluar" button that
// closes the window. The start-up makes the first one, owned by the
// application; Master > Barang makes more, owned by the main window. Each
// frees itself when it is closed.
#pragma once

#include <QPointer>

#include "ui/button.h"
#include "ui/db_edit.h"
#include "ui/db_navigator.h"
#include "ui/form.h"
#include "ui/label.h"

namespace niagora {

class TFrmMstbrg : public ui::TForm {
  public:
    explicit TFrmMstbrg(QWidget* owner);

    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit1;
    ui::TDBEdit* DBEdit2;
    ui::TDBEdit* DBEdit3;
    ui::TDBNavigator* DBNavigator1;
    ui::TButton* Button1;

    // Opens Tablebarang (an open table stays as it is).
    void FormActivate();
    void FormClose(ui::TCloseAction& Action);
    // "keluar": closes the window, which frees it.
    void Button1Click();
};

// The item master window made at start-up; null once the user has closed it.
extern QPointer<TFrmMstbrg> FrmMstbrg;

}  // namespace niagora
