// The new-item window.
#include "unit3.h"

#include "datamodule2.h"
#include "db/sysutils.h"
#include "numbering.h"
#include "ui/glyphs.h"
#include "ui/message_dlg.h"

namespace kedaiva {

// Cleared by the destructor when this window goes.
TForm3* Form3 = nullptr;

namespace {

// The width of KodeBrg: the code edit takes no more once the generator ran.
constexpr int kItemCodeWidth = 5;

// Runs a select on the scratch query as every window does: closed, cleared,
// one line, opened.
void openSelect(db::TQuery* query, const QString& statement) {
    query->Close();
    query->SQL.Clear();
    query->SQL.Add(statement);
    query->Open();
}

}  // namespace

TForm3::TForm3(QWidget* owner) : ui::TForm(owner, "Form3") {
    SetCaption("Form3");
    SetBounds(250, 180, 360, 250);
    SetBorderStyle(ui::bsDialog);

    const QStringList captions = {"Kode barang", "Nama Barang", "Stok", "Harga", "Harga Rata"};
    ui::TLabel** labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5};
    ui::TEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    // Row i puts its label at 20+32i and its edit at 16+32i, 4 px higher so the texts line up; the
    // last edit ends at 144+24 = 168, above the buttons at 186.
    for (int i = 0; i < 5; ++i) {
        const QString number = QString::number(i + 1);
        *labels[i] = new ui::TLabel(this, "Label" + number);
        (*labels[i])->SetCaption(captions[i]);
        (*labels[i])->SetBounds(16, 20 + 32 * i, 90, 16);
        *edits[i] = new ui::TEdit(this, "Edit" + number);
        (*edits[i])->SetBounds(116, 16 + 32 * i, 200, 24);
        (*edits[i])->SetText("Edit" + number);
    }

    // Buttons from left to right are Simpan at 16, Tutup at 126 and Batal at 236; their names do
    // not follow that order.
    BitBtn1 = new ui::TBitBtn(this, "BitBtn1");
    BitBtn1->SetCaption("Simpan");
    BitBtn1->SetGlyph(ui::stockIcon(QStyle::SP_DialogSaveButton));
    BitBtn1->SetBounds(16, 186, 100, 28);
    BitBtn3 = new ui::TBitBtn(this, "BitBtn3");
    BitBtn3->SetKind(ui::bkClose);
    BitBtn3->SetCaption("&Tutup");
    BitBtn3->SetBounds(126, 186, 100, 28);
    BitBtn2 = new ui::TBitBtn(this, "BitBtn2");
    BitBtn2->SetCaption("Batal");
    BitBtn2->SetGlyph(ui::stockIcon(QStyle::SP_DialogResetButton));
    BitBtn2->SetBounds(236, 186, 100, 28);
    // The window opens with the focus in the code edit.
    SetActiveControl(Edit1);

    OnActivate = [this] { FormActivate(); };
    // Wired after the edits got their design texts, so setting "Edit1" above does not run the
    // generator.
    Edit1->OnChange = [this] { Edit1Change(); };
    Edit1->OnExit = [this] { Edit1Exit(); };
    BitBtn1->OnClick = [this] { BitBtn1Click(); };
    BitBtn2->OnClick = [this] { BitBtn2Click(); };
}

TForm3::~TForm3() {
    if (Form3 == this)
        Form3 = nullptr;
}

void TForm3::FormActivate() {
    DataModule2->Tablebrg->Open();
}

void TForm3::Edit1Change() {
    // The limit is set at the first change and kept from then on.
    if (Edit1->MaxLength() != kItemCodeWidth)
        Edit1->SetMaxLength(kItemCodeWidth);
    // Only a single typed character runs the generator; longer or empty text returns here.
    if (Edit1->Text().size() != 1)
        return;
    const QString first = Edit1->Text();
    db::TQuery* query = DataModule2->Query1;
    // For instance "A" selects every code beginning with A.
    openSelect(query, "Select * from barang where kodebrg like " +
                          db::QuotedStr(first + QLatin1Char('%')));
    query->Last();
    QString proposal = first + QStringLiteral("0001");
    if (query->RecordCount() > 0) {
        const QString highest = query->FieldByName("Kodebrg")->AsString();
        // The code of the last row returned is read after its first character: "A0042" gives 42,
        // and 43 is passed on.
        proposal = first + sequenceText(qint64(db::StrToInt(highest.mid(1, 4))) + 1);
    }
    // Past 9999 the proposal has six characters and is dropped.
    if (proposal.size() != kItemCodeWidth)
        return;
    // The new text has five characters, so the change it causes returns at the size check instead
    // of running the generator again.
    Edit1->SetText(proposal);
    Edit2->SetFocus();
}

void TForm3::Edit1Exit() {
    openSelect(DataModule2->Query1,
               "Select * from barang where kodebrg=" + db::QuotedStr(Edit1->Text()));
    // Any row with exactly this code counts as taken.
    if (DataModule2->Query1->RecordCount() > 0) {
        ui::MessageDlg("Kode sudah ada!", ui::mtInformation, {ui::mbOK});
        Edit1->SetFocus();
        return;
    }
    Edit2->SetFocus();
}

void TForm3::BitBtn1Click() {
    db::TQuery* query = DataModule2->Query1;
    query->Close();
    query->SQL.Clear();
    const QStringList values = {db::QuotedStr(Edit1->Text()), db::QuotedStr(Edit2->Text()),
                                db::QuotedStr(Edit3->Text()), db::QuotedStr(Edit4->Text()),
                                db::QuotedStr(Edit5->Text())};
    // All five values go in quoted, the numbers too.
    query->SQL.Add("Insert into barang(kodebrg,namabrg,stok,harga,hargarata) values(" +
                   values.join(QLatin1Char(',')) + ")");
    query->Prepare();
    // If ExecSQL throws, nothing below runs and the edits keep what was typed.
    query->ExecSQL();
    // Clears through Batal's handler; emptying Edit1 runs Edit1Change, which returns on the empty
    // text.
    BitBtn2Click();
    // Refreshed after the insert so that views on the item table show the new row.
    DataModule2->Tablebrg->Refresh();
}

void TForm3::BitBtn2Click() {
    Edit1->Clear();
    Edit2->Clear();
    Edit3->Clear();
    Edit4->Clear();
    Edit5->Clear();
    Edit1->SetFocus();
}

}  // namespace kedaiva
