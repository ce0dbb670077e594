// The supplier list report window: its button, the layout and the Preview
// handler.
#include "unit2.h"

#include "datamodule3.h"

namespace pasokra {

using namespace report;

// Null until the start-up creates the window and assigns it.
TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* owner) : ui::TForm(owner, "Form2") {
    SetCaption("Form2");
    SetBounds(192, 113, 696, 480);
    SetScaled(false);

    Button1 = new ui::TButton(this, "Button1");
    Button1->SetBounds(24, 16, 75, 25);
    Button1->SetCaption("Preview");
    Button1->OnClick = [this] { Button1Click(); };

    // DataModule3 must exist before this constructor runs, because the report and every detail
    // text take Tablesuplier from it.
    db::TTable* suppliers = DataModule3->Tablesuplier;
    QuickRep1 = new TQuickRep(ui::controlParentFor(this), "QuickRep1");
    QuickRep1->move(16, 56);
    QuickRep1->SetDataSet(suppliers);

    // The label x positions 4.2, 31.8 and 74.1 repeat those of the detail texts below, so each
    // heading stands over its column.
    ColumnHeaderBand1 = new TQRBand(QuickRep1, "ColumnHeaderBand1", rbColumnHeader, 10.6);
    QRLabel1 = new TQRLabel(ColumnHeaderBand1, "QRLabel1", "Kode Spl", 4.2, 4.2);
    QRLabel2 = new TQRLabel(ColumnHeaderBand1, "QRLabel2", "Nama suplier", 31.8, 4.2);
    QRLabel3 = new TQRLabel(ColumnHeaderBand1, "QRLabel3", "Alamat", 74.1, 4.2);

    DetailBand1 = new TQRBand(QuickRep1, "DetailBand1", rbDetail, 10.6);
    QRDBText1 = new TQRDBText(DetailBand1, "QRDBText1", suppliers, "KdSpl", 4.2, 4.2);
    QRDBText2 = new TQRDBText(DetailBand1, "QRDBText2", suppliers, "NamaSpl", 31.8, 4.2);
    QRDBText3 = new TQRDBText(DetailBand1, "QRDBText3", suppliers, "Alamat", 74.1, 4.2);
}

void TForm2::Button1Click() {
    // Open comes first so the preview has records to read. Opening a table that is already open
    // leaves it as it is.
    DataModule3->Tablesuplier->Open();
    QuickRep1->Preview();
}

}  // namespace pasokra
