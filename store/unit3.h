// TForm3: Kedaiva's new-item window. It collects the five values of an item in
// plain edits, proposes the item code from the first character typed (the
// item code generator), refuses a code that exists already, and stores the
// item with an INSERT statement on the data module's scratch query, then
// refreshes the item table so that the item master list shows it. Controls
// are owned through Qt parents; the form by the application.
#pragma once

#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"

namespace kedaiva {

class TForm3 : public ui::TForm {
  public:
    explicit TForm3(QWidget* owner);
    ~TForm3() override;

    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TLabel* Label3;
    ui::TLabel* Label4;
    ui::TLabel* Label5;
    ui::TEdit* Edit1;
    ui::TEdit* Edit2;
    ui::TEdit* Edit3;
    ui::TEdit* Edit4;
    ui::TEdit* Edit5;
    ui::TBitBtn* BitBtn1;
    ui::TBitBtn* BitBtn3;
    ui::TBitBtn* BitBtn2;

    void FormActivate();
    // The item code generator: a single character in Edit1 is followed by
    // the next free four-digit sequence of codes beginning with it.
    void Edit1Change();
    // The duplicate check: an existing code keeps the focus in Edit1.
    void Edit1Exit();
    // "Simpan": stores the item, clears the edits, refreshes the item table.
    void BitBtn1Click();
    // "Batal": clears the five edits.
    void BitBtn2Click();
};

extern TForm3* Form3;

}  // namespace kedaiva
