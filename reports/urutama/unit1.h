// TForm1: Urutama's one window. "Preview" lists the students of Siswa.db in
// name order (number, name and score, one line each) under the title
// "QRLabel1"; "Print" and "Close" have no action. The form owns its buttons,
// the query Query1 and the report with its bands and printables (Qt parent
// ownership); the application owns the form.
#pragma once

#include "db/query.h"
#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"
#include "reports/common/report_window.h"
#include "ui/button.h"
#include "ui/form.h"

namespace urutama {

class TForm1 : public reports::ReportWindow {
  public:
    explicit TForm1(QWidget* owner);

    ui::TButton* Button1;
    ui::TButton* Button2;
    ui::TButton* Button3;
    db::TQuery* Query1;
    report::TQuickRep* QuickRep1;
    report::TQRBand* TitleBand1;
    report::TQRLabel* QRLabel1;
    report::TQRBand* ColumnHeaderBand1;
    report::TQRLabel* QRLabel2;
    report::TQRLabel* QRLabel3;
    report::TQRLabel* QRLabel4;
    report::TQRGroup* QRGroup1;
    report::TQRDBText* QRDBText1;
    report::TQRDBText* QRDBText2;
    report::TQRBand* DetailBand1;
    report::TQRDBText* QRDBText3;
    report::TQRDBText* QRDBText4;
    report::TQRDBText* QRDBText5;
    report::TQRBand* SummaryBand1;

    // "Preview": opens Query1 and previews the list; returns when the
    // preview window is closed. The query is not closed first, so only the
    // first Preview runs the statement and later ones list the same rows.
    // A statement that cannot run (Siswa.db missing) stops it with the
    // database error before any preview.
    void Button2Click();

  private:
    void createReport();
};

// The window made at start-up.
extern TForm1* Form1;

}  // namespace urutama
