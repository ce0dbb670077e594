// TFrmLapTr: the date-range sales report window, an MDI child made by
// Laporan > Penjualan with the main window as owner. The user types a first
// and a last date into two masked edits and presses "Preview": the window
// filters the shared sale headers (DataModule3.Tablejual) to that range and
// previews QuickRep1, every sale of the range with its lines, a subtotal per
// sale, a total per date group and a grand total. The filter stays on, for
// every window of the program, until this window is closed. The window owns
// its controls and the report with its bands and printables; the data module
// owns the tables. It frees itself when it is closed.
#pragma once

#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/mask_edit.h"

namespace niagora {

class TFrmLapTr : public ui::TForm {
  public:
    explicit TFrmLapTr(QWidget* owner);

    ui::TLabel* Label1;
    ui::TMaskEdit* editdari;
    ui::TLabel* Label2;
    ui::TMaskEdit* editsampai;
    ui::TButton* Button1;

    report::TQuickRep* QuickRep1;
    report::TQRBand* TitleBand1;
    report::TQRLabel* QRLabel1;
    report::TQRLabel* Daritanggal;
    report::TQRLabel* QRLabel2;
    report::TQRLabel* Sampaitanggal;
    report::TQRGroup* QRGroup1;
    report::TQRLabel* Tanggal;
    report::TQRDBText* QRDBText1;
    report::TQRBand* DetailBand1;
    report::TQRLabel* QRLabel3;
    report::TQRDBText* QRDBText2;
    report::TQRLabel* QRLabel4;
    report::TQRDBText* QRDBText3;
    report::TQRLabel* QRLabel5;
    report::TQRDBText* QRDBText4;
    report::TQRBand* GroupHeaderBand1;
    report::TQRLabel* QRLabel6;
    report::TQRLabel* QRLabel7;
    report::TQRLabel* QRLabel8;
    report::TQRLabel* QRLabel9;
    report::TQRSubDetail* QRSubDetail1;
    report::TQRDBText* QRDBText5;
    report::TQRDBText* QRDBText6;
    report::TQRDBText* QRDBText7;
    report::TQRDBText* QRDBText8;
    report::TQRBand* GroupFooterBand1;
    report::TQRLabel* QRLabel10;
    report::TQRExpr* QRExpr1;
    report::TQRBand* QRBand1;
    report::TQRLabel* QRLabel11;
    report::TQRExpr* QRExpr2;
    report::TQRBand* SummaryBand1;
    report::TQRLabel* QRLabel12;
    report::TQRExpr* QRExpr3;

    // Opens Tablejual, then Tabledjual.
    void FormActivate();
    // Frees the window, switches the sale headers' filter off and clears it
    // (which makes the first sale header current).
    void FormClose(ui::TCloseAction& Action);
    // "Preview": filters the sale headers to the typed range and previews the
    // report; returns when the preview window is closed, the filter left on.
    // A text that is not a date under the short date format fails with the
    // conversion error naming it, before the filter changes.
    void Button1Click();

  private:
    void createEdits();
    void createReport();
    void createTitle();
    void createSale();
    void createLines();
    void createTotals();
    report::TQRExpr* makeSum(report::TQRCustomBand* band, const QString& name, double top);
};

}  // namespace niagora
