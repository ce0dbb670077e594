#include "browse/ragamu/unit5.h"

#include "browse/ragamu/datamodule2.h"

namespace ragamu {

namespace {
// No code column: the customer and the item are shown, and chosen, by name.
const browse::GridWindowDesign kDesign{
    .name = "Form5",
    .grid = {8, 16, 753, 233},
    .navigator = {88, 248, 410, 25},
    .closeButton = {648, 248, 75, 25},
    .columns = {"NoJual", "Tanggal", "Namapelanggan", "Namabrg", "Harga", "Jumlah", "Biaya",
                "Diskon", "Bayar"},
};
}  // namespace

TForm5::TForm5(QWidget* owner)
    : browse::GridWindow(owner, kDesign, DataModule2->Datajual, DataModule2->Tablejual) {}

}  // namespace ragamu
