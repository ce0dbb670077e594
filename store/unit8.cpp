// The user window.
#include "unit8.h"

#include <utility>

#include "datamodule2.h"
#include "db/sysutils.h"
#include "login.h"
#include "ui/glyphs.h"

namespace kedaiva {

TForm8* Form8 = nullptr;

namespace {

// The width of Kunci.
constexpr int kPasswordWidth = 10;

ui::TBitBtn* button(QWidget* owner, const QString& name, const QString& caption,
                    QStyle::StandardPixmap picture, int left, int top, int width) {
    auto* b = new ui::TBitBtn(owner, name);
    b->SetCaption(caption);
    b->SetGlyph(ui::stockIcon(picture));
    b->SetBounds(left, top, width, 28);
    return b;
}

}  // namespace

TForm8::TForm8(QWidget* owner) : ui::TForm(owner, "Form8") {
    SetCaption("Form Data Pemakai");
    SetBounds(260, 200, 379, 205);

    Label1 = new ui::TLabel(this, "Label1");
    Label1->SetCaption("Pemakai");
    Label1->SetBounds(16, 20, 70, 16);
    Label2 = new ui::TLabel(this, "Label2");
    Label2->SetCaption("Password");
    Label2->SetBounds(16, 52, 70, 16);
    Edit1 = new ui::TEdit(this, "Edit1");
    Edit1->SetText("Edit1");
    Edit1->SetBounds(96, 16, 180, 24);
    Edit2 = new ui::TEdit(this, "Edit2");
    Edit2->SetText("Edit2");
    Edit2->SetPasswordChar(QLatin1Char('*'));
    Edit2->SetBounds(96, 48, 180, 24);

    // The four movement buttons, "Tambah" and "Batal" in one row; "Simpan",
    // "Hapus" and the close button below them.
    BitBtn1 = button(this, "BitBtn1", "", QStyle::SP_MediaSkipBackward, 16, 88, 36);
    BitBtn2 = button(this, "BitBtn2", "", QStyle::SP_MediaSeekBackward, 56, 88, 36);
    BitBtn3 = button(this, "BitBtn3", "", QStyle::SP_MediaSeekForward, 96, 88, 36);
    BitBtn4 = button(this, "BitBtn4", "", QStyle::SP_MediaSkipForward, 136, 88, 36);
    BitBtn5 = button(this, "BitBtn5", "Tambah", QStyle::SP_FileDialogNewFolder, 180, 88, 88);
    BitBtn6 = button(this, "BitBtn6", "Batal", QStyle::SP_DialogResetButton, 274, 88, 88);
    BitBtn7 = button(this, "BitBtn7", "Simpan", QStyle::SP_DialogSaveButton, 16, 128, 100);
    BitBtn8 = button(this, "BitBtn8", "Hapus", QStyle::SP_TrashIcon, 126, 128, 100);
    BitBtn9 = new ui::TBitBtn(this, "BitBtn9");
    BitBtn9->SetKind(ui::bkClose);
    BitBtn9->SetCaption("&Close");
    BitBtn9->SetBounds(236, 128, 100, 28);

    int order = 0;
    for (ui::TControl* c :
         std::initializer_list<ui::TControl*>{Edit1, Edit2, BitBtn1, BitBtn2, BitBtn3, BitBtn4,
                                              BitBtn5, BitBtn6, BitBtn7, BitBtn8, BitBtn9})
        c->SetTabOrder(order++);

    OnActivate = [this] { FormActivate(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
    BitBtn3->OnClick = [this] { BitBtn3Click(); };
    BitBtn4->OnClick = [this] { BitBtn4Click(); };
    BitBtn5->OnClick = [this] { BitBtn5Click(); };
    BitBtn6->OnClick = [this] { BitBtn6Click(); };
    BitBtn7->OnClick = [this] { BitBtn7Click(); };
    BitBtn8->OnClick = [this] { BitBtn8Click(); };
    Edit2->OnChange = [this] { Edit2Change(); };
}

TForm8::~TForm8() {
    if (Form8 == this)
        Form8 = nullptr;
}

void TForm8::showUser(void (db::TDataSet::*move)()) {
    db::TTable* users = DataModule2->Tableuser;
    DeletedRow deleted = std::exchange(deleted_, DeletedRow::None);
    if (users->IsEmpty())
        return;
    if (users->State() != db::dsBrowse ||
        DataModule2->TableuserPemakai->AsString() != currentAfterDelete_)
        deleted = DeletedRow::None;
    // Right after the current user was deleted, the next user is the one
    // now current when it took the deleted row's place, and the previous
    // user is the one now current when the deleted row was the last.
    const bool there = (move == &db::TDataSet::Next && deleted == DeletedRow::WasHere) ||
                       (move == &db::TDataSet::Prior && deleted == DeletedRow::WasNext);
    if (!there)
        (users->*move)();
    Edit1->SetText(DataModule2->TableuserPemakai->AsString());
    Edit2->SetText(turnBackPassword(DataModule2->TableuserKunci->AsString()));
}

void TForm8::FormActivate() {
    DataModule2->Tableuser->Open();
    BitBtn1Click();
}

void TForm8::BitBtn1Click() {
    showUser(&db::TDataSet::First);
}

void TForm8::BitBtn2Click() {
    showUser(&db::TDataSet::Prior);
}

void TForm8::BitBtn3Click() {
    showUser(&db::TDataSet::Next);
}

void TForm8::BitBtn4Click() {
    showUser(&db::TDataSet::Last);
}

void TForm8::BitBtn5Click() {
    Edit1->Clear();
    Edit2->Clear();
    Edit1->SetFocus();
}

void TForm8::BitBtn6Click() {
    Edit1->Clear();
    Edit2->Clear();
    BitBtn4Click();
}

void TForm8::BitBtn7Click() {
    const QString stored = shiftPassword(Edit2->Text());
    db::TTable* users = DataModule2->Tableuser;
    users->Insert();
    DataModule2->TableuserPemakai->SetAsString(Edit1->Text());
    DataModule2->TableuserKunci->SetAsString(stored);
    users->Post();
}

void TForm8::BitBtn8Click() {
    db::TTable* users = DataModule2->Tableuser;
    const bool browsing = users->State() == db::dsBrowse;
    const QString current = browsing ? DataModule2->TableuserPemakai->AsString() : QString();
    const int place = browsing ? users->RecNo() : 0;
    db::TQuery* query = DataModule2->Query1;
    query->Close();
    query->SQL.Clear();
    query->SQL.Add("delete from pemakai where pemakai= " + db::QuotedStr(Edit1->Text()));
    query->Prepare();
    query->ExecSQL();
    // A table drops a row that a statement deleted only when it reads its
    // rows again; until then the moves would show the deleted user, or an
    // empty one. A refused new row still pending is left to the next move,
    // whose post reads the rows again.
    deleted_ = DeletedRow::None;
    if (!browsing)
        return;
    users->Refresh();
    if (place <= 0 || users->IsEmpty() || DataModule2->TableuserPemakai->AsString() == current)
        return;
    deleted_ = users->RecNo() == place ? DeletedRow::WasHere : DeletedRow::WasNext;
    currentAfterDelete_ = DataModule2->TableuserPemakai->AsString();
}

void TForm8::Edit2Change() {
    if (Edit2->MaxLength() != kPasswordWidth)
        Edit2->SetMaxLength(kPasswordWidth);
}

}  // namespace kedaiva
