// TForm1: Cetarin's one window. It holds the buttons Preview, Print and Close
// and the report QuickRep1, a letter to every student of Siswa.db telling the
// score of the entrance exam, two letters to a Letter page. The form owns its
// buttons, its table Table1 and the report with its bands and printables
// (Qt parent ownership); the application owns the form.
#pragma once

#include "db/table.h"
#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"
#include "reports/common/report_window.h"
#include "ui/button.h"
#include "ui/form.h"

namespace cetarin {

class TForm1 : public reports::ReportWindow {
  public:
    explicit TForm1(QWidget* owner);

    ui::TButton* Button1;
    ui::TButton* Button2;
    ui::TButton* Button3;
    db::TTable* Table1;
    report::TQuickRep* QuickRep1;
    report::TQRBand* TitleBand1;
    report::TQRLabel* QRLabel1;
    report::TQRBand* ColumnHeaderBand1;
    report::TQRLabel* QRLabel2;
    report::TQRLabel* QRLabel3;
    report::TQRLabel* QRLabel4;
    report::TQRLabel* QRLabel5;
    report::TQRBand* DetailBand1;
    report::TQRMemo* QRMemo1;
    report::TQRSysData* QRSysData1;
    report::TQRDBText* QRDBText1;
    report::TQRDBText* QRDBText2;
    report::TQRDBText* QRDBText3;

    // "Preview": opens Table1 (an open table stays as it is) and previews the
    // letters; returns when the preview window is closed. A table file that
    // cannot be opened stops it with the database error before any preview.
    void Button1Click();
    // "Print": prints the letters on the default printer without opening the
    // table, so before the first Preview it prints the one empty letter.
    // Without a printer it does nothing.
    void Button2Click();
    // "Close": asks "Wanna Quit??" and then "Are You Sure??"; closes the
    // window, and so ends the program, only when both are answered Yes.
    void Button3Click();

  private:
    void createReport();
    void createTitleAndHeader();
    void createLetter();
};

// The window made at start-up.
extern TForm1* Form1;

}  // namespace cetarin
