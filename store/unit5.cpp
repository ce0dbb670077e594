// The sale entry window.
#include "unit5.h"

#include "datamodule2.h"
#include "db/database.h"
#include "db/sysutils.h"
#include "document_entry.h"
#include "numbering.h"
#include "ui/glyphs.h"

namespace kedaiva {

TForm5* Form5 = nullptr;

namespace {

ui::TLabel* label(QWidget* owner, const QString& name, const QString& caption, int left, int top) {
    auto* l = new ui::TLabel(owner, name);
    l->SetCaption(caption);
    l->SetBounds(left, top, l->Width(), l->Height());
    return l;
}

ui::TDBEdit* dbEdit(QWidget* owner, const QString& name, const QString& field, int left, int top,
                    int width) {
    auto* e = new ui::TDBEdit(owner, name);
    e->SetDataField(field);
    e->SetBounds(left, top, width, 24);
    return e;
}

ui::TSpeedButton* speedButton(QWidget* owner, const QString& name, const QString& caption,
                              const QIcon& picture, int left) {
    auto* b = new ui::TSpeedButton(owner, name);
    b->SetCaption(caption);
    if (!picture.isNull())
        b->SetGlyph(picture);
    b->SetFlat(true);
    b->SetBounds(left, 8, 84, 30);
    return b;
}

bool editing(const db::TDataSet* dataSet) {
    return dataSet->State() == db::dsEdit || dataSet->State() == db::dsInsert;
}

}  // namespace

TForm5::TForm5(QWidget* owner) : ui::TForm(owner, "Form5") {
    SetCaption("Form5");
    SetBounds(205, 239, 756, 518);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(10);

    Panel1 = new ui::TPanel(this, "Panel1");
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(105);
    Label1 = label(Panel1, "Label1", "Nomor Faktur", 8, 12);
    Label2 = label(Panel1, "Label2", "Tanggal", 8, 42);
    Label3 = label(Panel1, "Label3", "Status", 8, 72);
    Label4 = label(Panel1, "Label4", "Customer", 260, 12);
    Label9 = label(Panel1, "Label9", "[Mode]", 560, 72);
    DBEdit1 = dbEdit(Panel1, "DBEdit1", "NoFaktur", 110, 8, 130);
    DBEdit2 = dbEdit(Panel1, "DBEdit2", "TglJual", 110, 38, 130);
    DBEdit3 = dbEdit(Panel1, "DBEdit3", "KodeCust", 340, 8, 110);
    DBLookupComboBox1 = new ui::TDBLookupComboBox(Panel1, "DBLookupComboBox1");
    DBLookupComboBox1->SetDataField("namacust");
    DBLookupComboBox1->SetBounds(460, 8, 280, 24);
    DBEdit4 = dbEdit(Panel1, "DBEdit4", "alamat", 340, 38, 400);
    DBEdit5 = dbEdit(Panel1, "DBEdit5", "telepon", 340, 68, 200);
    DBCheckBox1 = new ui::TDBCheckBox(Panel1, "DBCheckBox1");
    DBCheckBox1->SetCaption("Lunas");
    DBCheckBox1->SetDataField("Lunas");
    DBCheckBox1->SetValueChecked("True");
    DBCheckBox1->SetValueUnchecked("False");
    DBCheckBox1->SetBounds(110, 70, 100, 22);

    Panel3 = new ui::TPanel(this, "Panel3");
    Panel3->SetAlign(ui::alBottom);
    Panel3->SetHeight(125);
    DBNavigator1 = new ui::TDBNavigator(Panel3, "DBNavigator1");
    DBNavigator1->SetVisibleButtons({ui::nbFirst, ui::nbPrior, ui::nbNext, ui::nbLast});
    DBNavigator1->SetFlat(true);
    DBNavigator1->SetBounds(8, 8, 160, 30);
    SpeedButton1 = speedButton(Panel3, "SpeedButton1", "Tambah",
                               ui::stockIcon(QStyle::SP_FileDialogNewFolder), 180);
    SpeedButton2 = speedButton(Panel3, "SpeedButton2", "Save",
                               ui::stockIcon(QStyle::SP_DialogSaveButton), 268);
    SpeedButton3 = speedButton(Panel3, "SpeedButton3", "Cancel",
                               ui::stockIcon(QStyle::SP_DialogCancelButton), 356);
    SpeedButton4 =
        speedButton(Panel3, "SpeedButton4", "Print", ui::stockIcon(QStyle::SP_FileIcon), 444);
    SpeedButton5 = speedButton(Panel3, "SpeedButton5", "Close", QIcon(), 532);
    Label5 = label(Panel3, "Label5", "Total", 8, 54);
    DBEdit6 = dbEdit(Panel3, "DBEdit6", "Bayar", 70, 50, 130);
    Label6 = label(Panel3, "Label6", "Diskon", 8, 88);
    DBEdit7 = dbEdit(Panel3, "DBEdit7", "Diskon", 70, 84, 130);
    Label7 = label(Panel3, "Label7", "Terima", 230, 54);
    DBEdit8 = dbEdit(Panel3, "DBEdit8", "Terima", 290, 50, 130);
    Label8 = label(Panel3, "Label8", "Status", 450, 54);
    Edit1 = new ui::TEdit(Panel3, "Edit1");
    Edit1->SetText("Edit1");
    Edit1->SetBounds(520, 50, 150, 24);

    Panel2 = new ui::TPanel(this, "Panel2");
    Panel2->SetAlign(ui::alClient);
    DBGrid1 = new ui::TDBGrid(Panel2, "DBGrid1");
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->Columns()->AddFields({"KodeBrg", "Namabrg", "Jumlah", "harga", "Bayar"});
    for (int c = 1; c < 5; ++c)
        DBGrid1->Columns()->Items(c)->SetWidth(64);

    // Panels in tab order from top to bottom.
    Panel1->SetTabOrder(0);
    Panel2->SetTabOrder(1);
    Panel3->SetTabOrder(2);

    DataSource1 = new db::TDataSource(this, "DataSource1");

    OnActivate = [this] { FormActivate(); };
    DataSource1->OnStateChange = [this] { DataSource1StateChange(); };
    DBGrid1->OnEnter = [this] { DBGrid1Enter(); };
    DBGrid1->OnExit = [this] { DBGrid1Exit(); };
    DBGrid1->OnColExit = [this] { DBGrid1ColExit(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    SpeedButton5->OnClick = [this] { SpeedButton5Click(); };
    DBEdit1->OnChange = [this] { DBEdit1Change(); };
    DBEdit8->OnChange = [this] { DBEdit8Change(); };
    DBEdit8->OnExit = [this] { DBEdit8Change(); };
}

TForm5::~TForm5() {
    if (Form5 == this)
        Form5 = nullptr;
}

void TForm5::bindData() {
    db::TDataSource* header = DataModule2->Datajual;
    for (ui::TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit8})
        e->SetDataSource(header);
    DBLookupComboBox1->SetDataSource(header);
    DBCheckBox1->SetDataSource(header);
    DBNavigator1->SetDataSource(header);
    DBGrid1->SetDataSource(DataModule2->DataSubjual);
    guard_ = std::make_unique<NewDocumentGuard>(*DataModule2->Tablejual, "sale",
                                                *DataModule2->Tablesubjual, "NoFaktur");
}

void TForm5::FormActivate() {
    DataModule2->Tablejual->Open();
    DataModule2->Tablesubjual->Open();
    if (!arranged_) {
        // From the first activation on, the buttons, the paid box and the
        // grid follow the header (the lines while the grid has the focus):
        // nothing is left enabled that could store a sale without its save
        // or lower its stock twice.
        arranged_ = true;
        arrangeControls(DataModule2->Tablejual->State() == db::dsInsert);
        if (!DataSource1->DataSet())
            DataSource1->SetDataSet(DataModule2->Tablejual);
    }
}

void TForm5::arrangeControls(bool inserting) {
    SpeedButton2->SetEnabled(inserting);
    SpeedButton3->SetEnabled(inserting);
    DBCheckBox1->SetEnabled(inserting);
    SpeedButton1->SetEnabled(!inserting);
    SpeedButton4->SetEnabled(!inserting);
    SpeedButton5->SetEnabled(!inserting);
    // Moving to another sale would leave the new one; only Save or Cancel
    // may end it.
    DBNavigator1->SetEnabled(!inserting);
    DBGrid1->SetReadOnly(!inserting);
}

void TForm5::DataSource1StateChange() {
    showMode(Label9, *DataSource1);
    // Before the data module exists the mode source follows nothing.
    if (!DataModule2)
        return;
    arrangeByHeaderState(DataModule2->Tablejual->State(),
                         [this](bool inserting) { arrangeControls(inserting); });
}

void TForm5::DBGrid1Enter() {
    DataSource1->SetDataSet(DataModule2->Tablesubjual);
}

void TForm5::DBGrid1Exit() {
    DataSource1->SetDataSet(DataModule2->Tablejual);
}

void TForm5::DBGrid1ColExit() {
    TDataModule2* dm = DataModule2;
    if (!editing(dm->Tablesubjual) || DBGrid1->SelectedField() != dm->TablesubjualNamabrg)
        return;
    bool found = false;
    inItemCodeOrder(*dm->Tablebrg,
                    [&] { found = dm->Tablebrg->FindKey({dm->TablesubjualKodeBrg->AsString()}); });
    if (!found)
        return;
    dm->TablesubjualHargaJual->SetAsFloat(dm->TablebrgHarga->AsFloat());
    dm->TablesubjualHargaPokok->SetAsFloat(dm->TablebrgHargaRata->AsFloat());
}

void TForm5::SpeedButton1Click() {
    TDataModule2* dm = DataModule2;
    const QString number =
        nextMonthlyNumber(*dm->Query1, "Select * from Jual where NoFaktur like", "NoFaktur");
    // Lines an unfinished entry left under this number must not join the
    // new document.
    dropOrphanLines(*dm->Tablejual, "NoFaktur", *dm->Tablesubjual, number);
    dm->Tablejual->Insert();
    dm->TablejualNoFaktur->SetAsString(number);
    dm->TablejualTglJual->SetAsDateTime(db::Now());
    DBLookupComboBox1->SetFocus();
}

void TForm5::SpeedButton2Click() {
    db::TTable* header = DataModule2->Tablejual;
    if (header->State() == db::dsInsert) {
        saveNewSale();
    } else {
        // A stored sale being edited is stored without touching the stock
        // again; while browsing this raises "Dataset not in edit or insert
        // mode".
        header->Post();
    }
    Edit1->Clear();
    DBEdit1->SetFocus();
}

void TForm5::saveNewSale() {
    TDataModule2* dm = DataModule2;
    db::TTable* header = dm->Tablejual;
    const QString number = DBEdit1->Text();
    guard_->saveNewDocument(*dm->Tablesubjual, *dm->Tablebrg, [&] {
        // The cost total goes into the new row before its one post: after
        // the post the row need not be the current one (a filter that the
        // sale inquiry set on the shared table can leave it out of view), so
        // an edit then could write the total into another sale.
        dm->TablejualBeli->SetAsFloat(double(openLines(number)));
        header->Post();
        lowerStock();
    });
}

long double TForm5::openLines(const QString& number) {
    db::TQuery* query = DataModule2->Query1;
    query->Close();
    query->SQL.Clear();
    query->SQL.Add("Select * from subjual where NoFaktur=" + db::QuotedStr(number));
    query->Open();
    long double cost = 0.0L;
    for (query->First(); !query->Eof(); query->Next())
        cost += double((long double)query->FieldByName("Jumlah")->AsFloat() *
                       query->FieldByName("HargaPokok")->AsFloat());
    return cost;
}

void TForm5::lowerStock() {
    TDataModule2* dm = DataModule2;
    db::TQuery* query = dm->Query1;
    db::TTable* items = dm->Tablebrg;
    inItemCodeOrder(*items, [&] {
        for (query->First(); !query->Eof(); query->Next()) {
            if (!items->FindKey({query->FieldByName("kodebrg")->AsString()}))
                continue;
            const long double jumlah = query->FieldByName("Jumlah")->AsFloat();
            items->Edit();
            dm->TablebrgStok->SetAsFloat(double(dm->TablebrgStok->AsFloat() - jumlah));
            items->Post();
        }
    });
}

void TForm5::SpeedButton3Click() {
    db::TTable* header = DataModule2->Tablejual;
    cancelNewDocument(*header, "NoFaktur", *DataModule2->Tablesubjual, DBEdit1->Text(),
                      *DataModule2->Query1, "Delete from SubJual where NoFaktur=");
    // While the mode source follows the lines (the grid has the focus), the
    // header going back to browse changes no state it reports: the buttons,
    // the paid box and the grid follow the sale now shown at once, so that
    // nothing of the entry stays enabled on a stored sale.
    arrangeByHeaderState(header->State(), [this](bool inserting) { arrangeControls(inserting); });
}

void TForm5::SpeedButton5Click() {
    Close();
}

void TForm5::DBEdit1Change() {
    DBCheckBox1->SetChecked(DataModule2->TablejualLunas->AsBoolean());
}

void TForm5::DBEdit8Change() {
    TDataModule2* dm = DataModule2;
    if (!dm->Tablejual->Active())
        return;
    const long double due =
        (long double)dm->TablejualBayar->AsFloat() - dm->TablejualDiskon->AsFloat();
    const long double received = dm->TablejualTerima->AsFloat();
    if (received == due) {
        DBCheckBox1->SetChecked(true);
        Edit1->SetText("0");
        Label8->SetCaption("Sama");
    } else if (due > received) {
        DBCheckBox1->SetChecked(false);
        Edit1->SetText(db::FormatFloat("#,###", double(due - received)));
        Label8->SetCaption("Kurang");
    } else {
        DBCheckBox1->SetChecked(true);
        Edit1->SetText(db::FormatFloat("#,###", double(received - due)));
        Label8->SetCaption("Kembali");
    }
}

}  // namespace kedaiva
