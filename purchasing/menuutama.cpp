// The main window: its menu, the menu commands and the moving button.
#include "menuutama.h"

#include "databarang.h"
#include "datapembelian.h"
#include "datasuplier.h"
#include "frmtransaksipembelian.h"
#include "masterbarang.h"
#include "mastersuplier.h"
#include "unit1.h"
#include "unit2.h"

namespace pasokra {

// Set by createForms. Timer1Timer reads the window's width through this pointer rather than
// through this.
TmenuUtama* menuUtama = nullptr;

namespace {

// The owner is also the place in the menu: an owner of type TMainMenu makes a top-level entry, and
// a TMenuItem owner makes a sub-entry under that item.
ui::TMenuItem* menuItem(QObject* owner, const QString& name, const QString& caption) {
    auto* item = new ui::TMenuItem(owner, name);
    item->SetCaption(caption);
    return item;
}

}  // namespace

TmenuUtama::TmenuUtama(QWidget* owner) : ui::TForm(owner, "menuUtama") {
    // fsMDIForm makes this window the MDI frame that makeMdiChild needs the child windows' owner
    // to be.
    SetFormStyle(ui::fsMDIForm);
    SetCaption("menuUtama");
    SetBounds(192, 223, 696, 480);
    createMenu();

    Button1 = new ui::TButton(this, "Button1");
    Button1->SetBounds(72, 112, 75, 25);
    Button1->SetCaption("Button1");
    Button1->SetTabOrder(0);
    Button1->OnClick = [this] { Button1Click(); };

    // Button2 has no action.
    Button2 = new ui::TButton(this, "Button2");
    Button2->SetBounds(112, 112, 75, 25);
    Button2->SetCaption("Button2");
    Button2->SetTabOrder(1);

    Timer1 = new ui::TTimer(this, "Timer1");
    // At 10 ms the button takes one step per tick. Starting from left 72 against a width of 696,
    // it makes 63 steps to reach 702, and the next tick sends it back to 10.
    Timer1->SetInterval(10);
    Timer1->OnTimer = [this] { Timer1Timer(); };

    OnActivate = [this] { FormActivate(); };
}

void TmenuUtama::createMenu() {
    MainMenu1 = new ui::TMainMenu(this, "MainMenu1");

    Master1 = menuItem(MainMenu1, "Master1", "Master");
    Barang1 = menuItem(Master1, "Barang1", "Barang");
    Barang1->OnClick = [this] { Barang1Click(); };
    Suplier1 = menuItem(Master1, "Suplier1", "Suplier");
    Suplier1->OnClick = [this] { Suplier1Click(); };

    ransaksi1 = menuItem(MainMenu1, "ransaksi1", "Transaksi");
    Pembalian1 = menuItem(ransaksi1, "Pembalian1", "Pembelian");
    Pembalian1->OnClick = [this] { Pembalian1Click(); };

    data1 = menuItem(MainMenu1, "data1", "Data");
    Barang2 = menuItem(data1, "Barang2", "Barang");
    Barang2->OnClick = [this] { Barang2Click(); };
    Suplier2 = menuItem(data1, "Suplier2", "Suplier");
    Suplier2->OnClick = [this] { Suplier2Click(); };
    Pembelian1 = menuItem(data1, "Pembelian1", "Pembelian");
    Pembelian1->OnClick = [this] { Pembelian1Click(); };

    // No layout exists for purchases by date, item or supplier: the entries
    // of "Pembelian" have no action.
    laporan1 = menuItem(MainMenu1, "laporan1", "Laporan");
    Daftarbarang1 = menuItem(laporan1, "Daftarbarang1", "Daftar Barang");
    Daftarbarang1->OnClick = [this] { Daftarbarang1Click(); };
    DaftarSuplier1 = menuItem(laporan1, "DaftarSuplier1", "Daftar Suplier");
    DaftarSuplier1->OnClick = [this] { DaftarSuplier1Click(); };
    Pembelian2 = menuItem(laporan1, "Pembelian2", "Pembelian");
    Pertanggal1 = menuItem(Pembelian2, "Pertanggal1", "Pertanggal");
    Perbarang1 = menuItem(Pembelian2, "Perbarang1", "Perbarang");
    Persuplier1 = menuItem(Pembelian2, "Persuplier1", "Persuplier");

    // "Keluar" has no action: the program ends through the close box.
    Keluar1 = menuItem(MainMenu1, "Keluar1", "Keluar");
}

void TmenuUtama::Barang1Click() {
    // The pointer is not kept. The window is owned by the main window, shows itself and frees
    // itself on close, so each use adds one more child.
    new TMasterBarang(this);
}

void TmenuUtama::Suplier1Click() {
    new TMasterSuplier(this);
}

void TmenuUtama::Pembalian1Click() {
    new TFrmTransaksipembelian(this);
}

void TmenuUtama::Barang2Click() {
    new TDatabarang(this);
}

void TmenuUtama::Suplier2Click() {
    new TDatasuplier(this);
}

void TmenuUtama::Pembelian1Click() {
    new TDatapembelian(this);
}

void TmenuUtama::Daftarbarang1Click() {
    // Form1 and Form2 are single windows made at start-up, so these entries show the same window
    // every time, unlike the commands above.
    Form1->Show();
}

void TmenuUtama::DaftarSuplier1Click() {
    Form2->Show();
}

void TmenuUtama::FormActivate() {
    // Activation shows the button again, since a timer tick may have left it hidden.
    Button1->SetVisible(true);
}

void TmenuUtama::Timer1Timer() {
    // Worked example: at left 72, a tick hides a visible button and moves it to 82. Once left
    // exceeds the width, for example 702 against 696, the button returns to 10 without a toggle,
    // so its visibility stays as it was.
    const int left = Button1->Left();
    if (left > menuUtama->Width()) {
        Button1->SetLeft(10);
        return;
    }
    Button1->SetVisible(!Button1->Visible());
    Button1->SetLeft(left + 10);
}

void TmenuUtama::Button1Click() {
    // Each click adds 100: 10 ms becomes 110 ms, and a second click makes it 210 ms. Nothing caps
    // the period.
    Timer1->SetInterval(Timer1->Interval() + 100);
}

}  // namespace pasokra
