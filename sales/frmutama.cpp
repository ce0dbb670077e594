// The main window: its menu and the commands that open the child windows.
#include "frmutama.h"

#include "frmdatabrg.h"
#include "frmdatajual.h"
#include "frmdatalgn.h"
#include "frmlapbarang.h"
#include "frmlaplgn.h"
#include "frmlaptr.h"
#include "frmmstbrg.h"
#include "frmmstpelanggan.h"
#include "frmtransjual.h"
#include "ui/message_dlg.h"

namespace niagora {

// Set by createForms at start-up; null until then.
TFrmUtama* FrmUtama = nullptr;

TFrmUtama::TFrmUtama(QWidget* owner) : ui::TForm(owner, "FrmUtama") {
    SetCaption("FrmUtama");
    // This is the MDI frame: windows made with the fsMDIChild style, such as the sale entry
    // window, show inside it.
    SetFormStyle(ui::fsMDIForm);
    SetBounds(200, 120, 696, 480);
    createMenu();
}

// Makes one menu item under owner, which is the main menu for a heading or a heading for a
// command, and wires its click to the given member of this window. A null handler leaves the item
// with no click action, as the top-level headings have.
ui::TMenuItem* TFrmUtama::addItem(QObject* owner, const QString& name, const QString& caption,
                                  void (TFrmUtama::*handler)()) {
    auto* item = new ui::TMenuItem(owner, name);
    item->SetCaption(caption);
    if (handler)
        item->OnClick = [this, handler] { (this->*handler)(); };
    return item;
}

void TFrmUtama::createMenu() {
    MainMenu1 = new ui::TMainMenu(this, "MainMenu1");

    mASTER1 = addItem(MainMenu1, "mASTER1", "Master", nullptr);
    Barang1 = addItem(mASTER1, "Barang1", "Barang", &TFrmUtama::Barang1Click);
    Pelanggan1 = addItem(mASTER1, "Pelanggan1", "Pelanggan", &TFrmUtama::Pelanggan1Click);

    transaksi1 = addItem(MainMenu1, "transaksi1", "transaksi", nullptr);
    Penjualan1 = addItem(transaksi1, "Penjualan1", "Penjualan", &TFrmUtama::Penjualan1Click);

    inquiry1 = addItem(MainMenu1, "inquiry1", "Inquiry", nullptr);
    Barang2 = addItem(inquiry1, "Barang2", "Barang", &TFrmUtama::Barang2Click);
    Pelanggan2 = addItem(inquiry1, "Pelanggan2", "Pelanggan", &TFrmUtama::Pelanggan2Click);
    Penjualan2 = addItem(inquiry1, "Penjualan2", "Penjualan", &TFrmUtama::Penjualan2Click);

    laporan1 = addItem(MainMenu1, "laporan1", "Laporan", nullptr);
    Barang3 = addItem(laporan1, "Barang3", "Barang", &TFrmUtama::Barang3Click);
    // Captioned Pelanggan yet named Penjualan3: it opens TFrmLapLgn, the customer list report
    // window.
    Penjualan3 = addItem(laporan1, "Penjualan3", "Pelanggan", &TFrmUtama::Penjualan3Click);
    Penjualan4 = addItem(laporan1, "Penjualan4", "Penjualan", &TFrmUtama::Penjualan4Click);

    Keluar1 = addItem(MainMenu1, "Keluar1", "Keluar", &TFrmUtama::Keluar1Click);
}

// Each command makes a new window even when one of its kind is open; the
// window shows itself inside the frame and becomes the active child.

void TFrmUtama::Barang1Click() {
    new TFrmMstbrg(this);
}

void TFrmUtama::Pelanggan1Click() {
    new TFrmMstPelanggan(this);
}

void TFrmUtama::Penjualan1Click() {
    new TFrmTransJual(this);
}

void TFrmUtama::Barang2Click() {
    new TFrmdataBrg(this);
}

void TFrmUtama::Pelanggan2Click() {
    new TFrmDataLgn(this);
}

void TFrmUtama::Penjualan2Click() {
    new TFrmDataJual(this);
}

void TFrmUtama::Barang3Click() {
    new TFrmLapbarang(this);
}

void TFrmUtama::Penjualan3Click() {
    new TFrmLapLgn(this);
}

void TFrmUtama::Penjualan4Click() {
    new TFrmLapTr(this);
}

void TFrmUtama::Keluar1Click() {
    // Any result other than Yes, including No, leaves the program running with nothing changed.
    if (ui::MessageDlg("Anda Yakin?", ui::mtWarning, {ui::mbYes, ui::mbNo}) == ui::mrYes)
        Close();
}

}  // namespace niagora
