// The date-range sales report window: its edits, the filter it puts on the
// sale headers and the report layout.
#include "frmlaptr.h"

#include "datamodule3.h"
#include "db/sysutils.h"

namespace niagora {

using namespace report;

TFrmLapTr::TFrmLapTr(QWidget* owner) : ui::TForm(owner, "FrmLapTr") {
    SetCaption("FrmLapTr");
    SetPosition(ui::poDefault);
    SetBounds(0, 0, 640, 420);
    SetFormStyle(ui::fsMDIChild);

    // The edits come first, in a row from y 6 to 31, and the report is then placed below them at y
    // 40.
    createEdits();
    createReport();

    OnActivate = [this] { FormActivate(); };
    OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
}

void TFrmLapTr::createEdits() {
    Label1 = new ui::TLabel(this, "Label1");
    Label1->SetCaption("Tanggal Dari");
    Label1->SetBounds(16, 12, 80, 13);

    // Two digits of day, month and year; only the year is required. The text
    // keeps the separators, so an untouched edit reads "  /  /  ".
    editdari = new ui::TMaskEdit(this, "editdari");
    editdari->SetBounds(104, 8, 65, 21);
    editdari->SetEditMask("!99/99/00;1;_");
    // The maximum of 8 matches the mask: two characters for each of the three parts plus two
    // slashes.
    editdari->SetMaxLength(8);
    editdari->SetText("  /  /  ");
    editdari->SetTabOrder(0);

    Label2 = new ui::TLabel(this, "Label2");
    Label2->SetCaption("S/d");
    Label2->SetBounds(180, 12, 24, 13);

    // Set up the same way as editdari, one column further right.
    editsampai = new ui::TMaskEdit(this, "editsampai");
    editsampai->SetBounds(208, 8, 65, 21);
    editsampai->SetEditMask("!99/99/00;1;_");
    editsampai->SetMaxLength(8);
    editsampai->SetText("  /  /  ");
    editsampai->SetTabOrder(1);

    Button1 = new ui::TButton(this, "Button1");
    Button1->SetCaption("Preview");
    Button1->SetBounds(288, 6, 75, 25);
    Button1->SetTabOrder(2);
    Button1->OnClick = [this] { Button1Click(); };
}

void TFrmLapTr::createReport() {
    QuickRep1 = new TQuickRep(ui::controlParentFor(this), "QuickRep1");
    QuickRep1->move(16, 40);
    // The sale headers drive the report. Each header that passes Tablejual's filter is one pass of
    // the detail band.
    QuickRep1->SetDataSet(DataModule3->Tablejual);
    // The order matters. createTotals hangs the date total on QRGroup1 from createSale, and sets
    // footers and sums on QRSubDetail1 from createLines.
    createTitle();
    createSale();
    createLines();
    createTotals();
}

void TFrmLapTr::createTitle() {
    // A title band prints once, at the top of the report.
    TitleBand1 = new TQRBand(QuickRep1, "TitleBand1", rbTitle, 10.6);
    QRLabel1 = new TQRLabel(TitleBand1, "QRLabel1", "Laporan Penjualan", 4.2, 2.1);
    // Fixed words: the typed dates are printed nowhere.
    Daritanggal = new TQRLabel(TitleBand1, "Daritanggal", "Daritanggal", 36.0, 2.1);
    QRLabel2 = new TQRLabel(TitleBand1, "QRLabel2", "S/D", 59.3, 2.1);
    Sampaitanggal = new TQRLabel(TitleBand1, "Sampaitanggal", "Sampaitanggal", 72.0, 2.1);
}

void TFrmLapTr::createSale() {
    db::TTable* sales = DataModule3->Tablejual;

    // A new group starts at every sale whose date differs from the sale
    // before it, in the table's own order.
    QRGroup1 = new TQRGroup(QuickRep1, "QRGroup1", "Tanggal", 10.6);
    // With the report as its master, the group tests its Tanggal expression on each sale header
    // row.
    QRGroup1->SetMaster(QuickRep1);
    // When a date group runs over a page, its date band is not printed again at the top of the new
    // page.
    QRGroup1->SetReprintOnNewPage(false);
    Tanggal = new TQRLabel(QRGroup1, "Tanggal", "Tanggal", 4.2, 2.1);
    // The date value stands 23.3 mm from the left, beside its label at 4.2.
    QRDBText1 = new TQRDBText(QRGroup1, "QRDBText1", sales, "Tanggal", 23.3, 2.1);

    // Printed once for each sale header: the invoice number, whether it is paid, and the
    // customer's name.
    DetailBand1 = new TQRBand(QuickRep1, "DetailBand1", rbDetail, 10.6);
    QRLabel3 = new TQRLabel(DetailBand1, "QRLabel3", "Nofaktur", 2.1, 4.2);
    QRDBText2 = new TQRDBText(DetailBand1, "QRDBText2", sales, "Nofaktur", 25.4, 4.2);
    QRLabel4 = new TQRLabel(DetailBand1, "QRLabel4", "Lunas", 55.0, 4.2);
    QRDBText3 = new TQRDBText(DetailBand1, "QRDBText3", sales, "Lunas", 76.2, 4.2);
    QRLabel5 = new TQRLabel(DetailBand1, "QRLabel5", "NamaLgn", 108.0, 4.2);
    // namaPelanggan is a lookup field of the headers, so this prints the name found in the
    // customers by the sale's customer code.
    QRDBText4 = new TQRDBText(DetailBand1, "QRDBText4", sales, "namaPelanggan", 129.1, 4.2);
}

void TFrmLapTr::createLines() {
    db::TTable* lines = DataModule3->Tabledjual;

    // This band is tied to the sub-detail through SetHeaderBand below, so it prints as the heading
    // above each sale's lines.
    GroupHeaderBand1 = new TQRBand(QuickRep1, "GroupHeaderBand1", rbGroupHeader, 10.6);
    QRLabel6 = new TQRLabel(GroupHeaderBand1, "QRLabel6", "Kode Barang", 4.2, 4.2);
    QRLabel7 = new TQRLabel(GroupHeaderBand1, "QRLabel7", "Harga", 40.2, 4.2);
    QRLabel8 = new TQRLabel(GroupHeaderBand1, "QRLabel8", "Jumlah", 74.1, 4.2);
    QRLabel9 = new TQRLabel(GroupHeaderBand1, "QRLabel9", "Bayar", 112.2, 4.2);

    // The sub-detail walks Tabledjual, which holds only the lines of the current sale header, once
    // for each header row.
    QRSubDetail1 = new TQRSubDetail(QuickRep1, "QRSubDetail1", lines, 10.6);
    QRSubDetail1->SetMaster(QuickRep1);
    QRSubDetail1->SetHeaderBand(GroupHeaderBand1);
    // The lines print after the header's detail band, so each invoice number comes above its own
    // lines.
    QRSubDetail1->SetPrintBefore(false);
    // A sale with no lines still gets its column heading and its SubTotal band.
    QRSubDetail1->SetPrintIfEmpty(true);
    QRDBText5 = new TQRDBText(QRSubDetail1, "QRDBText5", lines, "Kodebrg", 4.2, 4.2);
    QRDBText6 = new TQRDBText(QRSubDetail1, "QRDBText6", lines, "Harga", 38.1, 4.2);
    QRDBText7 = new TQRDBText(QRSubDetail1, "QRDBText7", lines, "Jumlah", 72.0, 4.2);
    // Bayar is the calculated field of the data module: for a quantity of 3 and a price of 2500,
    // it prints 7500.
    QRDBText8 = new TQRDBText(QRSubDetail1, "QRDBText8", lines, "Bayar", 108.0, 4.2);
}

// A sum of "Bayar" over the sale lines as they print, set back to 0 each time
// it has printed.
TQRExpr* TFrmLapTr::makeSum(TQRCustomBand* band, const QString& name, double top) {
    // All three sums stand 36 mm from the left of their band; only the band and the top differ.
    auto* sum = new TQRExpr(band, name, "SUM(Bayar)", 36.0, top);
    // With QRSubDetail1 as master, the sum adds one Bayar for each printed sale line, not for each
    // sale header.
    sum->SetMaster(QRSubDetail1);
    sum->SetResetAfterPrint(true);
    return sum;
}

void TFrmLapTr::createTotals() {
    // This footer prints after each sale's lines, so QRExpr1 holds only that sale. For example,
    // lines of 7500 and 2000 print a SubTotal of 9500, then it resets.
    GroupFooterBand1 = new TQRBand(QuickRep1, "GroupFooterBand1", rbGroupFooter, 10.6);
    QRLabel10 = new TQRLabel(GroupFooterBand1, "QRLabel10", "SubTotal", 4.2, 2.1);
    QRExpr1 = makeSum(GroupFooterBand1, "QRExpr1", 2.1);
    QRSubDetail1->SetFooterBand(GroupFooterBand1);

    // This footer prints when the date changes and at the end. QRExpr2 has added every line since
    // it last printed, so it holds all the sales of that date.
    QRBand1 = new TQRBand(QuickRep1, "QRBand1", rbGroupFooter, 10.6);
    QRLabel11 = new TQRLabel(QRBand1, "QRLabel11", "Total per Tanggal", 4.2, 2.1);
    QRExpr2 = makeSum(QRBand1, "QRExpr2", 2.1);
    QRGroup1->SetFooterBand(QRBand1);

    // Printed once, so it holds every line of the report.
    SummaryBand1 = new TQRBand(QuickRep1, "SummaryBand1", rbSummary, 10.6);
    QRLabel12 = new TQRLabel(SummaryBand1, "QRLabel12", "Grand Total", 4.2, 4.2);
    QRExpr3 = makeSum(SummaryBand1, "QRExpr3", 2.1);
}

void TFrmLapTr::FormActivate() {
    DataModule3->Tablejual->Open();
    // The headers are opened before their lines. Tables that are already open stay as they are, so
    // the filter set by Preview survives a new activation.
    DataModule3->Tabledjual->Open();
}

void TFrmLapTr::FormClose(ui::TCloseAction& Action) {
    Action = ui::caFree;
    // The filter is switched off before its text is cleared, so every window bound to Datajual
    // sees all sale headers again.
    DataModule3->Tablejual->SetFiltered(false);
    DataModule3->Tablejual->SetFilter("");
}

void TFrmLapTr::Button1Click() {
    // QuotedStr puts the typed text in quotes, so the filter compares Tanggal with a literal such
    // as '01/02/03'.
    const QString dari = db::QuotedStr(editdari->Text());
    const QString sampai = db::QuotedStr(editsampai->Text());
    // Both bounds are inclusive: a sale dated on either typed day passes the filter.
    DataModule3->Tablejual->SetFilter("Tanggal>=" + dari + "and Tanggal <=" + sampai);
    // The text is set before Filtered, so pressing Preview again applies the new range in one
    // step.
    DataModule3->Tablejual->SetFiltered(true);
    // Preview walks only the headers that pass the filter, so every group, subtotal and total is
    // built from that range.
    QuickRep1->Preview();
}

}  // namespace niagora
