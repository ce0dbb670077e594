// The book-loan window: its buttons, its two tables, the loan report with
// the fine per book and per loan, and the handlers of Preview and Close.
#include "unit2.h"

namespace rekapolo {

using namespace report;

TForm2* Form2 = nullptr;

namespace {

// The fine of one book: every day beyond the three free days costs the
// book's daily fine.
const QString kFine = "IF(Lama>3,(Lama-3)*Denda,0)";

}  // namespace

TForm2::TForm2(QWidget* owner) : reports::ReportWindow(owner, "Form2", 696, 480, 8) {
    createTables();
    createReport();
    Button1 = addButton("Button1", "Preview", 8, 8, 0, previewCommand([this] { Button1Click(); }));
    // "Print" has no action.
    Button2 = addButton("Button2", "Print", 88, 8, 1);
    Button3 = addButton("Button3", "Close", 168, 8, 2, [this] { Button3Click(); });
}

void TForm2::createTables() {
    Tablepinjam = addTable("Tablepinjam", "pjmbk.db");
    Datapinjam = new db::TDataSource(this, "Datapinjam", Tablepinjam);

    // The books of the loan that is current in Tablepinjam.
    Tablesubpinjam = addTable("Tablesubpinjam", "subpjmbk.db");
    Tablesubpinjam->SetIndexFieldNames("Nomor");
    Tablesubpinjam->SetMasterSource(Datapinjam);
    Tablesubpinjam->SetMasterFields("Nomor");
}

void TForm2::createReport() {
    QuickRep1 = addReport(0, 64, Tablepinjam);
    createLoanBlock();
    createBooks();
}

void TForm2::createLoanBlock() {
    DetailBand1 = new TQRBand(QuickRep1, "DetailBand1", rbDetail, 21.4);
    // A maroon line three pixels wide along the top edge parts the loans.
    TQRFrame frame;
    frame.DrawTop = true;
    frame.Color = ui::clMaroon;
    frame.Width = 3;
    DetailBand1->SetFrame(frame);
    QRLabel1 = new TQRLabel(DetailBand1, "QRLabel1", "NoPinjam :", 6.3, 2.1);
    QRLabel2 = new TQRLabel(DetailBand1, "QRLabel2", "Tanggal    :", 6.3, 8.5);
    QRLabel3 = new TQRLabel(DetailBand1, "QRLabel3", "Peminjam :", 6.3, 14.8);
    QRDBText1 = new TQRDBText(DetailBand1, "QRDBText1", Tablepinjam, "Nomor", 29.6, 2.1);
    QRDBText2 = new TQRDBText(DetailBand1, "QRDBText2", Tablepinjam, "Tanggal", 29.6, 8.5);
    QRDBText3 = new TQRDBText(DetailBand1, "QRDBText3", Tablepinjam, "Anggota", 29.6, 14.8);
}

void TForm2::createBooks() {
    QRSubDetail1 = new TQRSubDetail(QuickRep1, "QRSubDetail1", Tablesubpinjam);

    GroupHeaderBand1 = new TQRBand(QuickRep1, "GroupHeaderBand1", rbGroupHeader);
    QRLabel4 = new TQRLabel(GroupHeaderBand1, "QRLabel4", "Buku", 6.3, 4.2);
    QRLabel5 = new TQRLabel(GroupHeaderBand1, "QRLabel5", "Lama", 36.0, 4.2);
    QRLabel6 = new TQRLabel(GroupHeaderBand1, "QRLabel6", "Denda/Hari", 78.3, 4.2);
    QRLabel7 = new TQRLabel(GroupHeaderBand1, "QRLabel7", "Bayar", 124.9, 4.2);
    QRSubDetail1->SetHeaderBand(GroupHeaderBand1);

    QRDBText4 = new TQRDBText(QRSubDetail1, "QRDBText4", Tablesubpinjam, "Buku", 6.3, 2.1);
    QRDBText5 = new TQRDBText(QRSubDetail1, "QRDBText5", Tablesubpinjam, "Lama", 36.0, 2.1);
    QRDBText6 = new TQRDBText(QRSubDetail1, "QRDBText6", Tablesubpinjam, "Denda", 78.3, 2.1);
    QRExpr1 = new TQRExpr(QRSubDetail1, "QRExpr1", kFine, 124.9, 2.1);

    // The loan's total: the fines of its books, from 0 again for every loan.
    GroupFooterBand1 = new TQRBand(QuickRep1, "GroupFooterBand1", rbGroupFooter);
    QRLabel8 = new TQRLabel(GroupFooterBand1, "QRLabel8", "Total Bayar :", 6.3, 2.1);
    QRExpr2 = new TQRExpr(GroupFooterBand1, "QRExpr2", "SUM(" + kFine + ")", 36.0, 2.1);
    QRExpr2->SetMaster(QRSubDetail1);
    QRExpr2->SetResetAfterPrint(true);
    QRSubDetail1->SetFooterBand(GroupFooterBand1);
}

void TForm2::Button1Click() {
    Tablepinjam->Open();
    Tablesubpinjam->Open();
    QuickRep1->Preview();
}

void TForm2::Button3Click() {
    closeWhenConfirmed({"Anda Yakin?"});
}

}  // namespace rekapolo
