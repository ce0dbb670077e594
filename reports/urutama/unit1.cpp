// The student list window: its buttons, the query of the students in name
// order, the list layout and the Preview handler.
#include "unit1.h"

#include "db/database_dirs.h"

namespace urutama {

using namespace report;

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* owner) : reports::ReportWindow(owner, "Form1", 823, 480, 8) {
    Query1 = new db::TQuery(this, "Query1");
    Query1->SetDatabaseName(db::commonDatabaseDir());
    Query1->SQL.Add("select* from siswa order by Nama");

    // "Print" and "Close" have no action.
    Button1 = addButton("Button1", "Print", 64, 8, 0);
    Button2 =
        addButton("Button2", "Preview", 216, 8, 1, previewCommand([this] { Button2Click(); }));
    Button3 = addButton("Button3", "Close", 336, 8, 2);
    createReport();
}

void TForm1::createReport() {
    QuickRep1 = addReport(-8, 80, Query1);

    TitleBand1 = new TQRBand(QuickRep1, "TitleBand1", rbTitle);
    QRLabel1 = new TQRLabel(TitleBand1, "QRLabel1", "QRLabel1", 74.1, 4.2);

    // The third heading reads "Alamat" although the score prints under it.
    ColumnHeaderBand1 = new TQRBand(QuickRep1, "ColumnHeaderBand1", rbColumnHeader);
    QRLabel2 = new TQRLabel(ColumnHeaderBand1, "QRLabel2", "NPM", 4.2, 2.1);
    QRLabel3 = new TQRLabel(ColumnHeaderBand1, "QRLabel3", "Nama", 21.2, 2.1);
    QRLabel4 = new TQRLabel(ColumnHeaderBand1, "QRLabel4", "Alamat", 57.1, 2.1);

    // The group has no expression, so its value never changes: it prints
    // once, before the first student, with that student's name twice.
    QRGroup1 = new TQRGroup(QuickRep1, "QRGroup1");
    QRDBText1 = new TQRDBText(QRGroup1, "QRDBText1", Query1, "Nama", 4.2, 2.1);
    QRDBText2 = new TQRDBText(QRGroup1, "QRDBText2", Query1, "Nama", 33.9, 2.1);

    DetailBand1 = new TQRBand(QuickRep1, "DetailBand1", rbDetail);
    QRDBText3 = new TQRDBText(DetailBand1, "QRDBText3", Query1, "NPM", 8.5, 2.1);
    QRDBText4 = new TQRDBText(DetailBand1, "QRDBText4", Query1, "Nama", 48.7, 2.1);
    QRDBText5 = new TQRDBText(DetailBand1, "QRDBText5", Query1, "Nilai", 88.9, 2.1);

    SummaryBand1 = new TQRBand(QuickRep1, "SummaryBand1", rbSummary);
}

void TForm1::Button2Click() {
    Query1->Open();
    QuickRep1->Preview();
}

}  // namespace urutama
