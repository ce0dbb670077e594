// The item master list.
#include "unit2.h"

#include "datamodule2.h"
#include "ui/glyphs.h"
#include "ui/message_dlg.h"
#include "unit3.h"
#include "unit4.h"

namespace kedaiva {

// Cleared by the destructor when this window goes.
TForm2* Form2 = nullptr;

namespace {

ui::TSpeedButton* toolButton(QWidget* owner, const QString& name, const QString& caption,
                             const QIcon& picture, int left) {
    auto* button = new ui::TSpeedButton(owner, name);
    button->SetCaption(caption);
    button->SetGlyph(picture);
    button->SetFlat(true);
    // Buttons sit 6 px down in the 40 px panel, 28 high and 80 wide; the lefts passed below, 200
    // to 536, step by 84, so 4 px separate neighbours and the first clears the navigator ending at
    // 188.
    button->SetBounds(left, 6, 80, 28);
    return button;
}

}  // namespace

TForm2::TForm2(QWidget* owner) : ui::TForm(owner, "Form2") {
    SetCaption("Form2");
    SetBounds(220, 150, 640, 420);

    Panel1 = new ui::TPanel(this, "Panel1");
    Panel1->SetAlign(ui::alBottom);
    Panel1->SetHeight(40);
    DBNavigator1 = new ui::TDBNavigator(Panel1, "DBNavigator1");
    // Only the four movement buttons: adding, editing and deleting go through the tool buttons.
    DBNavigator1->SetVisibleButtons({ui::nbFirst, ui::nbPrior, ui::nbNext, ui::nbLast});
    DBNavigator1->SetFlat(true);
    DBNavigator1->SetBounds(8, 6, 180, 28);

    DBGrid1 = new ui::TDBGrid(this, "DBGrid1");
    // The grid fills what the bottom panel leaves.
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetColor(ui::clAqua);
    DBGrid1->Columns()->AddFields({"KodeBrg", "NamaBrg", "Stok", "Harga", "HargaRata"});
    // Column 1 is NamaBrg, the second field listed.
    DBGrid1->Columns()->Items(1)->SetWidth(64);
    SpeedButton1 = toolButton(Panel1, "SpeedButton1", "Tambah",
                              ui::stockIcon(QStyle::SP_FileDialogNewFolder), 200);
    SpeedButton2 = toolButton(Panel1, "SpeedButton2", "Edit",
                              ui::stockIcon(QStyle::SP_FileDialogDetailedView), 284);
    SpeedButton3 =
        toolButton(Panel1, "SpeedButton3", "Hapus", ui::stockIcon(QStyle::SP_TrashIcon), 368);
    SpeedButton4 = toolButton(Panel1, "SpeedButton4", "Cari",
                              ui::stockIcon(QStyle::SP_FileDialogContentsView), 452);
    SpeedButton5 = toolButton(Panel1, "SpeedButton5", "Close",
                              ui::stockIcon(QStyle::SP_DialogCloseButton), 536);

    // Only activation and the first three tool buttons get handlers.
    OnActivate = [this] { FormActivate(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
}

TForm2::~TForm2() {
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::bindData() {
    DBGrid1->SetDataSource(DataModule2->Databarang);
    DBNavigator1->SetDataSource(DataModule2->Databarang);
}

void TForm2::FormActivate() {
    // Opened on every activation, so the grid has rows whenever the window comes up.
    DataModule2->Tablebrg->Open();
}

void TForm2::SpeedButton1Click() {
    Form3->ShowModal();
}

void TForm2::SpeedButton2Click() {
    Form4->ShowModal();
}

void TForm2::SpeedButton3Click() {
    // Any answer but Yes, to either question, leaves the item in place.
    if (ui::MessageDlg("Akan Menghapus data ?", ui::mtInformation, {ui::mbYes, ui::mbNo}) !=
        ui::mrYes)
        return;
    if (ui::MessageDlg("Anda yakin ?", ui::mtInformation, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    // Deletes the current row of the item table.
    DataModule2->Tablebrg->Delete();
}

}  // namespace kedaiva
