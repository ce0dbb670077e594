// The sales report window that Rekapolo creates but never shows: its
// buttons, its two tables with their persistent fields, the report with a
// subtotal per sale and a grand total, and its three handlers.
#include "unit1.h"

namespace rekapolo {

using namespace report;

// The global pointer starts null and nothing in this file assigns it.
TForm1* Form1 = nullptr;

// The tables are built first because createReport hands Tablejual and Tablesubjual to the report
// and its printables, which would otherwise receive unset pointers.
TForm1::TForm1(QWidget* owner) : reports::ReportWindow(owner, "Form1", 833, 480, 8) {
    createTables();
    // Only Preview goes through previewCommand; Print and Close call their handlers directly.
    Button3 =
        addButton("Button3", "Preview", 24, 16, 0, previewCommand([this] { Button3Click(); }));
    Button2 = addButton("Button2", "Print", 136, 16, 1, [this] { Button2Click(); });
    Button1 = addButton("Button1", "Close", 240, 16, 2, [this] { Button1Click(); });
    createReport();
}

void TForm1::createTables() {
    Tablejual = addTable("Tablejual", "juallat.db");
    TablejualNoJual = new db::TStringField(Tablejual, "NoJual", 5);
    TablejualTanggal = new db::TDateField(Tablejual, "Tanggal");
    TablejualPembeli = new db::TStringField(Tablejual, "Pembeli", 10);
    // DataSourcejual must exist before Tablesubjual is linked to it below.
    DataSourcejual = new db::TDataSource(this, "DataSourcejual", Tablejual);

    // The lines of the sale that is current in Tablejual.
    Tablesubjual = addTable("Tablesubjual", "subjuallat.db");
    TablesubjualNoJual = new db::TStringField(Tablesubjual, "NoJual", 5);
    TablesubjualBarang = new db::TStringField(Tablesubjual, "Barang", 10);
    TablesubjualHarga = new db::TFloatField(Tablesubjual, "Harga");
    TablesubjualJumlah = new db::TFloatField(Tablesubjual, "Jumlah");
    // With the index and master field both on NoJual, Tablesubjual shows only the lines whose
    // NoJual equals the current sale's; a sale "J0001" lists just the lines marked "J0001".
    Tablesubjual->SetIndexFieldNames("NoJual");
    Tablesubjual->SetMasterSource(DataSourcejual);
    Tablesubjual->SetMasterFields("NoJual");
}

void TForm1::createReport() {
    // The report runs over Tablejual, so DetailBand1 prints once per sale record.
    QuickRep1 = addReport(0, 56, Tablejual);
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
    // For each sale the sub-detail prints one band per Tablesubjual record that the master link
    // leaves visible.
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
    // The cost of one line, for example Jumlah 3 and Harga 2500 gives 7500.
    QRExpr1 = new TQRExpr(QRSubDetail1, "QRExpr1", "Jumlah*Harga", 110.1, 2.1);

    // The sale's subtotal, from 0 again for every sale.
    GroupFooterBand1 = new TQRBand(QuickRep1, "GroupFooterBand1", rbGroupFooter);
    QRLabel8 = new TQRLabel(GroupFooterBand1, "QRLabel8", "Subtotal", 67.7, 2.1);
    QRExpr2 = new TQRExpr(GroupFooterBand1, "QRExpr2", "SUM(Jumlah*Harga)", 110.1, 2.1);
    // Mastered by the sub-detail, the sum grows on each line printed; after the footer prints it
    // returns to 0, so lines of 7500 and 2000 show 9500 for that sale only.
    QRExpr2->SetMaster(QRSubDetail1);
    QRExpr2->SetResetAfterPrint(true);
    QRSubDetail1->SetFooterBand(GroupFooterBand1);
}

void TForm1::createSummary() {
    // The total of every line of the report: the same sum, never reset.
    SummaryBand1 = new TQRBand(QuickRep1, "SummaryBand1", rbSummary);
    QRLabel9 = new TQRLabel(SummaryBand1, "QRLabel9", "Grand Total", 65.6, 2.1);
    QRExpr3 = new TQRExpr(SummaryBand1, "QRExpr3", "SUM(Jumlah*Harga)", 110.1, 2.1);
    // Without SetResetAfterPrint the sum keeps growing over every sale; subtotals of 9500 and 4000
    // give a grand total of 13500.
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
    closeWhenConfirmed({"Anda Yakin?"});
}

}  // namespace rekapolo
