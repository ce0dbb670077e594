// TFrmLapbarang: the item list report window, an MDI child made by
// Laporan > Barang with the main window as owner. A "Preview" button and the
// report QuickRep1, which lists every item of DataModule3.Tablebarang in the
// table's own order under a column header. The window owns the report with
// its bands and printables; the data module owns the table. It frees itself
// when it is closed.
#pragma once

#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"
#include "ui/button.h"
#include "ui/form.h"

namespace niagora {

class TFrmLapbarang : public ui::TForm {
  public:
    explicit TFrmLapbarang(QWidget* owner);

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

    // Opens Tablebarang (an open table stays as it is).
    void FormActivate();
    void FormClose(ui::TCloseAction& Action);
    // "Preview": previews the item list; returns when the preview window is
    // closed. The walk leaves the items on their last record.
    void Button1Click();

  private:
    void createReport();
};

}  // namespace niagora
