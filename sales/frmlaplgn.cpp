// The customer list report window and its layout.
#include "frmlaplgn.h"

#include "datamodule3.h"

namespace niagora {

using namespace report;

TFrmLapLgn::TFrmLapLgn(QWidget* owner) : ui::TForm(owner, "FrmLapLgn") {
    SetCaption("FrmLapLgn");
    SetPosition(ui::poDefault);
    SetBounds(0, 0, 640, 420);
    SetFormStyle(ui::fsMDIChild);

    Button1 = new ui::TButton(this, "Button1");
    Button1->SetCaption("Preview");
    // The button is 75 by 25 at the top left, and the report starts below it at y 40.
    Button1->SetBounds(16, 8, 75, 25);

    // createReport reads DataModule3->Tablepelanggan, so the data module must already exist when
    // this window is built.
    createReport();

    OnActivate = [this] { FormActivate(); };
    OnClose = [this](ui::TCloseAction& action) { FormClose(action); };
}

void TFrmLapLgn::createReport() {
    db::TTable* customers = DataModule3->Tablepelanggan;
    // The report is placed in the parent that ui::controlParentFor gives for this form.
    QuickRep1 = new TQuickRep(ui::controlParentFor(this), "QuickRep1");
    QuickRep1->move(16, 40);
    // Each customer record prints the detail band once, from the first record to the last.
    QuickRep1->SetDataSet(customers);

    // The headings stand 6.3, 52.9 and 95.2 mm from the left, 4.2 mm down a 10.6 mm band.
    ColumnHeaderBand1 = new TQRBand(QuickRep1, "ColumnHeaderBand1", rbColumnHeader, 10.6);
    QRLabel1 = new TQRLabel(ColumnHeaderBand1, "QRLabel1", "Kode Pelanggan", 6.3, 4.2);
    QRLabel2 = new TQRLabel(ColumnHeaderBand1, "QRLabel2", "Nama", 52.9, 4.2);
    QRLabel3 = new TQRLabel(ColumnHeaderBand1, "QRLabel3", "Alamat", 95.2, 4.2);

    // The address stands 2.1 mm left of its heading, as the layout has it.
    DetailBand1 = new TQRBand(QuickRep1, "DetailBand1", rbDetail, 10.6);
    // The code and the name sit exactly under their headings.
    QRDBText1 = new TQRDBText(DetailBand1, "QRDBText1", customers, "Kodelgn", 6.3, 4.2);
    QRDBText2 = new TQRDBText(DetailBand1, "QRDBText2", customers, "Nama", 52.9, 4.2);
    QRDBText3 = new TQRDBText(DetailBand1, "QRDBText3", customers, "Alamat", 93.1, 4.2);
}

void TFrmLapLgn::FormActivate() {
    // The sale headers' lookups also use this table, so it may already be open when this runs, in
    // which case it stays as it is.
    DataModule3->Tablepelanggan->Open();
}

void TFrmLapLgn::FormClose(ui::TCloseAction& Action) {
    // The window is deleted after the close, and its report goes with it.
    Action = ui::caFree;
}

}  // namespace niagora
