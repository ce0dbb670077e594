// TForm4: Kedaiva's item edit window ("edit data barang"). A search edit
// moves the shared item table to the nearest item by code or, as the combo box
// chooses, by name; data-aware edits change the current item, and tool buttons
// post, cancel, or put the table back into code order and close. Controls are
// owned through Qt parents; the form by the application. Its data-aware
// controls are bound to the data module by bindData, which the start-up calls
// once the module exists.
#pragma once

#include "ui/combo_box.h"
#include "ui/db_edit.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/panel.h"
#include "ui/speed_button.h"

namespace kedaiva {

class TForm4 : public ui::TForm {
  public:
    explicit TForm4(QWidget* owner);
    ~TForm4() override;

    ui::TPanel* Panel1;
    ui::TLabel* Label1;
    ui::TEdit* Edit1;
    ui::TLabel* Label2;
    ui::TComboBox* ComboBox1;

    ui::TPanel* Panel2;
    ui::TLabel* Label3;
    ui::TDBEdit* DBEdit1;
    ui::TLabel* Label4;
    ui::TDBEdit* DBEdit2;
    ui::TLabel* Label5;
    ui::TDBEdit* DBEdit3;
    ui::TLabel* Label6;
    ui::TDBEdit* DBEdit4;
    ui::TLabel* Label7;
    ui::TDBEdit* DBEdit5;
    ui::TSpeedButton* SpeedButton1;
    ui::TSpeedButton* SpeedButton2;
    ui::TSpeedButton* SpeedButton3;

    // Binds the data-aware edits to DataModule2->Databarang.
    void bindData();

    void FormActivate();
    // "Kode barang" orders the item table by code; anything else by name.
    void ComboBox1Change();
    // Nearest search for the text on the item table's current order.
    void Edit1Change();
    // "&Save": posts a pending edit, or a pending insert that holds a change.
    void SpeedButton1Click();
    // "C&ancel": drops a pending edit or insert.
    void SpeedButton2Click();
    // "&Close": back to code order, then closes the window.
    void SpeedButton3Click();
};

extern TForm4* Form4;

}  // namespace kedaiva
