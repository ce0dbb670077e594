// TQRListForm1: Kedaiva's sales report window. Two date pickers choose a
// period; "Preview" selects the sales of that period with their customers on
// the shared scratch query, lets the sale lines follow the query's current
// sale for the preview, and previews QuickRep1: each sale with its lines, a
// "Sub Total" per sale, and the totals. The form owns its controls and the
// report with its bands and printables (Qt parent ownership); the application
// owns the form, which the start-up creates after the data module.
#pragma once

#include <functional>

#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"
#include "ui/date_time_picker.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/speed_button.h"

namespace kedaiva {

class TQRListForm1 : public ui::TForm {
  public:
    explicit TQRListForm1(QWidget* owner);
    ~TQRListForm1() override;

    ui::TLabel* Label1;
    ui::TDateTimePicker* DateTimePicker1;
    ui::TLabel* Label2;
    ui::TDateTimePicker* DateTimePicker2;
    ui::TSpeedButton* SpeedButton1;
    ui::TSpeedButton* SpeedButton2;
    ui::TSpeedButton* SpeedButton3;

    report::TQuickRep* QuickRep1;
    report::TQRBand* TitleBand1;
    report::TQRLabel* QRLabel1;
    report::TQRLabel* QRLabel2;
    report::TQRLabel* QRLabel3;
    report::TQRLabel* QRLabel4;
    report::TQRLabel* QRLabel5;
    report::TQRGroup* QRGroup1;
    report::TQRLabel* QRLabel6;
    report::TQRDBText* QRDBText1;
    report::TQRBand* DetailBand1;
    report::TQRLabel* QRLabel7;
    report::TQRDBText* QRDBText2;
    report::TQRLabel* QRLabel8;
    report::TQRDBText* QRDBText3;
    report::TQRLabel* QRLabel9;
    report::TQRDBText* QRDBText4;
    report::TQRBand* GroupHeaderBand1;
    report::TQRLabel* QRLabel10;
    report::TQRLabel* QRLabel11;
    report::TQRLabel* QRLabel12;
    report::TQRLabel* QRLabel13;
    report::TQRSubDetail* QRSubDetail1;
    report::TQRDBText* QRDBText5;
    report::TQRDBText* QRDBText6;
    report::TQRDBText* QRDBText7;
    report::TQRDBText* QRDBText8;
    report::TQRBand* GroupFooterBand1;
    report::TQRLabel* QRLabel14;
    report::TQRExpr* QRExpr1;
    report::TQRBand* QRBand1;
    report::TQRLabel* QRLabel15;
    report::TQRExpr* QRExpr2;
    report::TQRBand* SummaryBand1;
    report::TQRLabel* QRLabel16;
    report::TQRExpr* QRExpr3;

    // "Preview": the report of the sales from the first picker's date to the
    // second's; returns when the preview window is closed. Afterwards, and
    // also when the statement fails, the sale lines follow the sale headers
    // again. A statement or table that fails stops it with the database
    // error, before the dates are put into the title.
    void SpeedButton2Click();

  private:
    void createPickers();
    void createReport();
    void createTitle();
    void createSale();
    void createLines();
    void createTotals();
    report::TQRExpr* makeSum(report::TQRCustomBand* band, const QString& name, double top);
    // Selects the period's sales, lets the lines follow them, puts the dates
    // into the title and hands the report to output (preview or print); then
    // gives the lines back to the sale headers.
    void runReport(const std::function<void()>& output);
};

extern TQRListForm1* QRListForm1;

}  // namespace kedaiva
