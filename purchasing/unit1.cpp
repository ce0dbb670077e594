// The item list report window: its button, the layout and the Preview
// handler.
#include "unit1.h"

#include "datamodule3.h"

namespace pasokra {

using namespace report;

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* owner) : ui::TForm(owner, "Form1") {
    SetCaption("Form1");
    SetBounds(266, 245, 696, 480);
    SetScaled(false);

    Button1 = new ui::TButton(this, "Button1");
    Button1->SetBounds(8, 8, 75, 25);
    Button1->SetCaption("Preview");
    Button1->OnClick = [this] { Button1Click(); };

    db::TTable* items = DataModule3->Tablebarang;
    QuickRep1 = new TQuickRep(ui::controlParentFor(this), "QuickRep1");
    QuickRep1->move(8, 48);
    QuickRep1->SetDataSet(items);

    ColumnHeaderBand1 = new TQRBand(QuickRep1, "ColumnHeaderBand1", rbColumnHeader, 10.6);
    QRLabel1 = new TQRLabel(ColumnHeaderBand1, "QRLabel1", "Kode barang", 4.2, 4.2);
    QRLabel2 = new TQRLabel(ColumnHeaderBand1, "QRLabel2", "Nama Barang", 52.9, 4.2);
    QRLabel3 = new TQRLabel(ColumnHeaderBand1, "QRLabel3", "Harga", 99.5, 4.2);

    // The code stands lower in the band than the name and the price.
    DetailBand1 = new TQRBand(QuickRep1, "DetailBand1", rbDetail, 10.6);
    QRDBText1 = new TQRDBText(DetailBand1, "QRDBText1", items, "Kdbrg", 4.2, 4.2);
    QRDBText2 = new TQRDBText(DetailBand1, "QRDBText2", items, "NamaBrg", 52.9, 2.1);
    QRDBText3 = new TQRDBText(DetailBand1, "QRDBText3", items, "Harga", 99.5, 2.1);
}

void TForm1::Button1Click() {
    DataModule3->Tablebarang->Open();
    QuickRep1->Preview();
}

}  // namespace pasokra
