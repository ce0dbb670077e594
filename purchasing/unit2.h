// TForm2: Pasokra's supplier list report window "Form2", an ordinary window
// with the button "Preview" and the report QuickRep1, which lists every
// supplier of Tablesuplier (code, name, address) under three headings. The
// form owns its button and the report with its bands and printables (Qt
// parent ownership); the application owns the form, which the start-up makes
// hidden and the menu entry "Laporan" > "Daftar Suplier" shows.
#pragma once

#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"
#include "ui/button.h"
#include "ui/form.h"

namespace pasokra {

class TForm2 : public ui::TForm {
  public:
    explicit TForm2(QWidget* owner);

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

    // "Preview": opens Tablesuplier (an open table stays as it is) and
    // previews the supplier list; returns when the preview window is closed.
    // A table file that cannot be opened stops it with the database error
    // before any preview.
    void Button1Click();
};

// The window made at start-up.
extern TForm2* Form2;

}  // namespace pasokra
