// TmenuUtama: Pasokra's main window "menuUtama", the MDI frame whose menu
// opens the item, supplier and purchase windows (a new child window on every
// use, owned by this window) and shows the two list report windows. It also
// holds the moving button: Timer1 moves Button1 10 pixels to the right on
// every tick, hiding and showing it in turn, and each click on it slows the
// timer down by 100 milliseconds. The application owns the window; closing it
// ends the program without a question.
#pragma once

#include "ui/button.h"
#include "ui/form.h"
#include "ui/menu.h"
#include "ui/timer.h"

namespace pasokra {

class TmenuUtama : public ui::TForm {
  public:
    explicit TmenuUtama(QWidget* owner);

    ui::TButton* Button1;
    ui::TButton* Button2;
    ui::TTimer* Timer1;

    ui::TMainMenu* MainMenu1;
    ui::TMenuItem* Master1;
    ui::TMenuItem* Barang1;
    ui::TMenuItem* Suplier1;
    ui::TMenuItem* ransaksi1;
    ui::TMenuItem* Pembalian1;
    ui::TMenuItem* data1;
    ui::TMenuItem* Barang2;
    ui::TMenuItem* Suplier2;
    ui::TMenuItem* Pembelian1;
    ui::TMenuItem* laporan1;
    ui::TMenuItem* Daftarbarang1;
    ui::TMenuItem* DaftarSuplier1;
    ui::TMenuItem* Pembelian2;
    ui::TMenuItem* Pertanggal1;
    ui::TMenuItem* Perbarang1;
    ui::TMenuItem* Persuplier1;
    ui::TMenuItem* Keluar1;

    // "Master" > "Barang": a new item master window TMasterBarang.
    void Barang1Click();
    // "Master" > "Suplier": a new supplier master window TMasterSuplier.
    void Suplier1Click();
    // "Transaksi" > "Pembelian": a new purchase entry window
    // TFrmTransaksipembelian.
    void Pembalian1Click();
    // "Data" > "Barang": a new item inquiry window TDatabarang.
    void Barang2Click();
    // "Data" > "Suplier": a new supplier inquiry window TDatasuplier.
    void Suplier2Click();
    // "Data" > "Pembelian": a new purchase inquiry window TDatapembelian.
    void Pembelian1Click();
    // "Laporan" > "Daftar Barang": shows the item list report window Form1.
    void Daftarbarang1Click();
    // "Laporan" > "Daftar Suplier": shows the supplier list report window
    // Form2.
    void DaftarSuplier1Click();

    // The main window became the active window: Button1 is shown.
    void FormActivate();
    // One step of the moving button: past the window's width it goes back to
    // 10; otherwise it is hidden or shown in turn and moves 10 to the right.
    void Timer1Timer();
    // A click on the moving button: the timer's period grows by 100 ms and
    // starts anew at once.
    void Button1Click();

  private:
    void createMenu();
};

// The main window made at start-up.
extern TmenuUtama* menuUtama;

}  // namespace pasokra
