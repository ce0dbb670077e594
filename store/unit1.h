// TForm1: Kedaiva's main menu window, the main window after a good login. It
// holds the main menu, a status bar that shows the hint of the highlighted
// entry (panel 0) and a clock (panel 1) driven by a one-second timer that runs
// from the window's creation. Its menu, status bar and timer are owned through
// Qt parents; the form by the application. Closing it ends the program.
#pragma once

#include "ui/form.h"
#include "ui/menu.h"
#include "ui/status_bar.h"
#include "ui/timer.h"

namespace kedaiva {

class TForm1 : public ui::TForm {
  public:
    explicit TForm1(QWidget* owner);
    ~TForm1() override;

    ui::TMainMenu* MainMenu1;
    ui::TMenuItem* Master1;
    ui::TMenuItem* Barang1;
    ui::TMenuItem* Pelanggan1;
    ui::TMenuItem* Supplier1;
    ui::TMenuItem* Pemakai1;
    ui::TMenuItem* ransaksi1;
    ui::TMenuItem* Penjualan1;
    ui::TMenuItem* Pembelian1;
    ui::TMenuItem* Inquiry1;
    ui::TMenuItem* Master2;
    ui::TMenuItem* Barang2;
    ui::TMenuItem* Pelanggan2;
    ui::TMenuItem* Supplier2;
    ui::TMenuItem* arnsaksi1;
    ui::TMenuItem* Penjualan2;
    ui::TMenuItem* Pembalian1;
    ui::TMenuItem* Laporan1;
    ui::TMenuItem* Master3;
    ui::TMenuItem* Barang3;
    ui::TMenuItem* Pelanggan3;
    ui::TMenuItem* Supplier3;
    ui::TMenuItem* ransaksi2;
    ui::TMenuItem* Penjualan3;
    ui::TMenuItem* Pembalian2;
    ui::TStatusBar* StatusBar1;
    ui::TTimer* Timer1;

    // "Master" > "Barang": the item master list, modally.
    void Barang1Click();
    // "Master" > "Pemakai": the user window, not modally.
    void Pemakai1Click();
    // "Transaksi" > "Penjualan": the sale entry window, not modally.
    void Penjualan1Click();
    // "Transaksi" > "Pembelian": the purchase entry window, not modally.
    void Pembelian1Click();
    // "Inquiry" > "Master" > "Barang": a new item inquiry window, owned by
    // this window, shown not modally.
    void Barang2Click();
    // "Inquiry" > "Transaksi" > "Penjualan": the sale inquiry, not modally.
    void Penjualan2Click();
    // "Laporan" > "Master" > "Barang": the item list window.
    void Barang3Click();
    // "Laporan" > "Transaksi" > "Penjualan": the sales report window.
    void Penjualan3Click();
    // Writes the current date and time into status panel 1.
    void Timer1Timer();

  private:
    void createMenu();
};

extern TForm1* Form1;

// The text of the status-bar clock for that moment, for instance
// "Monday,05-03-2001   14:07:09" under English format settings.
QString clockText(const QDateTime& moment);

}  // namespace kedaiva
