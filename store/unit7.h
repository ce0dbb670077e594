// TForm7: Kedaiva's sale inquiry window ("Lihat Transaksi Penjualan"). It
// shows one sale header with its customer and its lines; the search edit
// makes the sale with a typed invoice number current, or filters the shared
// sale headers to a customer's sales when eight characters of a customer code
// are typed. Closing the window switches that filter off again. Controls are
// owned through Qt parents; the form by the application. Its data-aware
// controls are bound to the data module by bindData, which the start-up calls
// once the module exists.
#pragma once

#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/db_check_box.h"
#include "ui/db_edit.h"
#include "ui/db_grid.h"
#include "ui/db_navigator.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/panel.h"

namespace kedaiva {

class TForm7 : public ui::TForm {
  public:
    explicit TForm7(QWidget* owner);
    ~TForm7() override;

    ui::TPanel* Panel1;
    ui::TLabel* Label1;
    ui::TComboBox* ComboBox1;
    ui::TLabel* Label2;
    ui::TEdit* Edit1;
    ui::TDBNavigator* DBNavigator1;
    ui::TBitBtn* BitBtn1;

    ui::TPanel* Panel2;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit1;
    ui::TLabel* Label4;
    ui::TDBEdit* DBEdit2;
    ui::TLabel* Label5;
    ui::TDBEdit* DBEdit3;
    ui::TDBEdit* DBEdit4;
    ui::TDBEdit* DBEdit5;
    ui::TDBEdit* DBEdit6;
    ui::TLabel* Label6;
    ui::TDBCheckBox* DBCheckBox1;

    ui::TDBGrid* DBGrid1;

    // Binds the data-aware controls to DataModule2's Datajual and DataSubjual.
    void bindData();

    // Opens the sale headers, then the sale lines.
    void FormActivate();
    // "Nomor Faktur": the filter off, then a key search for the typed number
    // (the first sale stays current when none has it). Otherwise: eight
    // characters filter the sale headers to that customer code.
    void Edit1Change();
    // Switches the customer filter off, which makes the first sale current;
    // while a new sale is entered with no filter on, it leaves the new sale
    // alone.
    void FormClose(ui::TCloseAction& action);
};

extern TForm7* Form7;

}  // namespace kedaiva
