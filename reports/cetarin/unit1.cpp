// The student letter window: its buttons, its table, the letter layout and
// the three button handlers.
#include "unit1.h"

#include "db/database_dirs.h"
#include "ui/message_dlg.h"

namespace cetarin {

using namespace report;

TForm1* Form1 = nullptr;

namespace {

// The fixed text of every letter, one entry a line; the student's name,
// address and score and the date are printed into its gaps.
const QStringList kLetterLines{
    "Bandung",
    "",
    "Kepada Yth,",
    "",
    "",
    "",
    "",
    "Hal: Ujian",
    "",
    "Dengan hormat,",
    "",
    "Dengan ini kami memberitahukan nilai ujian masuk anda adalah",
    "",
    "Terima Kasih,",
    "",
    "Hormat Kami,",
    "",
    "",
    "",
    "Ketua jurusan",
};

}  // namespace

TForm1::TForm1(QWidget* owner) : ui::TForm(owner, "Form1") {
    SetCaption("Form1");
    SetPosition(ui::poScreenCenter);
    SetBounds(0, 0, 824, 567);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(10);

    Table1 = new db::TTable(this, "Table1");
    Table1->SetDatabaseName(db::commonDatabaseDir());
    Table1->SetTableName("Siswa.db");

    createButtons();
    createReport();

    // The window opens with the buttons scrolled out of sight above it.
    VertScrollBar()->SetPosition(110);
}

void TForm1::createButtons() {
    Button1 = new ui::TButton(this, "Button1");
    Button1->SetBounds(32, 8, 75, 25);
    Button1->SetCaption("Preview");
    Button1->SetTabOrder(0);
    Button1->OnClick = [this] { Button1Click(); };

    Button2 = new ui::TButton(this, "Button2");
    Button2->SetBounds(112, 8, 75, 25);
    Button2->SetCaption("Print");
    Button2->SetTabOrder(1);
    Button2->OnClick = [this] { Button2Click(); };

    Button3 = new ui::TButton(this, "Button3");
    Button3->SetBounds(192, 8, 75, 25);
    Button3->SetCaption("Close");
    Button3->SetTabOrder(2);
    Button3->OnClick = [this] { Button3Click(); };
}

void TForm1::createReport() {
    QuickRep1 = new TQuickRep(ui::controlParentFor(this), "QuickRep1");
    TQRPage letter;
    letter.PaperSize = TQRPaperSize::Letter;
    QuickRep1->SetPage(letter);
    QuickRep1->move(-16, 48);
    QuickRep1->SetDataSet(Table1);
    createTitleAndHeader();
    createLetter();
}

void TForm1::createTitleAndHeader() {
    TitleBand1 = new TQRBand(QuickRep1, "TitleBand1", rbTitle, 10.6);
    QRLabel1 = new TQRLabel(TitleBand1, "QRLabel1", "Laporan Data Siswa", 0, 4.2);
    QRLabel1->SetFont(TQRFont{"Arial", 18});
    QRLabel1->SetAlignToBand(true);
    QRLabel1->SetAlignment(taCenter);

    ColumnHeaderBand1 = new TQRBand(QuickRep1, "ColumnHeaderBand1", rbColumnHeader, 10.6);
    ColumnHeaderBand1->SetColor(ui::clAqua);
    const TQRFont headingFont{"Arial", 12};
    QRLabel2 = new TQRLabel(ColumnHeaderBand1, "QRLabel2", "N P M", 6.3, 4.2);
    QRLabel3 = new TQRLabel(ColumnHeaderBand1, "QRLabel3", "Nama", 40.2, 4.2);
    QRLabel4 = new TQRLabel(ColumnHeaderBand1, "QRLabel4", "Alamat", 91.0, 4.2);
    QRLabel5 = new TQRLabel(ColumnHeaderBand1, "QRLabel5", "Nilai", 163.0, 4.2);
    for (TQRLabel* heading : {QRLabel2, QRLabel3, QRLabel4, QRLabel5})
        heading->SetFont(headingFont);
}

void TForm1::createLetter() {
    DetailBand1 = new TQRBand(QuickRep1, "DetailBand1", rbDetail, 114.6);
    QRMemo1 = new TQRMemo(DetailBand1, "QRMemo1", kLetterLines, 10.6, 4.2);
    QRMemo1->SetWidth(97.6);
    // The date follows "Bandung" on the memo's first line.
    QRSysData1 = new TQRSysData(DetailBand1, "QRSysData1", qrsDate, 27.5, 4.2);
    // Name and address in the empty lines under "Kepada Yth,"; the score at
    // the end of the memo's twelfth line.
    QRDBText1 = new TQRDBText(DetailBand1, "QRDBText1", Table1, "Nama", 10.6, 19.1);
    QRDBText2 = new TQRDBText(DetailBand1, "QRDBText2", Table1, "Alamat", 10.6, 25.4);
    QRDBText3 = new TQRDBText(DetailBand1, "QRDBText3", Table1, "Nilai", 110.1, 55.0);
}

void TForm1::Button1Click() {
    Table1->Open();
    QuickRep1->Preview();
}

void TForm1::Button2Click() {
    QuickRep1->Print();
}

void TForm1::Button3Click() {
    if (ui::MessageDlg("Wanna Quit??", ui::mtWarning, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    if (ui::MessageDlg("Are You Sure??", ui::mtWarning, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    Close();
}

}  // namespace cetarin
