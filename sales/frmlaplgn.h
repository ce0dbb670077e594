// TFrmLapLgn: the customer list report window, an MDI child made by
// Laporan > Pelanggan with the main window as owner. It holds the layout
// QuickRep1 of a list of every customer of DataModule3.Tablepelanggan and a
// "Preview" button without an action, so the list is never previewed. The
// window owns the report with its bands and printables; the data module owns
// the table. It frees itself when it is closed.
#pragma once

#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"
#include "ui/button.h"
#include "ui/form.h"

namespace niagora {

class TFrmLapLgn : public ui::TForm {
  public:
    explicit TFrmLapLgn(QWidget* owner);

    // "Preview": no action.
    ui::TButton* Button1;
    report::TQuickRep* QuickRep1;
    report::TQRBand* ColumnHeaderBand1;
    report::TQRLabel* QRLabel1;
    report::TQRLabel* QRLabel2;
    report::TQRLabel* QRLabel3;
    report::TQRBand* DetailBand1;
    report::TQRDBText* QRDBText1;
    report::TQRDBText* QRDBText2;
    report::TQRDBText* QRDBText3;

    // Opens Tablepelanggan (an open table stays as it is).
    void FormActivate();
    void FormClose(ui::TCloseAction& Action);

  private:
    void createReport();
};

}  // namespace niagora
