// The purchase entry window: its controls and its two handlers.
#include "frmtransaksipembelian.h"

#include "child_window.h"
#include "datamodule3.h"

namespace pasokra {

TFrmTransaksipembelian::TFrmTransaksipembelian(QWidget* owner)
    : ui::TForm(owner, "FrmTransaksipembelian") {
    // 696 by 480 is the same size the main window is designed with.
    makeMdiChild(this, "FrmTransaksipembelian", 696, 480);
    // Tab orders are set explicitly: the lines' grid, navigator and button take 0 to 2, and the
    // header's edits and combo box take 3 to 6.
    createLines();
    createHeader();
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](ui::TCloseAction& Action) { FormClose(Action); };
}

void TFrmTransaksipembelian::createLines() {
    DBGrid1 = new ui::TDBGrid(this, "DBGrid1");
    DBGrid1->SetBounds(8, 104, 401, 120);
    DBGrid1->SetDataSource(DataModule3->Datadbeli);
    // Only these five fields become columns, in this order. NoBeli repeats the header's number on
    // every line.
    DBGrid1->Columns()->AddFields({"NoBeli", "KdBrg", "Jml", "Namabrg", "Harga"});
    DBGrid1->SetTabOrder(0);

    DBNavigator1 = new ui::TDBNavigator(this, "DBNavigator1");
    DBNavigator1->SetBounds(16, 232, 240, 25);
    DBNavigator1->SetDataSource(DataModule3->Datadbeli);
    // No button set is given, so every navigator button shows and lines can be inserted, deleted
    // and posted. The header has no navigator at all.
    DBNavigator1->SetTabOrder(1);

    // "keluar" has no action: the window closes through its close box.
    Button1 = new ui::TButton(this, "Button1");
    Button1->SetBounds(280, 232, 75, 25);
    Button1->SetCaption("keluar");
    Button1->SetTabOrder(2);
}

void TFrmTransaksipembelian::createHeader() {
    // Each label sits 4 pixels below its edit's top, for example 12 against 8, so that the texts
    // line up.
    Label1 = makeLabel(this, "Label1", "Nobeli", 8, 12);
    DBEdit1 = new ui::TDBEdit(this, "DBEdit1");
    DBEdit1->SetBounds(56, 8, 69, 21);
    DBEdit1->SetDataSource(DataModule3->Databeli);
    DBEdit1->SetDataField("Nobeli");
    DBEdit1->SetTabOrder(3);

    Label2 = makeLabel(this, "Label2", "Tanggal", 8, 36);
    DBEdit2 = new ui::TDBEdit(this, "DBEdit2");
    DBEdit2->SetBounds(56, 32, 134, 21);
    DBEdit2->SetDataSource(DataModule3->Databeli);
    DBEdit2->SetDataField("Tanggal");
    DBEdit2->SetTabOrder(4);

    Label3 = makeLabel(this, "Label3", "KdSpl", 8, 68);
    DBEdit3 = new ui::TDBEdit(this, "DBEdit3");
    DBEdit3->SetBounds(56, 64, 56, 21);
    DBEdit3->SetDataSource(DataModule3->Databeli);
    DBEdit3->SetDataField("KdSpl");
    DBEdit3->SetTabOrder(5);

    // Lists the suppliers' names; choosing one writes its code into KdSpl.
    DBLookupComboBox1 = new ui::TDBLookupComboBox(this, "DBLookupComboBox1");
    DBLookupComboBox1->SetBounds(120, 64, 177, 21);
    DBLookupComboBox1->SetDataSource(DataModule3->Databeli);
    DBLookupComboBox1->SetDataField("Nama");
    DBLookupComboBox1->SetTabOrder(6);
}

void TFrmTransaksipembelian::FormActivate() {
    // The header table opens before its lines, since Tabledbeli follows the current record of
    // Databeli.
    DataModule3->Tablebeli->Open();
    DataModule3->Tabledbeli->Open();
}

void TFrmTransaksipembelian::FormClose(ui::TCloseAction& Action) {
    // Freeing leaves Tablebeli and Tabledbeli open, so a header or line left in edit stays pending
    // for the next window.
    Action = ui::caFree;
}

}  // namespace pasokra
