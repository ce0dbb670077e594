// TMenuUtama: Ragamu's main window, the MDI frame "MenuUtama" whose menu opens
// the item, customer and sales windows and asks before ending the program.
// The application owns it; the child windows it opens belong to it.
#pragma once

#include "browse/common/main_window.h"

namespace ragamu {

class TMenuUtama : public browse::MainWindow {
  public:
    explicit TMenuUtama(QWidget* owner);

    ui::TMenuItem* Barang1;
    ui::TMenuItem* Pelanggan1;
    ui::TMenuItem* Penjualan1;

    // "Master" > "Barang": a new item window TForm3.
    void Barang1Click();
    // "Master" > "Pelanggan": a new customer window TForm4.
    void Pelanggan1Click();
    // "Transaksi" > "Penjualan": a new sales window TForm5.
    void Penjualan1Click();
    // "Keluar" on the menu bar: asks "Tutup Aplikasi" and ends the program on
    // Yes.
    void Keluar1Click();
};

// The main window made at start-up.
extern TMenuUtama* MenuUtama;

}  // namespace ragamu
