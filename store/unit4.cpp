// The item edit window.
#include "unit4.h"

#include "datamodule2.h"
#include "ui/glyphs.h"

namespace kedaiva {

// The destructor resets this to null only while it still points at the form being destroyed.
TForm4* Form4 = nullptr;

namespace {

// Only the position is set here; the label keeps its own width and height.
ui::TLabel* label(QWidget* owner, const QString& name, const QString& caption, int left, int top) {
    auto* l = new ui::TLabel(owner, name);
    l->SetCaption(caption);
    l->SetBounds(left, top, l->Width(), l->Height());
    return l;
}

// Every tool button sits in the column at left 300 with size 90 by 30, so only top varies: 12, 48
// and 84 stack them 36 apart.
ui::TSpeedButton* toolButton(QWidget* owner, const QString& name, const QString& caption,
                             QStyle::StandardPixmap picture, int top) {
    auto* b = new ui::TSpeedButton(owner, name);
    b->SetCaption(caption);
    b->SetGlyph(ui::stockIcon(picture));
    b->SetBounds(300, top, 90, 30);
    return b;
}

}  // namespace

TForm4::TForm4(QWidget* owner) : ui::TForm(owner, "Form4") {
    SetCaption("edit data barang");
    SetBounds(240, 160, 420, 300);

    Panel1 = new ui::TPanel(this, "Panel1");
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(76);
    Label1 = label(Panel1, "Label1", "Value", 12, 12);
    Edit1 = new ui::TEdit(Panel1, "Edit1");
    Edit1->SetBounds(90, 8, 200, 24);
    Label2 = label(Panel1, "Label2", "Kunci", 12, 44);
    ComboBox1 = new ui::TComboBox(Panel1, "ComboBox1");
    ComboBox1->SetItems({"Kode barang", "Nama barang"});
    ComboBox1->SetText("Kunci");
    ComboBox1->SetBounds(90, 40, 200, 24);
    Edit1->SetTabOrder(0);
    ComboBox1->SetTabOrder(1);

    Panel2 = new ui::TPanel(this, "Panel2");
    Panel2->SetAlign(ui::alClient);
    // Each name is both a label caption and a data field. Entry i pairs with Label(i+3) and
    // DBEdit(i+1) at top 16+34*i: for example, i=2 gives "Stok", Label5, DBEdit3 and label top 84.
    const QStringList fields = {"KodeBrg", "NamaBrg", "Stok", "Harga", "HargaRata"};
    ui::TLabel** labels[] = {&Label3, &Label4, &Label5, &Label6, &Label7};
    ui::TDBEdit** edits[] = {&DBEdit1, &DBEdit2, &DBEdit3, &DBEdit4, &DBEdit5};
    for (int i = 0; i < 5; ++i) {
        *labels[i] = label(Panel2, "Label" + QString::number(i + 3), fields[i], 12, 16 + 34 * i);
        *edits[i] = new ui::TDBEdit(Panel2, "DBEdit" + QString::number(i + 1));
        (*edits[i])->SetDataField(fields[i]);
        (*edits[i])->SetBounds(90, 12 + 34 * i, 190, 24);
        (*edits[i])->SetTabOrder(i);
    }
    // The code field is shown but cannot be typed into; the other four edits can change the
    // current item.
    DBEdit1->SetReadOnly(true);
    SpeedButton1 = toolButton(Panel2, "SpeedButton1", "&Save", QStyle::SP_DialogSaveButton, 12);
    SpeedButton2 = toolButton(Panel2, "SpeedButton2", "C&ancel", QStyle::SP_DialogCancelButton, 48);
    SpeedButton3 = toolButton(Panel2, "SpeedButton3", "&Close", QStyle::SP_DialogCloseButton, 84);
    Panel1->SetTabOrder(0);
    Panel2->SetTabOrder(1);
    SetActiveControl(Edit1);

    OnActivate = [this] { FormActivate(); };
    ComboBox1->OnChange = [this] { ComboBox1Change(); };
    Edit1->OnChange = [this] { Edit1Change(); };
    SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
}

TForm4::~TForm4() {
    if (Form4 == this)
        Form4 = nullptr;
}

void TForm4::bindData() {
    // DataModule2 must exist before this is called, or the pointer is dereferenced with nothing
    // behind it.
    for (ui::TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5})
        e->SetDataSource(DataModule2->Databarang);
}

void TForm4::FormActivate() {
    DataModule2->Tablebrg->Open();
}

void TForm4::ComboBox1Change() {
    // Index 0 clears the index name, giving the table's default order; any other index, including
    // -1 when nothing is chosen, selects "NamaIdx".
    DataModule2->Tablebrg->SetIndexName(ComboBox1->ItemIndex() == 0 ? QString()
                                                                    : QStringLiteral("NamaIdx"));
}

void TForm4::Edit1Change() {
    // Each keystroke moves the table to the nearest match in the current order, so the data-aware
    // edits follow the search.
    DataModule2->Tablebrg->FindNearest({Edit1->Text()});
}

void TForm4::SpeedButton1Click() {
    db::TTable* items = DataModule2->Tablebrg;
    // A pending edit is posted straight away. Otherwise UpdateRecord copies the edits' text into
    // the record, and only a changed record is posted.
    if (items->State() == db::dsEdit)
        items->Post();
    // A new item counts as changed once what is typed in an edit is written.
    items->UpdateRecord();
    if (items->Modified())
        items->Post();
}

void TForm4::SpeedButton2Click() {
    DataModule2->Tablebrg->Cancel();
}

void TForm4::SpeedButton3Click() {
    // The shared table goes back to code order before the window closes.
    DataModule2->Tablebrg->SetIndexName(QString());
    Close();
}

}  // namespace kedaiva
