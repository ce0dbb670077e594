// The item inquiry window.
#include "frmdatabrg.h"

#include "datamodule3.h"

namespace niagora {

TFrmdataBrg::TFrmdataBrg(QWidget* owner) : ui::TForm(owner, "FrmdataBrg") {
    SetCaption("FrmdataBrg");
    SetPosition(ui::poDefault);
    SetBounds(0, 0, 440, 290);
    SetFormStyle(ui::fsMDIChild);

    DBGrid1 = new ui::TDBGrid(this, "DBGrid1");
    DBGrid1->SetBounds(8, 8, 409, 201);
    // The grid and the navigator share Databarang, so moving in either one moves the current item
    // in both, and in every other window bound to that data source.
    DBGrid1->SetDataSource(DataModule3->Databarang);
    // Only these three fields show as columns, in this order.
    DBGrid1->Columns()->AddFields({"Kodebrg", "Namabrg", "Harga"});
    DBGrid1->SetTabOrder(0);

    DBNavigator1 = new ui::TDBNavigator(this, "DBNavigator1");
    DBNavigator1->SetBounds(8, 216, 125, 25);
    DBNavigator1->SetDataSource(DataModule3->Databarang);
    // There is no Post button here, but Cancel still drops an unsaved edit typed into the grid.
    DBNavigator1->SetVisibleButtons(
        {ui::nbFirst, ui::nbPrior, ui::nbNext, ui::nbLast, ui::nbCancel});

    Button1 = new ui::TButton(this, "Button1");
    Button1->SetCaption("keluar");
    Button1->SetBounds(144, 216, 75, 25);
    Button1->SetTabOrder(1);

    // Activation fires each time this MDI child comes to the front, not only when it is first
    // shown, so FormActivate runs on each activation.
    OnActivate = [this] { FormActivate(); };
    OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
}

void TFrmdataBrg::FormActivate() {
    DataModule3->Tablebarang->Open();
}

void TFrmdataBrg::FormClose(ui::TCloseAction& Action) {
    // caFree makes the framework delete the window after the close, so no pointer to it may be
    // used afterwards.
    Action = ui::caFree;
}

}  // namespace niagora
