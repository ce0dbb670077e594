// The login window.
#include "login.h"

#include "datamodule2.h"
#include "db/ansi_code_page.h"
#include "db/errors.h"
#include "ui/application.h"
#include "ui/glyphs.h"
#include "ui/message_dlg.h"
#include "unit1.h"

namespace kedaiva {

// Cleared by the destructor only while it points at the window being destroyed.
TFrmlogin* Frmlogin = nullptr;

QString turnBackPassword(const QString& stored) {
    QString typed;
    typed.reserve(stored.size());
    // Each stored code goes back 5, wrapping below 0 (adding 256 keeps it non-negative: 3 becomes
    // 254), and the byte becomes a character through the ANSI code page; a code above 0xFF cannot
    // come from shiftPassword and becomes the replacement character.
    for (QChar c : stored)
        typed.append(c.unicode() > 0xFF
                         ? QChar(QChar::ReplacementCharacter)
                         : db::ansiChar(static_cast<unsigned char>((c.unicode() + 256 - 5) % 256)));
    return typed;
}

QString shiftPassword(const QString& typed) {
    QString stored;
    stored.reserve(typed.size());
    for (QChar c : typed) {
        // Each character is mapped to its Windows-1252 byte; the shifted byte is stored as a
        // character of that code value, not through the code page, which is how turnBackPassword
        // reads it back: byte 253 is stored as 2.
        const std::optional<unsigned char> code = db::ansiCode(c);
        if (!code)
            throw db::EConvertError(QStringLiteral("A password cannot hold '%1': use the letters, "
                                                   "digits and signs of the Western "
                                                   "(Windows-1252) character set.")
                                        .arg(c));
        stored.append(QChar(char16_t((*code + 5) % 256)));
    }
    return stored;
}

TFrmlogin::TFrmlogin(QWidget* owner) : ui::TForm(owner, "Frmlogin") {
    SetCaption("Frmlogin");
    SetBounds(300, 200, 320, 170);
    SetBorderStyle(ui::bsDialog);
    SetPosition(ui::poScreenCenter);

    Label1 = new ui::TLabel(this, "Label1");
    Label1->SetCaption("User");
    Label1->SetBounds(24, 24, 60, 16);
    Edit1 = new ui::TEdit(this, "Edit1");
    Edit1->SetBounds(96, 20, 180, 24);
    Label2 = new ui::TLabel(this, "Label2");
    Label2->SetCaption("Password");
    Label2->SetBounds(24, 60, 60, 16);
    Edit2 = new ui::TEdit(this, "Edit2");
    Edit2->SetBounds(96, 56, 180, 24);
    Edit2->SetPasswordChar(QLatin1Char('*'));

    // Not of the kind OK: Enter in an edit does not press it, and it never
    // closes the window by itself.
    BitBtn2 = new ui::TBitBtn(this, "BitBtn2");
    BitBtn2->SetCaption("OK");
    BitBtn2->SetGlyph(ui::stockIcon(QStyle::SP_DialogOkButton));
    BitBtn2->SetBounds(96, 100, 85, 28);
    BitBtn1 = new ui::TBitBtn(this, "BitBtn1");
    BitBtn1->SetKind(ui::bkClose);
    BitBtn1->SetCaption("&Close");
    BitBtn1->SetBounds(191, 100, 85, 28);

    Edit1->SetTabOrder(0);
    Edit2->SetTabOrder(1);
    BitBtn2->SetTabOrder(2);
    BitBtn1->SetTabOrder(3);
    SetActiveControl(Edit1);

    OnCreate = [this] { FormCreate(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
}

TFrmlogin::~TFrmlogin() {
    if (Frmlogin == this)
        Frmlogin = nullptr;
}

void TFrmlogin::FormCreate() {
    // Counting starts at 1 each time the window is created.
    attempts_ = 1;
}

void TFrmlogin::BitBtn2Click() {
    db::TTable* users = DataModule2->Tableuser;
    users->Open();
    // FindKey searches the user table's current index for the typed name; an unknown name does not
    // count as an attempt.
    if (!users->FindKey({Edit1->Text()})) {
        ui::MessageDlg("Anda tidak terdaftar", ui::mtError, {ui::mbOK});
        return;
    }
    const QString password = turnBackPassword(DataModule2->TableuserKunci->AsString());
    // The limit is checked before the comparison: three wrong passwords take attempts_ from 1 to
    // 4, and the next press closes the window whatever was typed.
    if (attempts_ > 3) {
        ui::MessageDlg("Password anda telah salah 3 X terima kasih!! ", ui::mtError, {ui::mbOK});
        Close();
        return;
    }
    if (password == Edit2->Text()) {
        // Form1 becomes the application's main form before this window closes.
        Form1->Show();
        ui::Application->SetMainForm(Form1);
        Close();
        return;
    }
    ui::MessageDlg("Password anda salah", ui::mtError, {ui::mbOK});
    ++attempts_;
    Edit2->SetFocus();
}

}  // namespace kedaiva
