// The item list window and its layout.
#include "qrlistform.h"

#include "datamodule2.h"
#include "ui/glyphs.h"

namespace kedaiva {

using namespace report;

TQRListForm* QRListForm = nullptr;

namespace {

// Builds a flat button whose caption is its name, with a stock icon, placed at the given left and
// width, with top 24 and height 25.
ui::TSpeedButton* speedButton(QWidget* owner, const QString& name, QStyle::StandardPixmap picture,
                              int left, int width) {
    auto* b = new ui::TSpeedButton(owner, name);
    b->SetCaption(name);
    b->SetGlyph(ui::stockIcon(picture));
    b->SetFlat(true);
    b->SetBounds(left, 24, width, 25);
    return b;
}

}  // namespace

TQRListForm::TQRListForm(QWidget* owner) : ui::TForm(owner, "QRListForm") {
    SetCaption("QRListForm");
    SetBorderStyle(ui::bsDialog);
    SetPosition(ui::poScreenCenter);
    SetClientWidth(325);
    SetClientHeight(60);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);

    Print = speedButton(this, "Print", QStyle::SP_FileIcon, 24, 81);
    Preview = speedButton(this, "Preview", QStyle::SP_FileDialogContentsView, 136, 65);
    Close = speedButton(this, "Close", QStyle::SP_DialogCloseButton, 240, 73);

    // The report lies below the client area; the window scrolls to it.
    db::TTable* items = DataModule2->Tablebrg;
    // The report hangs at y 72, under the 60-pixel client area, so its design surface is kept out
    // of the visible buttons.
    QuickRep1 = new TQuickRep(ui::controlParentFor(this), "QuickRep1");
    QuickRep1->move(-8, 72);
    QuickRep1->PrinterSettings.OutputBin = TQRBin::First;
    // The list runs over the whole item table.
    QuickRep1->SetDataSet(items);

    TitleBand1 = new TQRBand(QuickRep1, "TitleBand1", rbTitle, 15.1);
    QRLabel1 = new TQRLabel(TitleBand1, "QRLabel1", "Laporan Data Barang", 42.3, 2.1);
    QRLabel1->SetFont(TQRFont{"Arial", 28});

    ColumnHeaderBand1 = new TQRBand(QuickRep1, "ColumnHeaderBand1", rbColumnHeader);
    QRLabel2 = new TQRLabel(ColumnHeaderBand1, "QRLabel2", "Kode Barang", 4.2, 4.2);
    QRLabel3 = new TQRLabel(ColumnHeaderBand1, "QRLabel3", "Nama Barang", 33.9, 4.2);
    QRLabel4 = new TQRLabel(ColumnHeaderBand1, "QRLabel4", "Stok", 110.1, 4.2);
    QRLabel5 = new TQRLabel(ColumnHeaderBand1, "QRLabel5", "Harga Jual", 124.9, 4.2);
    QRLabel6 = new TQRLabel(ColumnHeaderBand1, "QRLabel6", "Harga Modal", 154.5, 4.2);

    DetailBand1 = new TQRBand(QuickRep1, "DetailBand1", rbDetail);
    // The detail band prints once for each row of the item table, and each text reads that row's
    // field.
    QRDBText1 = new TQRDBText(DetailBand1, "QRDBText1", items, "KodeBrg", 4.2, 4.2);
    QRDBText2 = new TQRDBText(DetailBand1, "QRDBText2", items, "NamaBrg", 33.9, 4.2);
    QRDBText3 = new TQRDBText(DetailBand1, "QRDBText3", items, "Stok", 103.7, 4.2);
    QRDBText4 = new TQRDBText(DetailBand1, "QRDBText4", items, "Harga", 124.9, 4.2);
    QRDBText5 = new TQRDBText(DetailBand1, "QRDBText5", items, "HargaRata", 154.5, 4.2);

    // "Print" has no action. "Close" closes the window, which the main menu
    // shows.
    Preview->OnClick = [this] { PreviewClick(); };
    // Close must be qualified here: the member Close is the button pointer and hides the form's
    // method, so Close() alone would not compile.
    Close->OnClick = [this] { TForm::Close(); };
}

TQRListForm::~TQRListForm() {
    // The global is cleared only when it still points at this form, so destroying any other
    // instance leaves it alone and the global never dangles.
    if (QRListForm == this)
        QRListForm = nullptr;
}

void TQRListForm::PreviewClick() {
    // The table is opened before previewing so the report has rows to walk.
    DataModule2->Tablebrg->Open();
    QuickRep1->Preview();
}

}  // namespace kedaiva
