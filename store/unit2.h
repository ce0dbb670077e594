// TForm2: Kedaiva's item master list. An editable grid and a navigator on the
// item table, and tool buttons to add an item (the new-item window), edit the
// current item (the item edit window) and delete the current item after two
// questions. "Cari" and "Close" have no action; the window is closed with its
// close box. Controls are owned through Qt parents; the form
// by the application. Its data-aware controls are bound to the data module by
// bindData, which the start-up calls once the module exists.
#pragma once

#include "ui/db_grid.h"
#include "ui/db_navigator.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/speed_button.h"

namespace kedaiva {

class TForm2 : public ui::TForm {
  public:
    explicit TForm2(QWidget* owner);
    ~TForm2() override;

    ui::TDBGrid* DBGrid1;
    ui::TPanel* Panel1;
    ui::TDBNavigator* DBNavigator1;
    ui::TSpeedButton* SpeedButton1;
    ui::TSpeedButton* SpeedButton2;
    ui::TSpeedButton* SpeedButton3;
    ui::TSpeedButton* SpeedButton4;
    ui::TSpeedButton* SpeedButton5;

    // Binds the grid and the navigator to DataModule2->Databarang.
    void bindData();

    void FormActivate();
    // "Tambah": the new-item window, modally.
    void SpeedButton1Click();
    // "Edit": the item edit window, modally, on the current item.
    void SpeedButton2Click();
    // "Hapus": deletes the current item after "Akan Menghapus data ?" and
    // "Anda yakin ?" are both answered Yes.
    void SpeedButton3Click();
};

extern TForm2* Form2;

}  // namespace kedaiva
