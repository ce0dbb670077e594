// The purchase inquiry window: its controls and its two handlers.
#include "datapembelian.h"

#include "child_window.h"
#include "datamodule3.h"

namespace pasokra {

// Unlike the item inquiry window, neither grid here is read-only, so headers and lines can both be
// edited in place.
TDatapembelian::TDatapembelian(QWidget* owner) : ui::TForm(owner, "Datapembelian") {
    makeMdiChild(this, "Datapembelian", 367, 364);

    DBGrid1 = new ui::TDBGrid(this, "DBGrid1");
    DBGrid1->SetBounds(8, 16, 320, 120);
    DBGrid1->SetDataSource(DataModule3->Databeli);
    DBGrid1->SetTabOrder(0);

    DBGrid2 = new ui::TDBGrid(this, "DBGrid2");
    DBGrid2->SetBounds(8, 152, 320, 120);
    DBGrid2->SetDataSource(DataModule3->Datadbeli);
    DBGrid2->SetTabOrder(1);

    DBNavigator1 = new ui::TDBNavigator(this, "DBNavigator1");
    DBNavigator1->SetBounds(8, 280, 224, 25);
    // The navigator drives Datadbeli only. Moving between headers happens in DBGrid1, which
    // changes which lines DBGrid2 shows.
    DBNavigator1->SetDataSource(DataModule3->Datadbeli);
    DBNavigator1->SetVisibleButtons({ui::nbFirst, ui::nbPrior, ui::nbNext, ui::nbLast});
    DBNavigator1->SetTabOrder(2);

    // "Tutup" has no action: the window closes through its close box.
    Button1 = new ui::TButton(this, "Button1");
    Button1->SetBounds(264, 280, 75, 25);
    Button1->SetCaption("Tutup");
    Button1->SetTabOrder(3);

    OnActivate = [this] { FormActivate(); };
    OnClose = [this](ui::TCloseAction& Action) { FormClose(Action); };
}

void TDatapembelian::FormActivate() {
    // Tablebeli is opened first because Tabledbeli takes its master record from Databeli.
    DataModule3->Tablebeli->Open();
    DataModule3->Tabledbeli->Open();
}

void TDatapembelian::FormClose(ui::TCloseAction& Action) {
    // Freeing the window leaves both tables open, with any unposted edit still pending.
    Action = ui::caFree;
}

}  // namespace pasokra
