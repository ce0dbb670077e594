// TQRListForm: Kedaiva's item list window. It holds the buttons "Print",
// "Preview" and "Close" and the report QuickRep1, a list of the items of the
// data module's item table with their stock, sale price and cost. The form
// owns its buttons and the report with its bands and printables (Qt parent
// ownership); the application owns the form, which the start-up creates after
// the data module.
#pragma once

#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"
#include "ui/form.h"
#include "ui/speed_button.h"

namespace kedaiva {

class TQRListForm : public ui::TForm {
  public:
    explicit TQRListForm(QWidget* owner);
    ~TQRListForm() override;

    ui::TSpeedButton* Print;
    ui::TSpeedButton* Preview;
    ui::TSpeedButton* Close;
    report::TQuickRep* QuickRep1;
    report::TQRBand* TitleBand1;
    report::TQRLabel* QRLabel1;
    report::TQRBand* ColumnHeaderBand1;
    report::TQRLabel* QRLabel2;
    report::TQRLabel* QRLabel3;
    report::TQRLabel* QRLabel4;
    report::TQRLabel* QRLabel5;
    report::TQRLabel* QRLabel6;
    report::TQRBand* DetailBand1;
    report::TQRDBText* QRDBText1;
    report::TQRDBText* QRDBText2;
    report::TQRDBText* QRDBText3;
    report::TQRDBText* QRDBText4;
    report::TQRDBText* QRDBText5;

    // "Preview": previews the list of all items, in the item table's order;
    // returns when the preview window is closed. The item table is left on
    // its last item.
    void PreviewClick();
};

extern TQRListForm* QRListForm;

}  // namespace kedaiva
