// The supplier inquiry window: its controls and its two handlers.
#include "datasuplier.h"

#include "child_window.h"
#include "datamodule3.h"

namespace pasokra {

TDatasuplier::TDatasuplier(QWidget* owner) : ui::TForm(owner, "Datasuplier") {
    makeMdiChild(this, "Datasuplier", 382, 240);

    DBGrid1 = new ui::TDBGrid(this, "DBGrid1");
    DBGrid1->SetBounds(8, 32, 320, 120);
    DBGrid1->SetDataSource(DataModule3->DataSuplier);
    DBGrid1->SetTabOrder(0);

    DBNavigator1 = new ui::TDBNavigator(this, "DBNavigator1");
    DBNavigator1->SetBounds(8, 152, 220, 25);
    DBNavigator1->SetDataSource(DataModule3->DataSuplier);
    DBNavigator1->SetVisibleButtons({ui::nbFirst, ui::nbPrior, ui::nbNext, ui::nbLast});
    DBNavigator1->SetTabOrder(1);

    // "keluar" has no action: the window closes through its close box.
    Button1 = new ui::TButton(this, "Button1");
    Button1->SetBounds(264, 152, 75, 25);
    Button1->SetCaption("keluar");
    Button1->SetTabOrder(2);

    OnActivate = [this] { FormActivate(); };
    OnClose = [this](ui::TCloseAction& Action) { FormClose(Action); };
}

void TDatasuplier::FormActivate() {
    DataModule3->Tablesuplier->Open();
}

void TDatasuplier::FormClose(ui::TCloseAction& Action) {
    Action = ui::caFree;
}

}  // namespace pasokra
