// The sale inquiry window.
#include "unit7.h"

#include "datamodule2.h"
#include "db/sysutils.h"

namespace kedaiva {

// Cleared by the destructor only while it still points at the form being destroyed.
TForm7* Form7 = nullptr;

namespace {

// The length of a customer code: a shorter or longer text sets no filter.
constexpr int kCustomerCodeLength = 8;

// Sets the caption before the bounds, so the label keeps the width and height it already has
// rather than a fixed size.
ui::TLabel* label(QWidget* owner, const QString& name, const QString& caption, int left, int top) {
    auto* l = new ui::TLabel(owner, name);
    l->SetCaption(caption);
    l->SetBounds(left, top, l->Width(), l->Height());
    return l;
}

// Only the field is set here; the data source is attached later by bindData, so the edit shows
// nothing until then.
ui::TDBEdit* dbEdit(QWidget* owner, const QString& name, const QString& field, int left, int top,
                    int width) {
    auto* e = new ui::TDBEdit(owner, name);
    e->SetDataField(field);
    e->SetBounds(left, top, width, 24);
    return e;
}

}  // namespace

TForm7::TForm7(QWidget* owner) : ui::TForm(owner, "Form7") {
    SetCaption("Lihat Transaksi Penjualan");
    SetBounds(180, 120, 700, 500);

    Panel1 = new ui::TPanel(this, "Panel1");
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(80);
    Label1 = label(Panel1, "Label1", "Cari Berdasar", 12, 12);
    ComboBox1 = new ui::TComboBox(Panel1, "ComboBox1");
    ComboBox1->SetItems({"Nomor Faktur", "Kode Pembeli"});
    ComboBox1->SetText("ComboBox1");
    ComboBox1->SetBounds(110, 8, 160, 24);
    Label2 = label(Panel1, "Label2", "Kunci", 12, 48);
    Edit1 = new ui::TEdit(Panel1, "Edit1");
    Edit1->SetText("Edit1");
    Edit1->SetBounds(110, 44, 160, 24);
    DBNavigator1 = new ui::TDBNavigator(Panel1, "DBNavigator1");
    DBNavigator1->SetVisibleButtons({ui::nbFirst, ui::nbPrior, ui::nbNext, ui::nbLast});
    DBNavigator1->SetBounds(290, 8, 140, 26);
    BitBtn1 = new ui::TBitBtn(Panel1, "BitBtn1");
    BitBtn1->SetKind(ui::bkClose);
    BitBtn1->SetBounds(290, 42, 90, 28);
    // Tab order inside Panel1: the search kind box, the key edit, the navigator, then the close
    // button.
    ComboBox1->SetTabOrder(0);
    Edit1->SetTabOrder(1);
    DBNavigator1->SetTabOrder(2);
    BitBtn1->SetTabOrder(3);

    Panel2 = new ui::TPanel(this, "Panel2");
    Panel2->SetAlign(ui::alTop);
    Panel2->SetHeight(150);
    Label3 = label(Panel2, "Label3", "Nomor Faktur", 12, 12);
    DBEdit1 = dbEdit(Panel2, "DBEdit1", "NoFaktur", 110, 8, 130);
    Label4 = label(Panel2, "Label4", "Tanggal", 12, 44);
    DBEdit2 = dbEdit(Panel2, "DBEdit2", "TglJual", 110, 40, 130);
    // One label over the four customer controls.
    Label5 = label(Panel2, "Label5", "Pembeli", 270, 12);
    DBEdit3 = dbEdit(Panel2, "DBEdit3", "KodeCust", 340, 8, 120);
    DBEdit4 = dbEdit(Panel2, "DBEdit4", "namacust", 470, 8, 200);
    DBEdit5 = dbEdit(Panel2, "DBEdit5", "alamat", 340, 40, 330);
    DBEdit6 = dbEdit(Panel2, "DBEdit6", "telepon", 340, 72, 160);
    Label6 = label(Panel2, "Label6", "Status", 12, 76);
    DBCheckBox1 = new ui::TDBCheckBox(Panel2, "DBCheckBox1");
    DBCheckBox1->SetCaption("DBCheckBox1");
    DBCheckBox1->SetDataField("Lunas");
    DBCheckBox1->SetValueChecked("True");
    DBCheckBox1->SetValueUnchecked("False");
    DBCheckBox1->SetBounds(110, 74, 130, 22);
    // Numbers the Panel2 controls 0 to 6 in the list's order, from the invoice number to the paid
    // box.
    int order = 0;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit1, DBEdit2, DBEdit3, DBEdit4,
                                                                DBEdit5, DBEdit6, DBCheckBox1})
        c->SetTabOrder(order++);

    DBGrid1 = new ui::TDBGrid(this, "DBGrid1");
    DBGrid1->SetAlign(ui::alClient);
    // Columns of the sale lines; Items(1) is Namabrg, narrowed to 64.
    DBGrid1->Columns()->AddFields({"KodeBrg", "Namabrg", "Jumlah", "harga", "Bayar", "biaya"});
    DBGrid1->Columns()->Items(1)->SetWidth(64);
    Panel1->SetTabOrder(0);
    Panel2->SetTabOrder(1);
    DBGrid1->SetTabOrder(2);

    OnActivate = [this] { FormActivate(); };
    OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
    Edit1->OnChange = [this] { Edit1Change(); };
}

TForm7::~TForm7() {
    if (Form7 == this)
        Form7 = nullptr;
}

// Every header control follows Datajual; only the grid follows the lines through DataSubjual.
void TForm7::bindData() {
    db::TDataSource* header = DataModule2->Datajual;
    for (ui::TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6})
        e->SetDataSource(header);
    DBCheckBox1->SetDataSource(header);
    DBNavigator1->SetDataSource(header);
    DBGrid1->SetDataSource(DataModule2->DataSubjual);
}

void TForm7::FormActivate() {
    DataModule2->Tablejual->Open();
    DataModule2->Tablesubjual->Open();
}

void TForm7::Edit1Change() {
    db::TTable* sales = DataModule2->Tablejual;
    const QString text = Edit1->Text();
    // Index 0 is "Nomor Faktur"; any other index, including -1 while nothing is chosen, takes the
    // customer-code path below. The filter is cleared first so that FindKey searches every sale,
    // not just one customer's.
    if (ComboBox1->ItemIndex() == 0) {
        sales->SetFilter(QString());
        sales->SetFiltered(false);
        sales->FindKey({text});
        return;
    }
    // Seven or nine characters return here without touching the filter, so a customer filter set
    // earlier stays on while the code is being edited.
    if (text.size() != kCustomerCodeLength)
        return;
    // QuotedStr quotes the typed text, so an eight-character code becomes KodeCust= followed by
    // that code in quotes.
    sales->SetFilter("KodeCust=" + db::QuotedStr(text));
    sales->SetFiltered(true);
}

void TForm7::FormClose(ui::TCloseAction&) {
    db::TTable* sales = DataModule2->Tablejual;
    // The filter text is always emptied; whether filtering is switched off depends on the check
    // below.
    sales->SetFilter(QString());
    // While a new sale is entered with no filter on, there is nothing to
    // switch off, and going to the first sale would leave the new one.
    if (sales->State() == db::dsInsert && !sales->Filtered())
        return;
    // Reached with a filter on, or in any state other than insert.
    sales->SetFiltered(false);
}

}  // namespace kedaiva
