// The book-loan window: its buttons, its two tables, the loan report with
// the fine per book and per loan, and the handlers of Preview and Close.
#include "unit2.h"

#include "db/database_dirs.h"
#include "ui/message_dlg.h"

namespace rekapolo {

using namespace report;

TForm2* Form2 = nullptr;

namespace {

// The fine of one book: every day beyond the three free days costs the
// book's daily fine.
const QString kFine = "IF(Lama>3,(Lama-3)*Denda,0)";

}  // namespace

TForm2::TForm2(QWidget* owner) : ui::TForm(owner, "Form2") {
    SetCaption("Form2");
    SetPosition(ui::poScreenCenter);
    SetBounds(0, 0, 696, 480);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);

    createTables();
    createReport();
    createButtons();
}

void TForm2::createTables() {
    Tablepinjam = new db::TTable(this, "Tablepinjam");
    Tablepinjam->SetDatabaseName(db::commonDatabaseDir());
    Tablepinjam->SetTableName("pjmbk.db");
    Datapinjam = new db::TDataSource(this, "Datapinjam", Tablepinjam);

    // The books of the loan that is current in Tablepinjam.
    Tablesubpinjam = new db::TTable(this, "Tablesubpinjam");
    Tablesubpinjam->SetDatabaseName(db::commonDatabaseDir());
    Tablesubpinjam->SetTableName("subpjmbk.db");
    Tablesubpinjam->SetIndexFieldNames("Nomor");
    Tablesubpinjam->SetMasterSource(Datapinjam);
    Tablesubpinjam->SetMasterFields("Nomor");
}

void TForm2::createButtons() {
    Button1 = new ui::TButton(this, "Button1");
    Button1->SetBounds(8, 8, 75, 25);
    Button1->SetCaption("Preview");
    Button1->SetTabOrder(0);
    Button1->OnClick = [this] { Button1Click(); };

    // "Print" has no action.
    Button2 = new ui::TButton(this, "Button2");
    Button2->SetBounds(88, 8, 75, 25);
    Button2->SetCaption("Print");
    Button2->SetTabOrder(1);

    Button3 = new ui::TButton(this, "Button3");
    Button3->SetBounds(168, 8, 75, 25);
    Button3->SetCaption("Close");
    Button3->SetTabOrder(2);
    Button3->OnClick = [this] { Button3Click(); };
}

void TForm2::createReport() {
    QuickRep1 = new TQuickRep(ui::controlParentFor(this), "QuickRep1");
    QuickRep1->move(0, 64);
    QuickRep1->SetDataSet(Tablepinjam);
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
    if (ui::MessageDlg("Anda Yakin?", ui::mtWarning, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    Close();
}

}  // namespace rekapolo
