// The main menu window.
#include "unit1.h"

#include "daftarbrg.h"
#include "db/sysutils.h"
#include "qrlistform.h"
#include "qrlistform1.h"
#include "ui/glyphs.h"
#include "unit2.h"
#include "unit5.h"
#include "unit6.h"
#include "unit7.h"
#include "unit8.h"

namespace kedaiva {

// The main window, reached by other code through this pointer; the destructor clears it when that
// window goes.
TForm1* Form1 = nullptr;

namespace {

// Picture sizes for the menu entries: 128 for Barang1 and Barang2, 48 for every other entry that
// gets a picture.
constexpr int kLargePicture = 128;
constexpr int kSmallPicture = 48;

// An entry under owner with its caption, and a shortcut when one is given.
ui::TMenuItem* entry(QObject* owner, const QString& name, const QString& caption,
                     const QKeySequence& shortCut = {}) {
    // The entry is created as a child of owner, which places it under that menu or entry and makes
    // owner responsible for deleting it.
    auto* item = new ui::TMenuItem(owner, name);
    item->SetCaption(caption);
    item->SetShortCut(shortCut);
    return item;
}

void picture(ui::TMenuItem* item, QStyle::StandardPixmap picture, int size) {
    // The stock picture is handed over together with its size, for instance 128 for Barang1.
    item->SetBitmap(ui::stockIcon(picture), size);
}

}  // namespace

QString clockText(const QDateTime& moment) {
    return db::FormatDateTime(QStringLiteral("DDDD,DD-MM-YYYY   HH:mm:SS"), moment);
}

TForm1::TForm1(QWidget* owner) : ui::TForm(owner, "Form1") {
    SetCaption("Form1");
    SetBounds(192, 114, 696, 480);
    createMenu();

    StatusBar1 = new ui::TStatusBar(this, "StatusBar1");
    StatusBar1->SetAutoHint(true);
    // Panel 0 is 500 wide to take the hints of highlighted entries; panel 1, added next, takes the
    // rest for the clock.
    StatusBar1->Panels()->Add()->SetWidth(500);
    StatusBar1->Panels()->Add();

    Timer1 = new ui::TTimer(this, "Timer1");
    // 1000 ms, so the clock text changes once a second.
    Timer1->SetInterval(1000);
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

TForm1::~TForm1() {
    // Cleared only when it points to this window, so deleting any other TForm1 leaves the global
    // alone.
    if (Form1 == this)
        Form1 = nullptr;
}

// Entries are built parent first, so each submenu exists before its items are added to it.
void TForm1::createMenu() {
    MainMenu1 = new ui::TMainMenu(this, "MainMenu1");

    Master1 = entry(MainMenu1, "Master1", "Master");
    Barang1 = entry(Master1, "Barang1", "Barang", QKeySequence("Ctrl+B"));
    Barang1->SetHint("Pengelolaan data barang");
    picture(Barang1, QStyle::SP_DirIcon, kLargePicture);
    Pelanggan1 = entry(Master1, "Pelanggan1", "Pelanggan", QKeySequence("Ctrl+P"));
    Pelanggan1->SetHint("Pengelolaan data pelanggan");
    picture(Pelanggan1, QStyle::SP_DirHomeIcon, kSmallPicture);
    Supplier1 = entry(Master1, "Supplier1", "Supplier", QKeySequence("Ctrl+S"));
    Supplier1->SetHint("Pengeloaan data supplier");
    picture(Supplier1, QStyle::SP_DriveNetIcon, kSmallPicture);
    Pemakai1 = entry(Master1, "Pemakai1", "Pemakai");
    Pemakai1->SetHint("Pengelolaan data pemakai");

    ransaksi1 = entry(MainMenu1, "ransaksi1", "Transaksi");
    Penjualan1 = entry(ransaksi1, "Penjualan1", "Penjualan", QKeySequence("Ctrl+J"));
    picture(Penjualan1, QStyle::SP_ArrowUp, kSmallPicture);
    Pembelian1 = entry(ransaksi1, "Pembelian1", "Pembelian", QKeySequence("Ctrl+E"));
    picture(Pembelian1, QStyle::SP_ArrowDown, kSmallPicture);

    Inquiry1 = entry(MainMenu1, "Inquiry1", "Inquiry");
    Master2 = entry(Inquiry1, "Master2", "Master");
    Barang2 = entry(Master2, "Barang2", "Barang", QKeySequence("Ctrl+X"));
    picture(Barang2, QStyle::SP_FileDialogContentsView, kLargePicture);
    Pelanggan2 = entry(Master2, "Pelanggan2", "Pelanggan", QKeySequence("Ctrl+Y"));
    picture(Pelanggan2, QStyle::SP_DirHomeIcon, kSmallPicture);
    Supplier2 = entry(Master2, "Supplier2", "Supplier", QKeySequence("Ctrl+Z"));
    picture(Supplier2, QStyle::SP_DriveNetIcon, kSmallPicture);
    arnsaksi1 = entry(Inquiry1, "arnsaksi1", "Transaksi");
    Penjualan2 = entry(arnsaksi1, "Penjualan2", "Penjualan", QKeySequence("Ctrl+V"));
    Pembalian1 = entry(arnsaksi1, "Pembalian1", "Pembelian", QKeySequence("Ctrl+W"));

    Laporan1 = entry(MainMenu1, "Laporan1", "Laporan");
    Master3 = entry(Laporan1, "Master3", "Master");
    Barang3 = entry(Master3, "Barang3", "Barang", QKeySequence("Ctrl+S"));
    picture(Barang3, QStyle::SP_FileIcon, kSmallPicture);
    Pelanggan3 = entry(Master3, "Pelanggan3", "Pelanggan", QKeySequence("Ctrl+Alt+T"));
    picture(Pelanggan3, QStyle::SP_FileIcon, kSmallPicture);
    Supplier3 = entry(Master3, "Supplier3", "Supplier", QKeySequence("Ctrl+U"));
    picture(Supplier3, QStyle::SP_FileIcon, kSmallPicture);
    ransaksi2 = entry(Laporan1, "ransaksi2", "Transaksi");
    Penjualan3 = entry(ransaksi2, "Penjualan3", "Penjualan", QKeySequence("Ctrl+H"));
    Pembalian2 = entry(ransaksi2, "Pembalian2", "Pembelian", QKeySequence("Ctrl+I"));

    // Only these eight entries get a click handler here.
    Barang1->OnClick = [this] { Barang1Click(); };
    Pemakai1->OnClick = [this] { Pemakai1Click(); };
    Penjualan1->OnClick = [this] { Penjualan1Click(); };
    Pembelian1->OnClick = [this] { Pembelian1Click(); };
    Barang2->OnClick = [this] { Barang2Click(); };
    Penjualan2->OnClick = [this] { Penjualan2Click(); };
    Barang3->OnClick = [this] { Barang3Click(); };
    Penjualan3->OnClick = [this] { Penjualan3Click(); };
}

void TForm1::Barang1Click() {
    // ShowModal returns only when the item master list is closed, so the menu waits meanwhile.
    Form2->ShowModal();
}

void TForm1::Pemakai1Click() {
    // Show returns at once, leaving this menu usable while the user window is open.
    Form8->Show();
}

void TForm1::Penjualan1Click() {
    Form5->Show();
}

void TForm1::Pembelian1Click() {
    Form6->Show();
}

void TForm1::Barang2Click() {
    // Lives until the program ends; closing it only hides it.
    auto* inquiry = new TDaftarbrg(this);
    inquiry->Show();
}

void TForm1::Penjualan2Click() {
    Form7->Show();
}

void TForm1::Barang3Click() {
    QRListForm->Show();
}

void TForm1::Penjualan3Click() {
    QRListForm1->Show();
}

void TForm1::Timer1Timer() {
    // Items(1) is the second panel added in the constructor; panel 0 is left to the hints.
    StatusBar1->Panels()->Items(1)->SetText(clockText(db::Now()));
}

}  // namespace kedaiva
