// TForm1: Rekapolo's second window, a sales report over juallat.db and
// subjuallat.db: a block per sale with its lines, a subtotal per sale and a
// grand total. The start-up creates it after the main window and nothing in
// the program shows it; its buttons, tables and report are complete all the
// same. The form owns its buttons, tables, persistent fields (through their
// tables), data source and report (Qt parent ownership); the application
// owns the form.
#pragma once

#include "db/datasource.h"
#include "db/field.h"
#include "db/table.h"
#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"
#include "reports/common/report_window.h"
#include "ui/button.h"
#include "ui/form.h"

namespace rekapolo {

class TForm1 : public reports::ReportWindow {
  public:
    explicit TForm1(QWidget* owner);

    ui::TButton* Button3;
    ui::TButton* Button2;
    ui::TButton* Button1;
    report::TQuickRep* QuickRep1;

    db::TTable* Tablejual;
    db::TStringField* TablejualNoJual;
    db::TDateField* TablejualTanggal;
    db::TStringField* TablejualPembeli;
    db::TDataSource* DataSourcejual;
    db::TTable* Tablesubjual;
    db::TStringField* TablesubjualNoJual;
    db::TStringField* TablesubjualBarang;
    db::TFloatField* TablesubjualHarga;
    db::TFloatField* TablesubjualJumlah;

    report::TQRBand* DetailBand1;
    report::TQRLabel* QRLabel1;
    report::TQRLabel* QRLabel2;
    report::TQRLabel* QRLabel3;
    report::TQRDBText* QRDBText1;
    report::TQRDBText* QRDBText2;
    report::TQRDBText* QRDBText3;
    report::TQRSubDetail* QRSubDetail1;
    report::TQRBand* GroupHeaderBand1;
    report::TQRLabel* QRLabel4;
    report::TQRLabel* QRLabel5;
    report::TQRLabel* QRLabel6;
    report::TQRLabel* QRLabel7;
    report::TQRDBText* QRDBText4;
    report::TQRDBText* QRDBText5;
    report::TQRDBText* QRDBText6;
    report::TQRExpr* QRExpr1;
    report::TQRBand* GroupFooterBand1;
    report::TQRLabel* QRLabel8;
    report::TQRExpr* QRExpr2;
    report::TQRBand* SummaryBand1;
    report::TQRLabel* QRLabel9;
    report::TQRExpr* QRExpr3;

    // "Preview": opens Tablesubjual, then Tablejual (the lines follow the
    // sale once both are open), and previews the sales. A table file that
    // cannot be opened stops it with the database error before any preview.
    void Button3Click();
    // "Print": prints the sales on the default printer without opening the
    // tables; without a printer it does nothing.
    void Button2Click();
    // "Close": asks "Anda Yakin?" and on Yes closes this window only (it is
    // not the main window).
    void Button1Click();

  private:
    void createTables();
    void createReport();
    void createSaleBlock();
    void createLines();
    void createSummary();
};

// The sales report window, made second at start-up and never shown.
extern TForm1* Form1;

}  // namespace rekapolo
