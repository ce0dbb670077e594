// TForm1: Pasokra's item list report window "Form1", an ordinary window with
// the button "Preview" and the report QuickRep1, which lists every item of
// Tablebarang (code, name, price) under three headings. The form owns its
// button and the report with its bands and printables (Qt parent ownership);
// the application owns the form, which the start-up makes hidden and the
// menu entry "Laporan" > "Daftar Barang" shows.
#pragma once

#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"
#include "ui/button.h"
#include "ui/form.h"

namespace pasokra {

class TForm1 : public ui::TForm {
  public:
    explicit TForm1(QWidget* owner);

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

    // "Preview": opens Tablebarang (an open table stays as it is) and
    // previews the item list; returns when the preview window is closed. A
    // table file that cannot be opened stops it with the database error
    // before any preview.
    void Button1Click();
};

// The window made at start-up.
extern TForm1* Form1;

}  // namespace pasokra
