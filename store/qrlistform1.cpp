// The sales report window: its date pickers, the statement of its Preview and
// the report layout.
#include "qrlistform1.h"

#include "datamodule2.h"
#include "db/sysutils.h"
#include "ui/glyphs.h"

namespace kedaiva {

using namespace report;

// Set by the start-up and cleared by the destructor.
TQRListForm1* QRListForm1 = nullptr;

namespace {

// The pickers' first date, stored in the window's layout.
const QDate kFirstShownDate(2012, 5, 2);

// A picker's date as the statement and the title take it.
QString statementDate(const ui::TDateTimePicker* picker) {
    // The date is taken at midnight and written as month/day/two-digit year, so 2 May 2012 gives
    // "05/02/12" for both the statement and the title.
    return db::FormatDateTime(QStringLiteral("MM/dd/yy"), QDateTime(picker->Date(), QTime()));
}

}  // namespace

TQRListForm1::TQRListForm1(QWidget* owner) : ui::TForm(owner, "QRListForm1") {
    SetCaption("QRListForm1");
    SetBorderStyle(ui::bsDialog);
    SetPosition(ui::poScreenCenter);
    SetClientWidth(700);
    SetClientHeight(344);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);

    // The pickers must come first: they create SpeedButton2 and SpeedButton3, which the handlers
    // below are attached to.
    createPickers();
    createReport();

    // "Print" has no action. "Close" closes the window, which the main menu
    // shows.
    SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
    // An unqualified Close() works here because this form's buttons are named SpeedButtonN and
    // hide nothing.
    SpeedButton3->OnClick = [this] { Close(); };
}

TQRListForm1::~TQRListForm1() {
    if (QRListForm1 == this)
        QRListForm1 = nullptr;
}

void TQRListForm1::createPickers() {
    Label1 = new ui::TLabel(this, "Label1");
    Label1->SetCaption("Dari Tanggal");
    // Only the position changes; the label keeps its own size.
    Label1->SetBounds(16, 16, Label1->Width(), Label1->Height());
    DateTimePicker1 = new ui::TDateTimePicker(this, "DateTimePicker1");
    DateTimePicker1->SetBounds(88, 8, 186, 21);
    Label2 = new ui::TLabel(this, "Label2");
    Label2->SetCaption("S/d");
    Label2->SetBounds(280, 16, Label2->Width(), Label2->Height());
    DateTimePicker2 = new ui::TDateTimePicker(this, "DateTimePicker2");
    DateTimePicker2->SetBounds(304, 8, 186, 21);
    // Both pickers start on the same date, so the default period is that single day.
    for (ui::TDateTimePicker* picker : {DateTimePicker1, DateTimePicker2}) {
        picker->SetFormat("dd-MMM-yyyy");
        picker->SetDate(kFirstShownDate);
    }

    // Each entry points at the field it fills, so the loop below assigns SpeedButton1 to
    // SpeedButton3 in turn.
    const struct {
        ui::TSpeedButton** button;
        const char* name;
        const char* caption;
        QStyle::StandardPixmap picture;
        int left, width;
    } buttons[] = {
        {&SpeedButton1, "SpeedButton1", "Print", QStyle::SP_FileIcon, 24, 57},
        {&SpeedButton2, "SpeedButton2", "Preview", QStyle::SP_FileDialogContentsView, 200, 81},
        {&SpeedButton3, "SpeedButton3", "Close", QStyle::SP_DialogCloseButton, 352, 65},
    };
    for (const auto& b : buttons) {
        *b.button = new ui::TSpeedButton(this, b.name);
        (*b.button)->SetCaption(b.caption);
        (*b.button)->SetGlyph(ui::stockIcon(b.picture));
        (*b.button)->SetFlat(true);
        (*b.button)->Font()->SetSize(10);
        (*b.button)->SetBounds(b.left, 48, b.width, 25);
    }
}

void TQRListForm1::createReport() {
    // The report walks the shared scratch query, so the data module must already exist when this
    // window is created.
    QuickRep1 = new TQuickRep(ui::controlParentFor(this), "QuickRep1");
    QuickRep1->move(0, 96);
    QuickRep1->PrinterSettings.OutputBin = TQRBin::First;
    QuickRep1->SetDataSet(DataModule2->Query1);
    // The order matters: createTotals uses QRGroup1 from createSale and QRSubDetail1 from
    // createLines, and makeSum also needs QRSubDetail1.
    createTitle();
    createSale();
    createLines();
    createTotals();
}

void TQRListForm1::createTitle() {
    TitleBand1 = new TQRBand(QuickRep1, "TitleBand1", rbTitle);
    QRLabel1 = new TQRLabel(TitleBand1, "QRLabel1", "Laporan Penjualan", 2.1, 2.1);
    QRLabel2 = new TQRLabel(TitleBand1, "QRLabel2", "Dari Tangga", 38.1, 2.1);
    // Preview puts the period's dates in.
    QRLabel3 = new TQRLabel(TitleBand1, "QRLabel3", "dd-MMM-yyyy", 59.3, 2.1);
    QRLabel4 = new TQRLabel(TitleBand1, "QRLabel4", "S/d", 84.7, 2.1);
    QRLabel5 = new TQRLabel(TitleBand1, "QRLabel5", "dd-MMM-yyyy", 93.1, 2.1);
}

void TQRListForm1::createSale() {
    db::TQuery* sales = DataModule2->Query1;
    // "Tanggal" names nothing the query or the tables have: its value never
    // changes, so the group prints once, before the first sale, and its
    // footer once, after the last.
    QRGroup1 = new TQRGroup(QuickRep1, "QRGroup1", "Tanggal");
    QRGroup1->SetMaster(QuickRep1);
    QRLabel6 = new TQRLabel(QRGroup1, "QRLabel6", "Tanggal", 2.1, 2.1);
    QRDBText1 = new TQRDBText(QRGroup1, "QRDBText1", sales, "TglJual", 19.1, 2.1);

    DetailBand1 = new TQRBand(QuickRep1, "DetailBand1", rbDetail);
    QRLabel7 = new TQRLabel(DetailBand1, "QRLabel7", "Nomor Faktur", 2.1, 4.2);
    QRDBText2 = new TQRDBText(DetailBand1, "QRDBText2", sales, "NoFaktur", 25.4, 4.2);
    QRLabel8 = new TQRLabel(DetailBand1, "QRLabel8", "Pembeli", 67.7, 4.2);
    QRDBText3 = new TQRDBText(DetailBand1, "QRDBText3", sales, "namacust", 82.6, 4.2);
    QRLabel9 = new TQRLabel(DetailBand1, "QRLabel9", "Lunas", 146.1, 4.2);
    QRDBText4 = new TQRDBText(DetailBand1, "QRDBText4", sales, "Lunas", 158.8, 4.2);
}

void TQRListForm1::createLines() {
    db::TTable* lines = DataModule2->Tablesubjual;
    GroupHeaderBand1 = new TQRBand(QuickRep1, "GroupHeaderBand1", rbGroupHeader);
    QRLabel10 = new TQRLabel(GroupHeaderBand1, "QRLabel10", "Nama Barang", 2.1, 2.1);
    QRLabel11 = new TQRLabel(GroupHeaderBand1, "QRLabel11", "Jumlah", 86.8, 4.2);
    QRLabel12 = new TQRLabel(GroupHeaderBand1, "QRLabel12", "Harga", 118.5, 4.2);
    QRLabel13 = new TQRLabel(GroupHeaderBand1, "QRLabel13", "Biaya", 158.8, 2.1);

    // For each sale the sub-detail walks the sale-line table; during runReport that table follows
    // the query's current sale. The header band prints above each sale's lines.
    QRSubDetail1 = new TQRSubDetail(QuickRep1, "QRSubDetail1", lines);
    QRSubDetail1->SetMaster(QuickRep1);
    QRSubDetail1->SetHeaderBand(GroupHeaderBand1);
    QRDBText5 = new TQRDBText(QRSubDetail1, "QRDBText5", lines, "Namabrg", 2.1, 2.1);
    QRDBText6 = new TQRDBText(QRSubDetail1, "QRDBText6", lines, "Jumlah", 84.7, 2.1);
    QRDBText7 = new TQRDBText(QRSubDetail1, "QRDBText7", lines, "HargaJual", 112.2, 2.1);
    QRDBText8 = new TQRDBText(QRSubDetail1, "QRDBText8", lines, "Bayar", 158.8, 2.1);
}

// A sum of the lines' "Bayar" as they print, set back to 0 each time it has
// printed.
TQRExpr* TQRListForm1::makeSum(TQRCustomBand* band, const QString& name, double top) {
    // Sums Bayar over the records of QRSubDetail1, the sale lines, and starts again from 0 after
    // each print.
    auto* sum = new TQRExpr(band, name, "SUM(Bayar)", 156.6, top);
    sum->SetMaster(QRSubDetail1);
    sum->SetResetAfterPrint(true);
    return sum;
}

void TQRListForm1::createTotals() {
    GroupFooterBand1 = new TQRBand(QuickRep1, "GroupFooterBand1", rbGroupFooter);
    QRLabel14 = new TQRLabel(GroupFooterBand1, "QRLabel14", "Sub Total", 112.2, 2.1);
    QRExpr1 = makeSum(GroupFooterBand1, "QRExpr1", 2.1);
    // The sub-detail's footer prints after each sale's lines, and the reset keeps QRExpr1 per
    // sale. For lines of 10 and 20 in one sale and 5 in the next, it prints 30, then 5.
    QRSubDetail1->SetFooterBand(GroupFooterBand1);

    QRBand1 = new TQRBand(QuickRep1, "QRBand1", rbGroupFooter);
    QRLabel15 = new TQRLabel(QRBand1, "QRLabel15", "Total per Tanggal", 103.7, 2.1);
    QRExpr2 = makeSum(QRBand1, "QRExpr2", 2.1);
    // The group footer prints once, after the last sale, so QRExpr2 also holds every line: 35 in
    // the example above, like the Grand Total.
    QRGroup1->SetFooterBand(QRBand1);

    // Printed once, so it holds every line of the report.
    SummaryBand1 = new TQRBand(QuickRep1, "SummaryBand1", rbSummary);
    QRLabel16 = new TQRLabel(SummaryBand1, "QRLabel16", "Grand Total", 112.2, 2.1);
    QRExpr3 = makeSum(SummaryBand1, "QRExpr3", 2.1);
}

void TQRListForm1::runReport(const std::function<void()>& output) {
    TDataModule2* dm = DataModule2;
    db::TTable* lines = dm->Tablesubjual;
    db::TQuery* query = dm->Query1;
    // For the report the lines follow the query's current sale; afterwards
    // they follow the sale headers again, for the sale windows.
    lines->SetMasterSource(dm->DataSource1);
    try {
        // The dates are formatted before the query is touched. When the second date is before the
        // first, "between" matches nothing and the report has no sales.
        const QString first = statementDate(DateTimePicker1);
        const QString last = statementDate(DateTimePicker2);
        // The scratch query is shared, so it is closed before its statement is replaced.
        query->Close();
        query->SQL.Clear();
        query->SQL.Add(
            "Select Jual.Nofaktur, Jual.TglJual, Jual.Lunas, Customer.NamaCust, "
            "Customer.AlamatCust From Jual, Customer where Jual.Kodecust=Customer.KodeCust  and "
            "Jual.TglJual between " +
            db::QuotedStr(first) + " and " + db::QuotedStr(last) + " order by Jual.TglJual");
        query->Open();
        // The lines are opened after the query, so their master link already sees the query's
        // first sale.
        lines->Open();
        // The captions change only after both opens succeed, so a failed statement leaves the
        // previous title.
        QRLabel3->SetCaption(first);
        QRLabel5->SetCaption(last);
        output();
    } catch (...) {
        lines->SetMasterSource(dm->Datajual);
        throw;
    }
    lines->SetMasterSource(dm->Datajual);
}

void TQRListForm1::SpeedButton2Click() {
    // Preview is passed as the output step, so the query setup and the master link are only in
    // place while the preview runs.
    runReport([this] { QuickRep1->Preview(); });
}

}  // namespace kedaiva
