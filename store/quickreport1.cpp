// The invoice layout.
#include "quickreport1.h"

#include "datamodule2.h"

namespace kedaiva {

using namespace report;

// Set by the start-up and cleared by the destructor.
TQuickReport1* QuickReport1 = nullptr;

TQuickReport1::TQuickReport1(QWidget* owner) : TQuickRep(owner, "QuickReport1") {
    // createLines must come before createTotals, which attaches its footer band to QRSubDetail1.
    createHeader();
    createLines();
    createTotals();
}

TQuickReport1::~TQuickReport1() {
    // Clears the global only when it points at this report, so the global never dangles.
    if (QuickReport1 == this)
        QuickReport1 = nullptr;
}

void TQuickReport1::createHeader() {
    // These texts read whichever sale header row is current in the data module when the report
    // prints.
    db::TTable* sale = DataModule2->Tablejual;
    TitleBand1 = new TQRBand(this, "TitleBand1", rbTitle);
    QRLabel1 = new TQRLabel(TitleBand1, "QRLabel1", "F A K T U R", 80.4, 2.1);
    QRLabel1->SetFont(TQRFont{"Arial", 16});

    DetailBand1 = new TQRBand(this, "DetailBand1", rbDetail, 34.1);
    QRLabel2 = new TQRLabel(DetailBand1, "QRLabel2", "Pelanggan", 4.2, 4.2);
    QRDBText1 = new TQRDBText(DetailBand1, "QRDBText1", sale, "namacust", 4.2, 12.7);
    QRDBText2 = new TQRDBText(DetailBand1, "QRDBText2", sale, "alamat", 4.2, 21.2);
    QRDBText3 = new TQRDBText(DetailBand1, "QRDBText3", sale, "telepon", 4.2, 27.5);
    QRLabel3 = new TQRLabel(DetailBand1, "QRLabel3", "NoFaktur", 124.9, 2.1);
    QRDBText4 = new TQRDBText(DetailBand1, "QRDBText4", sale, "NoFaktur", 146.1, 2.1);
    QRLabel4 = new TQRLabel(DetailBand1, "QRLabel4", "Tanggal", 124.9, 10.6);
    QRDBText5 = new TQRDBText(DetailBand1, "QRDBText5", sale, "TglJual", 146.1, 10.6);
}

void TQuickReport1::createLines() {
    db::TTable* lines = DataModule2->Tablesubjual;
    GroupHeaderBand1 = new TQRBand(this, "GroupHeaderBand1", rbGroupHeader);
    QRLabel5 = new TQRLabel(GroupHeaderBand1, "QRLabel5", "Barang", 6.3, 2.1);
    QRLabel6 = new TQRLabel(GroupHeaderBand1, "QRLabel6", "Qty", 105.8, 2.1);
    QRLabel7 = new TQRLabel(GroupHeaderBand1, "QRLabel7", "Harga", 129.1, 2.1);
    QRLabel8 = new TQRLabel(GroupHeaderBand1, "QRLabel8", "Biaya", 160.9, 2.1);

    // No data set of its own: it prints once, with the current sale line.
    QRSubDetail1 = new TQRSubDetail(this, "QRSubDetail1");
    QRSubDetail1->SetMaster(this);
    QRSubDetail1->SetHeaderBand(GroupHeaderBand1);
    // The line texts read the current row of the sale-line table, so only that one line is shown.
    QRDBText6 = new TQRDBText(QRSubDetail1, "QRDBText6", lines, "Namabrg", 4.2, 2.1);
    QRDBText7 = new TQRDBText(QRSubDetail1, "QRDBText7", lines, "Jumlah", 99.5, 2.1);
    QRDBText8 = new TQRDBText(QRSubDetail1, "QRDBText8", lines, "HargaJual", 124.9, 2.1);
    QRDBText9 = new TQRDBText(QRSubDetail1, "QRDBText9", lines, "Bayar", 160.9, 2.1);
}

void TQuickReport1::createTotals() {
    db::TTable* sale = DataModule2->Tablejual;
    // The footer band holds the sale's totals and payment fields under the line.
    GroupFooterBand1 = new TQRBand(this, "GroupFooterBand1", rbGroupFooter, 27.5);
    QRLabel9 = new TQRLabel(GroupFooterBand1, "QRLabel9", "Total", 124.9, 2.1);
    QRLabel10 = new TQRLabel(GroupFooterBand1, "QRLabel10", "Diskon", 122.8, 8.5);
    QRLabel11 = new TQRLabel(GroupFooterBand1, "QRLabel11", "Terima", 122.8, 14.8);
    QRLabel12 = new TQRLabel(GroupFooterBand1, "QRLabel12", "Status", 122.8, 21.2);
    // The two beside "Total" and "Diskon" name no field and print nothing.
    QRDBText10 = new TQRDBText(GroupFooterBand1, "QRDBText10", sale, QString(), 152.4, 2.1);
    QRDBText11 = new TQRDBText(GroupFooterBand1, "QRDBText11", sale, QString(), 152.4, 8.5);
    // Terima and Lunas come from the current sale header, like the fields of the detail band.
    QRDBText12 = new TQRDBText(GroupFooterBand1, "QRDBText12", sale, "Terima", 152.4, 14.8);
    QRDBText13 = new TQRDBText(GroupFooterBand1, "QRDBText13", sale, "Lunas", 152.4, 21.2);
    // Attached to the sub-detail, the footer prints right after the line band it closes.
    QRSubDetail1->SetFooterBand(GroupFooterBand1);
}

}  // namespace kedaiva
