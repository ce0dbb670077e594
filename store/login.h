// TFrmlogin: Kedaiva's login window, the first window of the program. It looks
// the typed user name up in the user table, turns the stored password back
// with the password shift and compares it with the typed one; a good login
// makes the main menu window the main window. It counts wrong passwords of
// known users, and after three the next try of a known user ends the program.
// Its controls are owned through Qt parents; the form by the application.
#pragma once

#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"

namespace kedaiva {

// A password as it was typed, from the stored text: every character's code
// lowered by 5, modulo 256 (so "fgh" gives "abc" and a code 2 gives 253).
QString turnBackPassword(const QString& stored);
// A password as the user table stores it: every typed character's code raised
// by 5, modulo 256 (so "abc" gives "fgh" and a code 253 gives 2).
QString shiftPassword(const QString& typed);

class TFrmlogin : public ui::TForm {
  public:
    explicit TFrmlogin(QWidget* owner);
    ~TFrmlogin() override;

    ui::TLabel* Label1;
    ui::TEdit* Edit1;
    ui::TLabel* Label2;
    ui::TEdit* Edit2;
    ui::TBitBtn* BitBtn2;
    ui::TBitBtn* BitBtn1;

    void FormCreate();
    // The login attempt ("OK").
    void BitBtn2Click();

    // Set to 1 at creation; raised by each wrong password of a known user.
    int LoginAttempts() const { return attempts_; }

  private:
    int attempts_ = 0;
};

extern TFrmlogin* Frmlogin;

}  // namespace kedaiva
