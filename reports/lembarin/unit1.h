// TForm1: Lembarin's one window. The user types the first and the last sale
// number of a range into Edit1 and Edit2; "Preview" lists the sales of
// juallat.db in that range with their lines from subjuallat.db, a subtotal
// per sale and a grand total, and "Keluar" leaves after two questions. The
// form owns its controls, the query Query1 with its data source, the line
// table and the report with its bands and printables (Qt parent ownership);
// the application owns the form.
#pragma once

#include "db/datasource.h"
#include "db/query.h"
#include "db/table.h"
#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"
#include "reports/common/report_window.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"

namespace lembarin {

class TForm1 : public reports::ReportWindow {
  public:
    explicit TForm1(QWidget* owner);

    ui::TLabel* Label1;
    ui::TEdit* Edit1;
    ui::TLabel* Label2;
    ui::TEdit* Edit2;
    ui::TButton* Button1;
    ui::TButton* Button2;
    db::TQuery* Query1;
    db::TDataSource* Datajual;
    db::TTable* Tablesubjuallat;
    report::TQuickRep* QuickRep1;

    // The block of one sale (a detail band, whatever its name says).
    report::TQRBand* ColumnHeaderBand1;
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

    // "Preview": runs the query anew for the sales whose numbers lie, as
    // text, between the texts of Edit1 and Edit2 (each quoted as an SQL
    // string), opens the line table (an open one stays as it is) and
    // previews; returns when the preview window is closed. A statement the
    // query cannot run, or a table file that cannot be opened, stops it with
    // the database error before any preview.
    void Button1Click();
    // "Keluar": asks "Anda Yakin?!" and then "Seriuuus?!"; closes the
    // window, and so ends the program, only when both are answered Yes.
    void Button2Click();

  private:
    void createControls();
    void createData();
    void createReport();
    void createSaleBlock();
    void createLines();
    void createSummary();
};

// The window made at start-up.
extern TForm1* Form1;

}  // namespace lembarin
