// The sales report window that Rekapolo creates but never shows: its
// buttons, its two tables with their persistent fields, the report with a
// subtotal per sale and a grand total, and its three handlers.
#include "unit1.h"

#include "db/database_dirs.h"
#include "ui/message_dlg.h"

namespace rekapolo {

using namespace report;

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* owner) : ui::TForm(owner, "Form1") {
    SetCaption("Form1");
    SetPosition(ui::poScreenCenter);
    SetBounds(0, 0, 833, 480);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);

    createTables();
    createButtons();
    createReport();
}

void TForm1::createTables() {
    Tablejual = new db::TTable(this, "Tablejual");
    Tablejual->SetDatabaseName(db::commonDatabaseDir());
    Tablejual->SetTableName("juallat.db");
    TablejualNoJual = new db::TStringField(Tablejual, "NoJual", 5);
    TablejualTanggal = new db::TDateField(Tablejual, "Tanggal");
    TablejualPembeli = new db::TStringField(Tablejual, "Pembeli", 10);
    DataSourcejual = new db::TDataSource(this, "DataSourcejual", Tablejual);

    // The lines of the sale that is current in Tablejual.
    Tablesubjual = new db::TTable(this, "Tablesubjual");
    Tablesubjual->SetDatabaseName(db::commonDatabaseDir());
    Tablesubjual->SetTableName("subjuallat.db");
    TablesubjualNoJual = new db::TStringField(Tablesubjual, "NoJual", 5);
    TablesubjualBarang = new db::TStringField(Tablesubjual, "Barang", 10);
    TablesubjualHarga = new db::TFloatField(Tablesubjual, "Harga");
    TablesubjualJumlah = new db::TFloatField(Tablesubjual, "Jumlah");
    Tablesubjual->SetIndexFieldNames("NoJual");
    Tablesubjual->SetMasterSource(DataSourcejual);
    Tablesubjual->SetMasterFields("NoJual");
}

void TForm1::createButtons() {
    Button3 = new ui::TButton(this, "Button3");
    Button3->SetBounds(24, 16, 75, 25);
    Button3->SetCaption("Preview");
    Button3->SetTabOrder(0);
    Button3->OnClick = [this] { Button3Click(); };

    Button2 = new ui::TButton(this, "Button2");
    Button2->SetBounds(136, 16, 75, 25);
    Button2->SetCaption("Print");
    Button2->SetTabOrder(1);
    Button2->OnClick = [this] { Button2Click(); };

    Button1 = new ui::TButton(this, "Button1");
    Button1->SetBounds(240, 16, 75, 25);
    Button1->SetCaption("Close");
    Button1->SetTabOrder(2);
    Button1->OnClick = [this] { Button1Click(); };
}

void TForm1::createReport() {
    QuickRep1 = new TQuickRep(ui::controlParentFor(this), "QuickRep1");
    QuickRep1->move(0, 56);
    QuickRep1->SetDataSet(Tablejual);
    createSaleBlock();
    createLines();
    createSummary();
}

void TForm1::createSaleBlock() {
    DetailBand1 = new TQRBand(QuickRep1, "DetailBand1", rbDetail, 21.4);
    // A thin black line along the top edge parts the sales.
    TQRFrame frame;
    frame.DrawTop = true;
    DetailBand1->SetFrame(frame);
    QRLabel1 = new TQRLabel(DetailBand1, "QRLabel1", "Nomor Jual", 4.2, 2.1);
    QRLabel2 = new TQRLabel(DetailBand1, "QRLabel2", "Tanggal Jual", 4.2, 8.5);
    QRLabel3 = new TQRLabel(DetailBand1, "QRLabel3", "Pembeli", 4.2, 14.8);
    QRDBText1 = new TQRDBText(DetailBand1, "QRDBText1", Tablejual, "NoJual", 38.1, 2.1);
    QRDBText2 = new TQRDBText(DetailBand1, "QRDBText2", Tablejual, "Tanggal", 38.1, 8.5);
    QRDBText3 = new TQRDBText(DetailBand1, "QRDBText3", Tablejual, "Pembeli", 38.1, 14.8);
}

void TForm1::createLines() {
    QRSubDetail1 = new TQRSubDetail(QuickRep1, "QRSubDetail1", Tablesubjual);

    GroupHeaderBand1 = new TQRBand(QuickRep1, "GroupHeaderBand1", rbGroupHeader);
    QRLabel4 = new TQRLabel(GroupHeaderBand1, "QRLabel4", "Barang", 4.2, 4.2);
    QRLabel5 = new TQRLabel(GroupHeaderBand1, "QRLabel5", "Jumlah", 31.8, 4.2);
    QRLabel6 = new TQRLabel(GroupHeaderBand1, "QRLabel6", "Harga", 69.8, 4.2);
    QRLabel7 = new TQRLabel(GroupHeaderBand1, "QRLabel7", "Biaya", 110.1, 4.2);
    QRSubDetail1->SetHeaderBand(GroupHeaderBand1);

    QRDBText4 = new TQRDBText(QRSubDetail1, "QRDBText4", Tablesubjual, "Barang", 4.2, 2.1);
    QRDBText5 = new TQRDBText(QRSubDetail1, "QRDBText5", Tablesubjual, "Jumlah", 31.8, 2.1);
    QRDBText6 = new TQRDBText(QRSubDetail1, "QRDBText6", Tablesubjual, "Harga", 69.8, 2.1);
    QRExpr1 = new TQRExpr(QRSubDetail1, "QRExpr1", "Jumlah*Harga", 110.1, 2.1);

    // The sale's subtotal, from 0 again for every sale.
    GroupFooterBand1 = new TQRBand(QuickRep1, "GroupFooterBand1", rbGroupFooter);
    QRLabel8 = new TQRLabel(GroupFooterBand1, "QRLabel8", "Subtotal", 67.7, 2.1);
    QRExpr2 = new TQRExpr(GroupFooterBand1, "QRExpr2", "SUM(Jumlah*Harga)", 110.1, 2.1);
    QRExpr2->SetMaster(QRSubDetail1);
    QRExpr2->SetResetAfterPrint(true);
    QRSubDetail1->SetFooterBand(GroupFooterBand1);
}

void TForm1::createSummary() {
    // The total of every line of the report: the same sum, never reset.
    SummaryBand1 = new TQRBand(QuickRep1, "SummaryBand1", rbSummary);
    QRLabel9 = new TQRLabel(SummaryBand1, "QRLabel9", "Grand Total", 65.6, 2.1);
    QRExpr3 = new TQRExpr(SummaryBand1, "QRExpr3", "SUM(Jumlah*Harga)", 110.1, 2.1);
    QRExpr3->SetMaster(QRSubDetail1);
}

void TForm1::Button3Click() {
    Tablesubjual->Open();
    Tablejual->Open();
    QuickRep1->Preview();
}

void TForm1::Button2Click() {
    QuickRep1->Print();
}

void TForm1::Button1Click() {
    if (ui::MessageDlg("Anda Yakin?", ui::mtWarning, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    Close();
}

}  // namespace rekapolo
