// The item master window.
#include "frmmstbrg.h"

#include "datamodule3.h"

namespace niagora {

// The QPointer is cleared when the form it points at is deleted, so code that reaches the start-up
// window through FrmMstbrg must test it first. The windows made by Master > Barang are not held
// here.
QPointer<TFrmMstbrg> FrmMstbrg;

TFrmMstbrg::TFrmMstbrg(QWidget* owner) : ui::TForm(owner, "FrmMstbrg") {
    SetCaption("FrmMstbrg");
    SetPosition(ui::poDefault);
    SetBounds(0, 0, 384, 200);
    SetFormStyle(ui::fsMDIChild);

    Label1 = new ui::TLabel(this, "Label1");
    Label1->SetCaption("Kodebrg");
    // Each label is 4 pixels lower than its edit (20 against 16, and so on), with the rows 32
    // apart.
    Label1->SetBounds(16, 20, 60, 13);
    Label2 = new ui::TLabel(this, "Label2");
    Label2->SetCaption("Namabrg");
    Label2->SetBounds(16, 52, 60, 13);
    Label3 = new ui::TLabel(this, "Label3");
    Label3->SetCaption("Harga");
    Label3->SetBounds(16, 84, 60, 13);

    // All three edits bind to Databarang, so they show the current item and write typed text into
    // it.
    DBEdit1 = new ui::TDBEdit(this, "DBEdit1");
    DBEdit1->SetBounds(96, 16, 73, 21);
    DBEdit1->SetDataSource(DataModule3->Databarang);
    // The field names must match the persistent fields of Tablebarang: Kodebrg, Namabrg and Harga.
    DBEdit1->SetDataField("Kodebrg");
    DBEdit1->SetTabOrder(0);
    DBEdit2 = new ui::TDBEdit(this, "DBEdit2");
    DBEdit2->SetBounds(96, 48, 137, 21);
    DBEdit2->SetDataSource(DataModule3->Databarang);
    DBEdit2->SetDataField("Namabrg");
    DBEdit2->SetTabOrder(1);
    DBEdit3 = new ui::TDBEdit(this, "DBEdit3");
    DBEdit3->SetBounds(96, 80, 97, 21);
    DBEdit3->SetDataSource(DataModule3->Databarang);
    DBEdit3->SetDataField("Harga");
    DBEdit3->SetTabOrder(2);

    DBNavigator1 = new ui::TDBNavigator(this, "DBNavigator1");
    DBNavigator1->SetBounds(16, 120, 240, 25);
    // No visible buttons are set, so the navigator keeps its default set, 240 wide against the 125
    // of the inquiry windows.
    DBNavigator1->SetDataSource(DataModule3->Databarang);

    Button1 = new ui::TButton(this, "Button1");
    Button1->SetCaption("keluar");
    Button1->SetBounds(272, 120, 75, 25);
    Button1->SetTabOrder(3);
    Button1->OnClick = [this] { Button1Click(); };

    OnActivate = [this] { FormActivate(); };
    OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
}

void TFrmMstbrg::FormActivate() {
    // Several item master windows can be open at once, and they share Tablebarang and its cursor,
    // so each one shows the same current item.
    DataModule3->Tablebarang->Open();
}

void TFrmMstbrg::FormClose(ui::TCloseAction& Action) {
    // caFree deletes the window after the close. For the start-up window, this also sets FrmMstbrg
    // to null.
    Action = ui::caFree;
}

void TFrmMstbrg::Button1Click() {
    // Close runs FormClose, whose caFree deletes the window, so nothing of it may be used after
    // this call.
    Close();
}

}  // namespace niagora
