// The sale inquiry window.
#include "frmdatajual.h"

#include "datamodule3.h"

namespace niagora {

TFrmDataJual::TFrmDataJual(QWidget* owner) : ui::TForm(owner, "FrmDataJual") {
    SetCaption("FrmDataJual");
    SetPosition(ui::poDefault);
    SetBounds(0, 0, 560, 420);
    SetFormStyle(ui::fsMDIChild);

    DBGrid1 = new ui::TDBGrid(this, "DBGrid1");
    DBGrid1->SetBounds(8, 8, 529, 153);
    // No columns are set, so the grid shows every field of the sale headers, including the
    // looked-up customer name and address.
    DBGrid1->SetDataSource(DataModule3->Datajual);
    DBGrid1->SetTabOrder(0);

    DBNavigator1 = new ui::TDBNavigator(this, "DBNavigator1");
    DBNavigator1->SetBounds(8, 168, 125, 25);
    DBNavigator1->SetDataSource(DataModule3->Datajual);
    DBNavigator1->SetVisibleButtons(
        {ui::nbFirst, ui::nbPrior, ui::nbNext, ui::nbLast, ui::nbCancel});

    Button1 = new ui::TButton(this, "Button1");
    Button1->SetCaption("keluar");
    Button1->SetBounds(144, 168, 75, 25);
    Button1->SetTabOrder(1);
    // This is the only button of the window that has a handler.
    Button1->OnClick = [this] { Button1Click(); };

    DBGrid2 = new ui::TDBGrid(this, "DBGrid2");
    DBGrid2->SetBounds(8, 200, 529, 153);
    // Datadjual follows the current sale header, so this grid changes whenever DBGrid1 or the
    // navigator moves to another header.
    DBGrid2->SetDataSource(DataModule3->Datadjual);
    DBGrid2->SetTabOrder(2);

    OnActivate = [this] { FormActivate(); };
    OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
}

void TFrmDataJual::FormActivate() {
    DataModule3->Tablejual->Open();
    // The headers open before their lines. A table that is already open is left as it is, so
    // activating the window again keeps the current records.
    DataModule3->Tabledjual->Open();
}

void TFrmDataJual::FormClose(ui::TCloseAction& Action) {
    Action = ui::caFree;
}

void TFrmDataJual::Button1Click() {
    // Close runs FormClose, whose caFree then deletes the window, so nothing of this window may be
    // touched after this call.
    Close();
}

}  // namespace niagora
