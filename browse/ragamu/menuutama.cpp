#include "browse/ragamu/menuutama.h"

#include "browse/ragamu/unit3.h"
#include "browse/ragamu/unit4.h"
#include "browse/ragamu/unit5.h"

namespace ragamu {

TMenuUtama* MenuUtama = nullptr;

TMenuUtama::TMenuUtama(QWidget* owner) : browse::MainWindow(owner, "MenuUtama", 207, 174) {
    Barang1 = new ui::TMenuItem(Master1, "Barang1");
    Barang1->SetCaption("Barang");
    Barang1->OnClick = [this] { Barang1Click(); };
    Pelanggan1 = new ui::TMenuItem(Master1, "Pelanggan1");
    Pelanggan1->SetCaption("Pelanggan");
    Pelanggan1->OnClick = [this] { Pelanggan1Click(); };
    Penjualan1 = new ui::TMenuItem(ransaksi1, "Penjualan1");
    Penjualan1->SetCaption("Penjualan");
    Penjualan1->OnClick = [this] { Penjualan1Click(); };
    Keluar1->OnClick = [this] { Keluar1Click(); };
}

// Each command makes a new window, also when one of its kind is open; the
// window belongs to this frame and frees itself when closed.
void TMenuUtama::Barang1Click() {
    new TForm3(this);
}

void TMenuUtama::Pelanggan1Click() {
    new TForm4(this);
}

void TMenuUtama::Penjualan1Click() {
    new TForm5(this);
}

void TMenuUtama::Keluar1Click() {
    confirmExit({"Tutup Aplikasi"});
}

}  // namespace ragamu
