// The supplier master window: its controls and its two handlers.
#include "mastersuplier.h"

#include "child_window.h"
#include "datamodule3.h"

namespace pasokra {

// This window has the same layout as the item master but works over DataSuplier. Its edits begin
// at 96 instead of 80.
TMasterSuplier::TMasterSuplier(QWidget* owner) : ui::TForm(owner, "MasterSuplier") {
    makeMdiChild(this, "MasterSuplier", 440, 213);

    DBNavigator1 = new ui::TDBNavigator(this, "DBNavigator1");
    DBNavigator1->SetBounds(16, 120, 240, 25);
    DBNavigator1->SetDataSource(DataModule3->DataSuplier);
    // With no button set given, the navigator shows every button, so suppliers are added, deleted
    // and posted here. It takes tab order 0, the button 1 and the edits 2 to 4.
    DBNavigator1->SetTabOrder(0);

    // "Keluar" has no action: the window closes through its close box.
    Button1 = new ui::TButton(this, "Button1");
    Button1->SetBounds(296, 120, 75, 25);
    Button1->SetCaption("Keluar");
    Button1->SetTabOrder(1);

    Label1 = makeLabel(this, "Label1", "Kode Suplier", 8, 20);
    DBEdit1 = new ui::TDBEdit(this, "DBEdit1");
    DBEdit1->SetBounds(96, 16, 69, 21);
    DBEdit1->SetDataSource(DataModule3->DataSuplier);
    DBEdit1->SetDataField("KdSpl");
    DBEdit1->SetTabOrder(2);

    Label2 = makeLabel(this, "Label2", "Nama Suplier", 8, 52);
    DBEdit2 = new ui::TDBEdit(this, "DBEdit2");
    // The name edit is the widest control at 329 pixels and ends at 425, inside the 440-pixel
    // window.
    DBEdit2->SetBounds(96, 48, 329, 21);
    DBEdit2->SetDataSource(DataModule3->DataSuplier);
    DBEdit2->SetDataField("NamaSpl");
    DBEdit2->SetTabOrder(3);

    Label3 = makeLabel(this, "Label3", "Alamat", 8, 76);
    DBEdit3 = new ui::TDBEdit(this, "DBEdit3");
    DBEdit3->SetBounds(96, 72, 264, 21);
    DBEdit3->SetDataSource(DataModule3->DataSuplier);
    DBEdit3->SetDataField("Alamat");
    DBEdit3->SetTabOrder(4);

    OnActivate = [this] { FormActivate(); };
    OnClose = [this](ui::TCloseAction& Action) { FormClose(Action); };
}

void TMasterSuplier::FormActivate() {
    // Opens Tablesuplier on every activation. A table that is already open keeps its current
    // supplier and any pending edit.
    DataModule3->Tablesuplier->Open();
}

void TMasterSuplier::FormClose(ui::TCloseAction& Action) {
    // caFree frees this window alone. Tablesuplier stays open for the next window.
    Action = ui::caFree;
}

}  // namespace pasokra
