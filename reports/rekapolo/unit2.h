// TForm2: Rekapolo's main window, the book-loan fine report. It holds the
// buttons Preview, Print and Close and the report QuickRep1: a block per loan
// of pjmbk.db with its books from subpjmbk.db, the fine of every book kept
// longer than three days and the loan's total fine. The form owns its
// buttons, its tables and data source and the report with its bands and
// printables (Qt parent ownership); the application owns the form.
#pragma once

#include "db/datasource.h"
#include "db/table.h"
#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"
#include "reports/common/report_window.h"
#include "ui/button.h"
#include "ui/form.h"

namespace rekapolo {

class TForm2 : public reports::ReportWindow {
  public:
    explicit TForm2(QWidget* owner);

    report::TQuickRep* QuickRep1;
    ui::TButton* Button1;
    ui::TButton* Button2;
    ui::TButton* Button3;
    db::TTable* Tablepinjam;
    db::TDataSource* Datapinjam;
    db::TTable* Tablesubpinjam;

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

    // "Preview": opens Tablepinjam, then Tablesubpinjam (an open table stays
    // as it is), and previews the loans; returns when the preview window is
    // closed. A table file that cannot be opened stops it with the database
    // error before any preview; a table opened before stays open.
    void Button1Click();
    // "Close": asks "Anda Yakin?" and closes the window, and so ends the
    // program, only on Yes.
    void Button3Click();

  private:
    void createTables();
    void createReport();
    void createLoanBlock();
    void createBooks();
};

// The main window, made first at start-up.
extern TForm2* Form2;

}  // namespace rekapolo
