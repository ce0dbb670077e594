// The item list report window and its layout.
#include "frmlapbarang.h"

#include "datamodule3.h"

namespace niagora {

using namespace report;

TFrmLapbarang::TFrmLapbarang(QWidget* owner) : ui::TForm(owner, "FrmLapbarang") {
    SetCaption("FrmLapbarang");
    SetPosition(ui::poDefault);
    SetBounds(0, 0, 640, 420);
    SetFormStyle(ui::fsMDIChild);

    Button1 = new ui::TButton(this, "Button1");
    Button1->SetCaption("Preview");
    Button1->SetBounds(16, 8, 75, 25);
    Button1->OnClick = [this] { Button1Click(); };

    // createReport reads DataModule3->Tablebarang, so the data module must exist before any of
    // these windows is built.
    createReport();

    OnActivate = [this] { FormActivate(); };
    OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
}

void TFrmLapbarang::createReport() {
    db::TTable* items = DataModule3->Tablebarang;
    // The report goes into the parent that ui::controlParentFor gives for this form, below the
    // Preview button at y 40.
    QuickRep1 = new TQuickRep(ui::controlParentFor(this), "QuickRep1");
    QuickRep1->move(16, 40);
    // The report walks this table from its first record to its last and prints the detail band
    // once per record.
    QuickRep1->SetDataSet(items);

    // Sizes are in millimetres: the band is 10.6 high, and each label sits 4.2 below its top.
    ColumnHeaderBand1 = new TQRBand(QuickRep1, "ColumnHeaderBand1", rbColumnHeader, 10.6);
    QRLabel1 = new TQRLabel(ColumnHeaderBand1, "QRLabel1", "Kode Barang", 4.2, 4.2);
    QRLabel2 = new TQRLabel(ColumnHeaderBand1, "QRLabel2", "Nama Barang", 44.5, 4.2);
    QRLabel3 = new TQRLabel(ColumnHeaderBand1, "QRLabel3", "Harga", 93.1, 4.2);

    DetailBand1 = new TQRBand(QuickRep1, "DetailBand1", rbDetail, 10.6);
    // Each field sits at the same left offset as its heading (4.2, 44.5 and 93.1), so the columns
    // line up under the column header.
    QRDBText1 = new TQRDBText(DetailBand1, "QRDBText1", items, "Kodebrg", 4.2, 4.2);
    QRDBText2 = new TQRDBText(DetailBand1, "QRDBText2", items, "Namabrg", 44.5, 4.2);
    QRDBText3 = new TQRDBText(DetailBand1, "QRDBText3", items, "Harga", 93.1, 4.2);
}

void TFrmLapbarang::FormActivate() {
    // The table must be open before Preview walks it, and this window opens it whenever it is
    // activated.
    DataModule3->Tablebarang->Open();
}

void TFrmLapbarang::FormClose(ui::TCloseAction& Action) {
    Action = ui::caFree;
}

void TFrmLapbarang::Button1Click() {
    // Nothing filters or sorts the items here, so the preview lists them in the order the table
    // holds them.
    QuickRep1->Preview();
}

}  // namespace niagora
