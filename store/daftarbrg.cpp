// The item inquiry window.
#include "daftarbrg.h"

#include "datamodule2.h"
#include "db/sysutils.h"

namespace kedaiva {

// The destructor clears this pointer only when it points at the window being destroyed.
TDaftarbrg* Daftarbrg = nullptr;

TDaftarbrg::TDaftarbrg(QWidget* owner) : ui::TForm(owner, "Daftarbrg") {
    SetCaption("Daftar Barang");
    SetBounds(200, 140, 600, 400);

    Panel1 = new ui::TPanel(this, "Panel1");
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(84);
    Label1 = new ui::TLabel(Panel1, "Label1");
    Label1->SetCaption("Lihat Berdasarkan");
    Label1->SetBounds(12, 12, Label1->Width(), Label1->Height());
    ComboBox1 = new ui::TComboBox(Panel1, "ComboBox1");
    ComboBox1->SetItems({"Kode Barang", "Nama Barang", "Stok Minimal"});
    ComboBox1->SetText("ComboDaftar");
    ComboBox1->SetBounds(130, 8, 160, 24);
    Label2 = new ui::TLabel(Panel1, "Label2");
    Label2->SetCaption("Kunci");
    Label2->SetBounds(12, 48, Label2->Width(), Label2->Height());
    Edit1 = new ui::TEdit(Panel1, "Edit1");
    Edit1->SetText("Edit1");
    Edit1->SetBounds(130, 44, 160, 24);
    DBNavigator1 = new ui::TDBNavigator(Panel1, "DBNavigator1");
    DBNavigator1->SetVisibleButtons({ui::nbFirst, ui::nbPrior, ui::nbNext, ui::nbLast});
    DBNavigator1->SetBounds(304, 8, 140, 26);
    BitBtn1 = new ui::TBitBtn(Panel1, "BitBtn1");
    BitBtn1->SetKind(ui::bkClose);
    BitBtn1->SetBounds(304, 42, 90, 28);
    // Of the kind OK: the window's default button, pressed by Enter.
    BitBtn2 = new ui::TBitBtn(Panel1, "BitBtn2");
    BitBtn2->SetKind(ui::bkOK);
    BitBtn2->SetCaption("&Proses");
    BitBtn2->SetBounds(400, 42, 90, 28);
    // Tab order is set among the panel's controls first. The panel then comes before the grid at
    // the window's level.
    ComboBox1->SetTabOrder(0);
    Edit1->SetTabOrder(1);
    DBNavigator1->SetTabOrder(2);
    BitBtn1->SetTabOrder(3);
    BitBtn2->SetTabOrder(4);

    DBGrid1 = new ui::TDBGrid(this, "DBGrid1");
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetReadOnly(true);
    Panel1->SetTabOrder(0);
    DBGrid1->SetTabOrder(1);

    OnActivate = [this] { FormActivate(); };
    ComboBox1->OnChange = [this] { ComboBox1Change(); };
    Edit1->OnChange = [this] { Edit1Change(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };

    // The data is bound only if DataModule2 already exists. Otherwise the grid and navigator are
    // left without a data source.
    if (DataModule2)
        bindData();
}

TDaftarbrg::~TDaftarbrg() {
    if (Daftarbrg == this)
        Daftarbrg = nullptr;
}

void TDaftarbrg::bindData() {
    DBGrid1->SetDataSource(DataModule2->Databarang);
    DBNavigator1->SetDataSource(DataModule2->Databarang);
}

void TDaftarbrg::FormActivate() {
    BitBtn2->SetEnabled(false);
}

// This selects the items table's index by name; an empty name is used for the code view. It then
// points the grid and navigator back at Databarang, which undoes BitBtn2Click's switch to the
// query.
void TDaftarbrg::showItems(const QString& order) {
    db::TTable* items = DataModule2->Tablebrg;
    items->SetIndexName(order);
    BitBtn2->SetEnabled(false);
    DBGrid1->SetDataSource(DataModule2->Databarang);
    DBNavigator1->SetDataSource(DataModule2->Databarang);
    // Switching the filter off makes the first item of the order current.
    items->SetFiltered(false);
}

void TDaftarbrg::ComboBox1Change() {
    // Index 2 (Stok Minimal), or any other index, clears the index name and enables Proses for the
    // query. The item list views disable Proses through showItems.
    switch (ComboBox1->ItemIndex()) {
        case 0:
            showItems(QString());
            break;
        case 1:
            showItems(QStringLiteral("NamaIdx"));
            break;
        default:
            DataModule2->Tablebrg->SetIndexName(QString());
            BitBtn2->SetEnabled(true);
            break;
    }
}

// Only the code and name views search as the user types. The edit's whole text is passed as the
// single key value.
void TDaftarbrg::Edit1Change() {
    const int view = ComboBox1->ItemIndex();
    if (view != 0 && view != 1)
        return;
    DataModule2->Tablebrg->FindNearest({Edit1->Text()});
}

void TDaftarbrg::BitBtn2Click() {
    // The query is closed before its SQL is replaced, and it is then prepared and opened. After
    // that, the grid and navigator show DataSource1 until a list view is chosen again.
    db::TQuery* query = DataModule2->Query1;
    query->Close();
    query->SQL.Clear();
    query->SQL.Add("Select * from barang where stok>=" + db::QuotedStr(Edit1->Text()));
    query->Prepare();
    query->Open();
    DBNavigator1->SetDataSource(DataModule2->DataSource1);
    DBGrid1->SetDataSource(DataModule2->DataSource1);
}

}  // namespace kedaiva
