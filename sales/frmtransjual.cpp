// The sale entry window.
#include "frmtransjual.h"

#include "datamodule3.h"

namespace niagora {

// Builds the header controls first, then the lines grid, the navigator and the button. Tab orders
// run 0 to 4 through the header, then 5 on the grid and 6 on the button, so tabbing goes header,
// lines, button.
TFrmTransJual::TFrmTransJual(QWidget* owner) : ui::TForm(owner, "FrmTransJual") {
    SetCaption("FrmTransJual");
    SetPosition(ui::poDefault);
    SetBounds(0, 0, 520, 400);
    SetFormStyle(ui::fsMDIChild);

    createHeader();

    DBGrid1 = new ui::TDBGrid(this, "DBGrid1");
    DBGrid1->SetBounds(16, 144, 473, 161);
    // The grid shows Datadjual, the sale lines, while the navigator below moves over Datajual, the
    // headers. The line table follows the header source on Nofaktur, so stepping to another sale
    // changes the lines in the grid.
    DBGrid1->SetDataSource(DataModule3->Datadjual);
    // Namabrg and Harga are looked up from the item table by Kodebrg, so setting a code fills them
    // in; the calculated Bayar has no column here.
    DBGrid1->Columns()->AddFields({"Nofaktur", "Kodebrg", "Jumlah", "Namabrg", "Harga"});
    DBGrid1->SetTabOrder(5);

    DBNavigator1 = new ui::TDBNavigator(this, "DBNavigator1");
    DBNavigator1->SetBounds(16, 320, 240, 25);
    DBNavigator1->SetDataSource(DataModule3->Datajual);

    Button1 = new ui::TButton(this, "Button1");
    Button1->SetCaption("keluar");
    Button1->SetBounds(272, 320, 75, 25);
    Button1->SetTabOrder(6);

    // FormActivate runs each time the window becomes active, not only when it is first shown.
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
}

void TFrmTransJual::createHeader() {
    db::TDataSource* header = DataModule3->Datajual;

    Label1 = new ui::TLabel(this, "Label1");
    Label1->SetCaption("Nofaktur");
    Label1->SetBounds(16, 20, 80, 13);
    Label2 = new ui::TLabel(this, "Label2");
    Label2->SetCaption("Tanggal");
    Label2->SetBounds(16, 52, 80, 13);
    Label3 = new ui::TLabel(this, "Label3");
    Label3->SetCaption("Pelanggan");
    Label3->SetBounds(16, 84, 80, 13);
    Label4 = new ui::TLabel(this, "Label4");
    Label4->SetCaption("Alamat");
    Label4->SetBounds(16, 116, 80, 13);

    DBEdit1 = new ui::TDBEdit(this, "DBEdit1");
    DBEdit1->SetBounds(112, 16, 57, 21);
    DBEdit1->SetDataSource(header);
    // Nofaktur holds at most five characters: typing F009912 keeps F0099.
    DBEdit1->SetDataField("Nofaktur");
    DBEdit1->SetTabOrder(0);
    DBEdit2 = new ui::TDBEdit(this, "DBEdit2");
    DBEdit2->SetBounds(112, 48, 81, 21);
    DBEdit2->SetDataSource(header);
    DBEdit2->SetDataField("Tanggal");
    DBEdit2->SetTabOrder(1);
    DBEdit3 = new ui::TDBEdit(this, "DBEdit3");
    DBEdit3->SetBounds(112, 80, 41, 21);
    DBEdit3->SetDataSource(header);
    // KodeLgn is three characters wide, so C0299 is kept as C02; the two lookup boxes below show
    // the name and address found for that code.
    DBEdit3->SetDataField("KodeLgn");
    DBEdit3->SetTabOrder(2);

    DBLookupComboBox1 = new ui::TDBLookupComboBox(this, "DBLookupComboBox1");
    DBLookupComboBox1->SetBounds(160, 80, 121, 21);
    DBLookupComboBox1->SetDataSource(header);
    DBLookupComboBox1->SetDataField("namaPelanggan");
    DBLookupComboBox1->SetTabOrder(3);
    DBLookupComboBox2 = new ui::TDBLookupComboBox(this, "DBLookupComboBox2");
    DBLookupComboBox2->SetBounds(112, 112, 169, 21);
    DBLookupComboBox2->SetDataSource(header);
    DBLookupComboBox2->SetDataField("Alamat");
    DBLookupComboBox2->SetTabOrder(4);
}

void TFrmTransJual::FormActivate() {
    DataModule3->Tablejual->Open();
    DataModule3->Tabledjual->Open();
}

void TFrmTransJual::FormClose(ui::TCloseAction& Action) {
    // Nothing here posts, cancels or closes the tables, so they stay open after the window is
    // gone.
    Action = ui::caFree;
}

}  // namespace niagora
