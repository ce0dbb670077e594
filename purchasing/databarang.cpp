// The item inquiry window: its controls and its two handlers.
#include "databarang.h"

#include "child_window.h"
#include "datamodule3.h"

namespace pasokra {

// The designed size is 418 by 222. Every control reads Databarang, the data source over
// Tablebarang that the item master windows also use.
TDatabarang::TDatabarang(QWidget* owner) : ui::TForm(owner, "Databarang") {
    makeMdiChild(this, "Databarang", 418, 222);

    DBGrid1 = new ui::TDBGrid(this, "DBGrid1");
    DBGrid1->SetBounds(8, 16, 320, 120);
    DBGrid1->SetDataSource(DataModule3->Databarang);
    // A read-only grid together with the four moving buttons below leaves this window no way to
    // change an item.
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetTabOrder(0);

    DBNavigator1 = new ui::TDBNavigator(this, "DBNavigator1");
    DBNavigator1->SetBounds(8, 136, 220, 25);
    DBNavigator1->SetDataSource(DataModule3->Databarang);
    DBNavigator1->SetVisibleButtons({ui::nbFirst, ui::nbPrior, ui::nbNext, ui::nbLast});
    DBNavigator1->SetTabOrder(1);

    // "keluar" has no action: the window closes through its close box.
    Button1 = new ui::TButton(this, "Button1");
    Button1->SetBounds(248, 136, 75, 25);
    Button1->SetCaption("keluar");
    Button1->SetTabOrder(2);

    // Activation runs each time the window becomes the active MDI child, not only the first time,
    // so FormActivate must stay harmless to repeat.
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](ui::TCloseAction& Action) { FormClose(Action); };
}

void TDatabarang::FormActivate() {
    DataModule3->Tablebarang->Open();
}

void TDatabarang::FormClose(ui::TCloseAction& Action) {
    // caFree frees only this window. Tablebarang stays open with its current record, ready for the
    // next window.
    Action = ui::caFree;
}

}  // namespace pasokra
