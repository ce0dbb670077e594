// The sale-number range window: its edits and buttons, the query of the sale
// headers and the table of their lines, the report with a subtotal per sale
// and a grand total, and the handlers of Preview and Keluar.
#include "unit1.h"

#include "db/database_dirs.h"
#include "db/sysutils.h"

namespace lembarin {

using namespace report;

TForm1* Form1 = nullptr;

namespace {

// The amount of one sale line.
const QString kAmount = "Harga*Jumlah";

}  // namespace

TForm1::TForm1(QWidget* owner) : reports::ReportWindow(owner, "Form1", 696, 480, 12) {
    createControls();
    createData();
    createReport();
}

void TForm1::createControls() {
    Label1 = new ui::TLabel(this, "Label1");
    Label1->SetLeft(24);
    Label1->SetTop(16);
    Label1->SetCaption("Dari");

    Edit1 = new ui::TEdit(this, "Edit1");
    Edit1->SetBounds(64, 8, 121, 28);
    Edit1->SetText("00000");
    Edit1->SetTabOrder(0);

    Label2 = new ui::TLabel(this, "Label2");
    Label2->SetLeft(216);
    Label2->SetTop(16);
    Label2->SetCaption("Kepada");

    Edit2 = new ui::TEdit(this, "Edit2");
    Edit2->SetBounds(288, 8, 121, 28);
    Edit2->SetText("00000");
    Edit2->SetTabOrder(1);

    Button1 =
        addButton("Button1", "Preview", 432, 16, 2, previewCommand([this] { Button1Click(); }));
    Button2 = addButton("Button2", "Keluar", 512, 16, 3, [this] { Button2Click(); });
}

void TForm1::createData() {
    // The statement of the layout; every Preview replaces it.
    Query1 = new db::TQuery(this, "Query1");
    Query1->SetDatabaseName(db::commonDatabaseDir());
    Query1->SQL.Add("select* from juallat");
    Datajual = new db::TDataSource(this, "Datajual", Query1);

    // The lines of the sale that is current in Query1.
    Tablesubjuallat = addTable("Tablesubjuallat", "subjuallat.db");
    Tablesubjuallat->SetIndexFieldNames("NoJual");
    Tablesubjuallat->SetMasterSource(Datajual);
    Tablesubjuallat->SetMasterFields("NoJual");
}

void TForm1::createReport() {
    QuickRep1 = addReport(8, 64, Query1);
    createSaleBlock();
    createLines();
    createSummary();
}

void TForm1::createSaleBlock() {
    ColumnHeaderBand1 = new TQRBand(QuickRep1, "ColumnHeaderBand1", rbDetail, 25.7);
    QRLabel1 = new TQRLabel(ColumnHeaderBand1, "QRLabel1", "Nomor Jual", 4.2, 2.1);
    QRLabel2 = new TQRLabel(ColumnHeaderBand1, "QRLabel2", "Tanggal Jual", 4.2, 10.6);
    QRLabel3 = new TQRLabel(ColumnHeaderBand1, "QRLabel3", "Nama pembeli", 4.2, 19.1);
    QRDBText1 = new TQRDBText(ColumnHeaderBand1, "QRDBText1", Query1, "NoJual", 36.0, 2.1);
    QRDBText2 = new TQRDBText(ColumnHeaderBand1, "QRDBText2", Query1, "Tanggal", 36.0, 10.6);
    QRDBText3 = new TQRDBText(ColumnHeaderBand1, "QRDBText3", Query1, "Pembeli", 36.0, 19.1);
}

void TForm1::createLines() {
    QRSubDetail1 = new TQRSubDetail(QuickRep1, "QRSubDetail1", Tablesubjuallat);

    GroupHeaderBand1 = new TQRBand(QuickRep1, "GroupHeaderBand1", rbGroupHeader);
    QRLabel4 = new TQRLabel(GroupHeaderBand1, "QRLabel4", "Nama Barang", 4.2, 4.2);
    QRLabel5 = new TQRLabel(GroupHeaderBand1, "QRLabel5", "Jumlah", 80.4, 4.2);
    QRLabel6 = new TQRLabel(GroupHeaderBand1, "QRLabel6", "Harga Satuan", 108.0, 4.2);
    QRLabel7 = new TQRLabel(GroupHeaderBand1, "QRLabel7", "Biaya", 141.8, 4.2);
    QRSubDetail1->SetHeaderBand(GroupHeaderBand1);

    QRDBText4 = new TQRDBText(QRSubDetail1, "QRDBText4", Tablesubjuallat, "Barang", 6.3, 2.1);
    QRDBText5 = new TQRDBText(QRSubDetail1, "QRDBText5", Tablesubjuallat, "Jumlah", 78.3, 2.1);
    QRDBText6 = new TQRDBText(QRSubDetail1, "QRDBText6", Tablesubjuallat, "Harga", 110.1, 2.1);
    QRExpr1 = new TQRExpr(QRSubDetail1, "QRExpr1", kAmount, 141.8, 2.1);

    // The sale's total, from 0 again for every sale.
    GroupFooterBand1 = new TQRBand(QuickRep1, "GroupFooterBand1", rbGroupFooter);
    QRLabel8 = new TQRLabel(GroupFooterBand1, "QRLabel8", "Sub Tutal", 110.1, 2.1);
    QRExpr2 = new TQRExpr(GroupFooterBand1, "QRExpr2", "SUM(" + kAmount + ")", 141.8, 2.1);
    QRExpr2->SetMaster(QRSubDetail1);
    QRExpr2->SetResetAfterPrint(true);
    QRSubDetail1->SetFooterBand(GroupFooterBand1);
}

void TForm1::createSummary() {
    // The total of every line of the report: the same sum, never reset.
    SummaryBand1 = new TQRBand(QuickRep1, "SummaryBand1", rbSummary);
    QRLabel9 = new TQRLabel(SummaryBand1, "QRLabel9", "Grand total", 108.0, 2.1);
    QRExpr3 = new TQRExpr(SummaryBand1, "QRExpr3", "SUM(" + kAmount + ")", 141.8, 2.1);
    QRExpr3->SetMaster(QRSubDetail1);
}

void TForm1::Button1Click() {
    Query1->Close();
    Query1->SQL.Clear();
    Query1->SQL.Add("select* from juallat where NoJual Between" + db::QuotedStr(Edit1->Text()) +
                    "and" + db::QuotedStr(Edit2->Text()));
    Query1->Open();
    Tablesubjuallat->Open();
    QuickRep1->Preview();
}

void TForm1::Button2Click() {
    closeWhenConfirmed({"Anda Yakin?!", "Seriuuus?!"});
}

}  // namespace lembarin
