// The student letter window: its buttons, its table, the letter layout and
// the three button handlers.
#include "unit1.h"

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

TForm1::TForm1(QWidget* owner) : reports::ReportWindow(owner, "Form1", 824, 567, 10) {
    Table1 = addTable("Table1", "Siswa.db");
    Button1 = addButton("Button1", "Preview", 32, 8, 0, previewCommand([this] { Button1Click(); }));
    Button2 = addButton("Button2", "Print", 112, 8, 1, [this] { Button2Click(); });
    Button3 = addButton("Button3", "Close", 192, 8, 2, [this] { Button3Click(); });
    createReport();

    // The window opens with the buttons scrolled out of sight above it.
    VertScrollBar()->SetPosition(110);
}

void TForm1::createReport() {
    QuickRep1 = addReport(-16, 48, Table1, TQRPaperSize::Letter);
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
    closeWhenConfirmed({"Wanna Quit??", "Are You Sure??"});
}

}  // namespace cetarin
