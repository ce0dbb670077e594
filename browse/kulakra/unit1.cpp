#include "browse/kulakra/unit1.h"

#include "browse/kulakra/unit3.h"
#include "browse/kulakra/unit4.h"
#include "browse/kulakra/unit5.h"
#include "ui/shortcut.h"

namespace kulakra {

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* owner) : browse::MainWindow(owner, "Form1", 220, 186) {
    Barang1 = new ui::TMenuItem(Master1, "Barang1");
    Barang1->SetCaption("Barang");
    Barang1->OnClick = [this] { Barang1Click(); };
    Supplier1 = new ui::TMenuItem(Master1, "Supplier1");
    Supplier1->SetCaption("Supplier");
    Supplier1->OnClick = [this] { Supplier1Click(); };
    Pembelian1 = new ui::TMenuItem(ransaksi1, "Pembelian1");
    Pembelian1->SetCaption("Pembelian");
    Pembelian1->OnClick = [this] { Pembelian1Click(); };
    Exit1 = new ui::TMenuItem(Keluar1, "Exit1");
    Exit1->SetCaption("Exit");
    Exit1->SetShortCut(ui::TextToShortCut("Alt+X"));
    Exit1->OnClick = [this] { Exit1Click(); };
}

// Each command makes a new window, also when one of its kind is open; the
// window belongs to this frame and frees itself when closed.
void TForm1::Barang1Click() {
    new TForm3(this);
}

void TForm1::Supplier1Click() {
    new TForm4(this);
}

void TForm1::Pembelian1Click() {
    new TForm5(this);
}

void TForm1::Exit1Click() {
    confirmExit({"Tutup Aplikasi", "Anda Yakin?"});
}

}  // namespace kulakra
