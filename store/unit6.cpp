// The purchase entry window.
#include "unit6.h"

#include "datamodule2.h"
#include "db/database.h"
#include "db/sysutils.h"
#include "document_entry.h"
#include "numbering.h"
#include "ui/glyphs.h"
#include "ui/message_dlg.h"

namespace kedaiva {

TForm6* Form6 = nullptr;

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

ui::TDBLookupComboBox* lookupBox(QWidget* owner, const QString& name, const QString& field, int top,
                                 int width) {
    auto* box = new ui::TDBLookupComboBox(owner, name);
    box->SetDataField(field);
    box->SetBounds(220, top, width, 24);
    return box;
}

ui::TSpeedButton* speedButton(QWidget* owner, const QString& name, const QString& caption,
                              QStyle::StandardPixmap picture, int left) {
    auto* b = new ui::TSpeedButton(owner, name);
    b->SetCaption(caption);
    b->SetGlyph(ui::stockIcon(picture));
    b->SetFlat(true);
    b->SetBounds(left, 8, 84, 30);
    return b;
}

bool editing(const db::TDataSet* dataSet) {
    return dataSet->State() == db::dsEdit || dataSet->State() == db::dsInsert;
}

}  // namespace

TForm6::TForm6(QWidget* owner) : ui::TForm(owner, "Form6") {
    SetCaption("Transaksi Pembelian");
    SetBounds(202, 96, 750, 513);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);

    Panel1 = new ui::TPanel(this, "Panel1");
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(105);
    Label1 = label(Panel1, "Label1", "NoBeli", 8, 12);
    DBEdit1 = dbEdit(Panel1, "DBEdit1", "NoBeli", 70, 8, 120);
    Label2 = label(Panel1, "Label2", "TglBeli", 8, 42);
    DBEdit2 = dbEdit(Panel1, "DBEdit2", "TglBeli", 70, 38, 120);
    Label3 = label(Panel1, "Label3", "Supplier", 8, 72);
    DBEdit3 = dbEdit(Panel1, "DBEdit3", "KodeSup", 70, 68, 60);
    DBLookupComboBox1 = lookupBox(Panel1, "DBLookupComboBox1", "namasup", 8, 220);
    DBLookupComboBox2 = lookupBox(Panel1, "DBLookupComboBox2", "alamat", 38, 260);
    DBLookupComboBox3 = lookupBox(Panel1, "DBLookupComboBox3", "telepon", 68, 160);
    Label4 = label(Panel1, "Label4", "Jenis", 500, 12);
    ComboBox1 = new ui::TComboBox(Panel1, "ComboBox1");
    ComboBox1->SetItems({"T", "K", "G"});
    ComboBox1->SetBounds(540, 8, 60, 24);
    DBComboBox1 = new ui::TDBComboBox(Panel1, "DBComboBox1");
    DBComboBox1->SetDataField("Jenis");
    DBComboBox1->SetBounds(610, 8, 60, 24);
    Label5 = label(Panel1, "Label5", "[Mode]", 500, 44);
    int order = 0;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{
             DBEdit1, DBEdit2, DBEdit3, DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3,
             ComboBox1, DBComboBox1})
        c->SetTabOrder(order++);

    Panel3 = new ui::TPanel(this, "Panel3");
    Panel3->SetAlign(ui::alBottom);
    Panel3->SetHeight(119);
    DBNavigator1 = new ui::TDBNavigator(Panel3, "DBNavigator1");
    DBNavigator1->SetVisibleButtons({ui::nbFirst, ui::nbPrior, ui::nbNext, ui::nbLast});
    DBNavigator1->SetFlat(true);
    DBNavigator1->SetBounds(8, 8, 160, 30);
    SpeedButton1 =
        speedButton(Panel3, "SpeedButton1", "&Tambah", QStyle::SP_FileDialogNewFolder, 180);
    SpeedButton2 = speedButton(Panel3, "SpeedButton2", "&Save", QStyle::SP_DialogSaveButton, 268);
    SpeedButton3 =
        speedButton(Panel3, "SpeedButton3", "C&ancel", QStyle::SP_DialogCancelButton, 356);
    SpeedButton4 = speedButton(Panel3, "SpeedButton4", "&Close", QStyle::SP_DialogCloseButton, 444);
    Label6 = label(Panel3, "Label6", "Total", 8, 54);
    Edit1 = new ui::TEdit(Panel3, "Edit1");
    Edit1->SetText("Edit1");
    Edit1->SetBounds(70, 50, 150, 24);

    Panel2 = new ui::TPanel(this, "Panel2");
    Panel2->SetAlign(ui::alClient);
    DBGrid1 = new ui::TDBGrid(Panel2, "DBGrid1");
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->Columns()->AddFields({"KodeBrg", "namabrg", "Jumlah", "harga", "Bayar"});
    DBGrid1->Columns()->Items(1)->SetWidth(64);

    Panel1->SetTabOrder(0);
    Panel2->SetTabOrder(1);
    Panel3->SetTabOrder(2);

    // Linked to no control: the shortcut alone runs it.
    ActionList1 = new ui::TActionList(this, "ActionList1");
    Action1 = new ui::TAction(ActionList1, "Action1");
    Action1->SetShortCut(QKeySequence("Ctrl+A"));

    DataSource1 = new db::TDataSource(this, "DataSource1");

    OnActivate = [this] { FormActivate(); };
    DataSource1->OnStateChange = [this] { DataSource1StateChange(); };
    DBGrid1->OnEnter = [this] { DBGrid1Enter(); };
    DBGrid1->OnExit = [this] { DBGrid1Exit(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
    SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
    DBEdit1->OnChange = [this] { DBEdit1Change(); };
    Action1->OnExecute = [this] { Action1Execute(); };
}

TForm6::~TForm6() {
    if (Form6 == this)
        Form6 = nullptr;
}

void TForm6::bindData() {
    db::TDataSource* header = DataModule2->Databeli;
    for (ui::TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3})
        e->SetDataSource(header);
    for (ui::TDBLookupComboBox* box : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3})
        box->SetDataSource(header);
    DBComboBox1->SetDataSource(header);
    DBNavigator1->SetDataSource(header);
    DBGrid1->SetDataSource(DataModule2->DataSubbeli);
    guard_ = std::make_unique<NewDocumentGuard>(*DataModule2->Tablebeli, "purchase",
                                                *DataModule2->Tablesubbeli, "NoBeli");
}

void TForm6::FormActivate() {
    DataModule2->Tablebeli->Open();
    DataModule2->Tablesubbeli->Open();
    if (!arranged_) {
        // From the first activation on, the buttons and the grid follow the
        // header (the lines while the grid has the focus): nothing is left
        // enabled that could store a purchase without its save or raise its
        // stock twice.
        arranged_ = true;
        arrangeControls(DataModule2->Tablebeli->State() == db::dsInsert);
        if (!DataSource1->DataSet())
            DataSource1->SetDataSet(DataModule2->Tablebeli);
    }
}

void TForm6::arrangeControls(bool inserting) {
    SpeedButton2->SetEnabled(inserting);
    SpeedButton3->SetEnabled(inserting);
    SpeedButton1->SetEnabled(!inserting);
    SpeedButton4->SetEnabled(!inserting);
    // Moving to another purchase would leave the new one; only Save or
    // Cancel may end it.
    DBNavigator1->SetEnabled(!inserting);
    DBGrid1->SetReadOnly(!inserting);
}

void TForm6::DataSource1StateChange() {
    showMode(Label5, *DataSource1);
    // Before the data module exists the mode source follows nothing.
    if (!DataModule2)
        return;
    arrangeByHeaderState(DataModule2->Tablebeli->State(),
                         [this](bool inserting) { arrangeControls(inserting); });
}

void TForm6::DBGrid1Enter() {
    DataSource1->SetDataSet(DataModule2->Tablesubbeli);
}

void TForm6::DBGrid1Exit() {
    DataSource1->SetDataSet(DataModule2->Tablebeli);
}

void TForm6::SpeedButton1Click() {
    TDataModule2* dm = DataModule2;
    const QString number =
        nextMonthlyNumber(*dm->Query1, "Select * from Beli where NoBeli like", "NoBeli");
    // Lines an unfinished entry left under this number must not join the
    // new document.
    dropOrphanLines(*dm->Tablebeli, "NoBeli", *dm->Tablesubbeli, number);
    dm->Tablebeli->Insert();
    dm->TablebeliNoBeli->SetAsString(number);
    dm->TablebeliTglBeli->SetAsDateTime(db::Now());
    DBLookupComboBox1->SetFocus();
}

void TForm6::SpeedButton2Click() {
    TDataModule2* dm = DataModule2;
    if (dm->Tablebeli->State() == db::dsInsert) {
        saveNewPurchase();
        // The buttons and the grid follow the stored header at once, also
        // while the grid keeps the focus, so that no line can be added to
        // the stored purchase without its stock.
        arrangeControls(false);
        return;
    }
    // A stored purchase: its stock was raised when it was saved, so only a
    // changed line is posted.
    db::TTable* lines = dm->Tablesubbeli;
    if (!editing(lines))
        return;
    lines->UpdateRecord();
    if (lines->Modified())
        lines->Post();
}

void TForm6::saveNewPurchase() {
    TDataModule2* dm = DataModule2;
    db::TTable* header = dm->Tablebeli;
    const QString number = DBEdit1->Text();
    const QString kind = ComboBox1->Text();
    try {
        guard_->saveNewDocument(*dm->Tablesubbeli, *dm->Tablebrg, [&] {
            dm->TablebeliJenis->SetAsString(kind);
            header->Post();
            raiseStock(number);
        });
    } catch (...) {
        // The purchase is back in entry: so is the kind the box held.
        if (header->State() == db::dsInsert)
            ComboBox1->SetText(kind);
        throw;
    }
}

void TForm6::raiseStock(const QString& number) {
    TDataModule2* dm = DataModule2;
    db::TQuery* query = dm->Query1;
    query->Close();
    query->SQL.Clear();
    query->SQL.Add("Select NoBeli, KodeBrg, Jumlah, HargaBeli  From Subbeli where NoBeli=" +
                   db::QuotedStr(number));
    query->Prepare();
    query->Open();
    db::TTable* items = dm->Tablebrg;
    // HargaRata stays as it is: the window records no purchase price, so
    // no average could be right.
    inItemCodeOrder(*items, [&] {
        for (query->First(); !query->Eof(); query->Next()) {
            if (!items->FindKey({query->FieldByName("KodeBrg")->AsString()}))
                continue;
            const long double jumlah = query->FieldByName("Jumlah")->AsFloat();
            items->Edit();
            dm->TablebrgStok->SetAsFloat(double(dm->TablebrgStok->AsFloat() + jumlah));
            items->Post();
        }
    });
}

void TForm6::SpeedButton3Click() {
    db::TTable* header = DataModule2->Tablebeli;
    cancelNewDocument(*header, "NoBeli", *DataModule2->Tablesubbeli, DBEdit1->Text(),
                      *DataModule2->Query1, "Delete from SubBeli where NoBeli=");
    // While the mode source follows the lines (the grid has the focus), the
    // header going back to browse changes no state it reports: the buttons
    // and the grid follow the purchase now shown at once, so that nothing of
    // the entry stays enabled on a stored purchase.
    arrangeByHeaderState(header->State(), [this](bool inserting) { arrangeControls(inserting); });
}

void TForm6::SpeedButton4Click() {
    Close();
}

void TForm6::DBEdit1Change() {
    const QString kind = DataModule2->TablebeliJenis->AsString();
    int index = -1;
    if (kind == QLatin1String("T"))
        index = 0;
    else if (kind == QLatin1String("K"))
        index = 1;
    else if (kind == QLatin1String("G"))
        index = 2;
    ComboBox1->SetItemIndex(index);
}

void TForm6::Action1Execute() {
    ui::MessageDlg("Anda klik apa", ui::mtInformation, {ui::mbOK});
}

}  // namespace kedaiva
