// TFrmUtama: Niagora's main window, the MDI frame that holds every other
// window and carries the menu. Each menu command makes one more child window
// with the main window as its owner (the frame owns it through Qt parents and
// it frees itself when closed); the command keeps no reference to it. The
// application owns the main window; closing it ends the program.
#pragma once

#include "ui/form.h"
#include "ui/menu.h"

namespace niagora {

class TFrmUtama : public ui::TForm {
  public:
    explicit TFrmUtama(QWidget* owner);

    ui::TMainMenu* MainMenu1;
    ui::TMenuItem* mASTER1;
    ui::TMenuItem* Barang1;
    ui::TMenuItem* Pelanggan1;
    ui::TMenuItem* transaksi1;
    ui::TMenuItem* Penjualan1;
    ui::TMenuItem* inquiry1;
    ui::TMenuItem* Barang2;
    ui::TMenuItem* Pelanggan2;
    ui::TMenuItem* Penjualan2;
    ui::TMenuItem* laporan1;
    ui::TMenuItem* Barang3;
    ui::TMenuItem* Penjualan3;
    ui::TMenuItem* Penjualan4;
    ui::TMenuItem* Keluar1;

    // Master: a new item master window, a new customer master window.
    void Barang1Click();
    void Pelanggan1Click();
    // transaksi: a new sale entry window.
    void Penjualan1Click();
    // Inquiry: new item, customer and sale inquiry windows.
    void Barang2Click();
    void Pelanggan2Click();
    void Penjualan2Click();
    // Laporan: new item list, customer list and date-range sales report
    // windows.
    void Barang3Click();
    void Penjualan3Click();
    void Penjualan4Click();
    // Keluar: asks "Anda Yakin?" and closes the main window, which ends the
    // program, only on Yes.
    void Keluar1Click();

  private:
    void createMenu();
    ui::TMenuItem* addItem(QObject* owner, const QString& name, const QString& caption,
                           void (TFrmUtama::*handler)());
};

// The main window made at start-up.
extern TFrmUtama* FrmUtama;

}  // namespace niagora
