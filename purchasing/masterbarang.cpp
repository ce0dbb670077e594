// The item master window: its controls and its two handlers.
#include "masterbarang.h"

#include "child_window.h"
#include "datamodule3.h"

namespace pasokra {

// Every control reads Databarang, so this window shares its current item and its edit state with
// every other window over Tablebarang.
TMasterBarang::TMasterBarang(QWidget* owner) : ui::TForm(owner, "MasterBarang") {
    makeMdiChild(this, "MasterBarang", 393, 236);

    DBNavigator1 = new ui::TDBNavigator(this, "DBNavigator1");
    DBNavigator1->SetBounds(8, 136, 240, 25);
    DBNavigator1->SetDataSource(DataModule3->Databarang);
    // No button set is given, so the navigator shows all of its buttons; this is how items are
    // added and posted here. It holds tab order 0, the button 1 and the edits 2 to 4.
    DBNavigator1->SetTabOrder(0);

    // "Keluar" has no action: the window closes through its close box.
    Button1 = new ui::TButton(this, "Button1");
    Button1->SetBounds(272, 136, 75, 25);
    Button1->SetCaption("Keluar");
    Button1->SetTabOrder(1);

    // Labels sit at left 8, 4 pixels lower than their edits (20 against 16), so the texts line up.
    // The edits start at 80.
    Label1 = makeLabel(this, "Label1", "Kode barang", 8, 20);
    DBEdit1 = new ui::TDBEdit(this, "DBEdit1");
    DBEdit1->SetBounds(80, 16, 69, 21);
    DBEdit1->SetDataSource(DataModule3->Databarang);
    DBEdit1->SetDataField("Kdbrg");
    DBEdit1->SetTabOrder(2);

    Label2 = makeLabel(this, "Label2", "Nama Barang", 8, 52);
    DBEdit2 = new ui::TDBEdit(this, "DBEdit2");
    DBEdit2->SetBounds(80, 48, 264, 21);
    DBEdit2->SetDataSource(DataModule3->Databarang);
    DBEdit2->SetDataField("NamaBrg");
    DBEdit2->SetTabOrder(3);

    Label3 = makeLabel(this, "Label3", "Harga", 8, 92);
    DBEdit3 = new ui::TDBEdit(this, "DBEdit3");
    DBEdit3->SetBounds(80, 88, 134, 21);
    DBEdit3->SetDataSource(DataModule3->Databarang);
    DBEdit3->SetDataField("Harga");
    DBEdit3->SetTabOrder(4);

    OnActivate = [this] { FormActivate(); };
    OnClose = [this](ui::TCloseAction& Action) { FormClose(Action); };
}

void TMasterBarang::FormActivate() {
    // This runs on every activation, not just the first.
    DataModule3->Tablebarang->Open();
}

void TMasterBarang::FormClose(ui::TCloseAction& Action) {
    // The window goes but Tablebarang stays open, so an item being inserted is neither posted nor
    // cancelled.
    Action = ui::caFree;
}

}  // namespace pasokra
