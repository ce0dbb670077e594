// TForm1: Kulakra's main window, the MDI frame "Form1" whose menu opens the
// item, supplier and purchase windows and asks twice before ending the
// program. The application owns it; the child windows it opens belong to it.
#pragma once

#include "browse/common/main_window.h"

namespace kulakra {

class TForm1 : public browse::MainWindow {
  public:
    explicit TForm1(QWidget* owner);

    ui::TMenuItem* Barang1;
    ui::TMenuItem* Supplier1;
    ui::TMenuItem* Pembelian1;
    ui::TMenuItem* Exit1;

    // "Master" > "Barang": a new item window TForm3.
    void Barang1Click();
    // "Master" > "Supplier": a new supplier window TForm4.
    void Supplier1Click();
    // "Transaksi" > "Pembelian": a new purchase window TForm5.
    void Pembelian1Click();
    // "Keluar" > "Exit" (Alt+X): asks "Tutup Aplikasi", then "Anda Yakin?",
    // and ends the program when both are answered Yes.
    void Exit1Click();
};

// The main window made at start-up.
extern TForm1* Form1;

}  // namespace kulakra
