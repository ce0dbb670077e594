// TDaftarbrg: Kedaiva's item inquiry window ("Daftar Barang"). A read-only
// grid and a navigator list the shared item table by code or by name, with a
// nearest search as the user types; or, through "&Proses", the items whose
// stock reaches a typed minimum, selected on the shared scratch query. The
// start-up makes one, hidden; every "Inquiry" > "Master" > "Barang" makes
// another, owned by the main menu. Controls are owned through Qt parents.
#pragma once

#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/db_grid.h"
#include "ui/db_navigator.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace kedaiva {

class TDaftarbrg : public ui::TForm {
  public:
    // A window made after the data module binds itself at once; the one of
    // the start-up is bound by bindData.
    explicit TDaftarbrg(QWidget* owner);
    ~TDaftarbrg() override;

    ui::TPanel* Panel1;
    ui::TLabel* Label1;
    ui::TComboBox* ComboBox1;
    ui::TLabel* Label2;
    ui::TEdit* Edit1;
    ui::TDBNavigator* DBNavigator1;
    ui::TBitBtn* BitBtn1;
    ui::TBitBtn* BitBtn2;
    ui::TDBGrid* DBGrid1;

    // Binds the grid and the navigator to DataModule2->Databarang.
    void bindData();

    // Disables "&Proses".
    void FormActivate();
    // "Kode Barang" and "Nama Barang" show the item table in that order
    // without a filter; anything else enables "&Proses".
    void ComboBox1Change();
    // Nearest search while the item table is shown.
    void Edit1Change();
    // "&Proses": the items whose stock is at least the typed number.
    void BitBtn2Click();

  private:
    void showItems(const QString& order);
};

// The window made at start-up (never the one the menu shows).
extern TDaftarbrg* Daftarbrg;

}  // namespace kedaiva
