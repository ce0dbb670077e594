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

// Passwords are strings of the single-byte ANSI code page (Windows-1252).
// The user table keeps each byte shifted, as the character U+0000 to U+00FF
// of the shifted byte's number.
//
// A password as it was typed, from the stored text: every stored byte lowered
// by 5, modulo 256, read on the code page (so "fgh" gives "abc", a code 2
// gives 253, "ý", and a code 133 gives 128, "€"). A stored character that is
// no byte (beyond U+00FF) turns back to U+FFFD, which no typed password holds.
QString turnBackPassword(const QString& stored);
// A password as the user table stores it: every typed character's code on
// the page raised by 5, modulo 256 (so "abc" gives "fgh" and "ý", 253, gives
// the code 2). Fails with db::EConvertError naming the first character the
// page lacks.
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
