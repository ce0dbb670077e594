// The customer master window.
#include "frmmstpelanggan.h"

#include "datamodule3.h"

namespace niagora {

TFrmMstPelanggan::TFrmMstPelanggan(QWidget* owner) : ui::TForm(owner, "FrmMstPelanggan") {
    SetCaption("FrmMstPelanggan");
    SetPosition(ui::poDefault);
    SetBounds(0, 0, 384, 200);
    SetFormStyle(ui::fsMDIChild);

    Label1 = new ui::TLabel(this, "Label1");
    Label1->SetCaption("Kodelgn");
    // Each label is 4 pixels lower than its edit (20 against 16, and so on), with the rows 32
    // apart.
    Label1->SetBounds(16, 20, 60, 13);
    Label2 = new ui::TLabel(this, "Label2");
    Label2->SetCaption("Nama");
    Label2->SetBounds(16, 52, 60, 13);
    Label3 = new ui::TLabel(this, "Label3");
    Label3->SetCaption("Alamat");
    Label3->SetBounds(16, 84, 60, 13);

    DBEdit1 = new ui::TDBEdit(this, "DBEdit1");
    // The widths differ by field: 41 for the code, 97 for the name and 169 for the address.
    DBEdit1->SetBounds(96, 16, 41, 21);
    // All three edits bind to Datapelanggan, so they show the current customer and write typed
    // text into it.
    DBEdit1->SetDataSource(DataModule3->Datapelanggan);
    // The field names must match the persistent fields of Tablepelanggan: Kodelgn, Nama and
    // Alamat.
    DBEdit1->SetDataField("Kodelgn");
    DBEdit1->SetTabOrder(0);
    DBEdit2 = new ui::TDBEdit(this, "DBEdit2");
    DBEdit2->SetBounds(96, 48, 97, 21);
    DBEdit2->SetDataSource(DataModule3->Datapelanggan);
    DBEdit2->SetDataField("Nama");
    DBEdit2->SetTabOrder(1);
    DBEdit3 = new ui::TDBEdit(this, "DBEdit3");
    DBEdit3->SetBounds(96, 80, 169, 21);
    DBEdit3->SetDataSource(DataModule3->Datapelanggan);
    DBEdit3->SetDataField("Alamat");
    DBEdit3->SetTabOrder(2);

    DBNavigator1 = new ui::TDBNavigator(this, "DBNavigator1");
    DBNavigator1->SetBounds(16, 120, 240, 25);
    // No visible buttons are set, so the navigator keeps its default set, unlike the inquiry
    // windows, which limit it to the move buttons and Cancel.
    DBNavigator1->SetDataSource(DataModule3->Datapelanggan);

    Button1 = new ui::TButton(this, "Button1");
    Button1->SetCaption("keluar");
    Button1->SetBounds(272, 120, 75, 25);
    Button1->SetTabOrder(3);

    OnActivate = [this] { FormActivate(); };
    OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
}

void TFrmMstPelanggan::FormActivate() {
    // The sale headers' lookups also use this table, so it may already be open. It shares its
    // cursor with every window on Datapelanggan.
    DataModule3->Tablepelanggan->Open();
}

void TFrmMstPelanggan::FormClose(ui::TCloseAction& Action) {
    // caFree deletes the window after the close, so no pointer to it may be used afterwards.
    Action = ui::caFree;
}

}  // namespace niagora
