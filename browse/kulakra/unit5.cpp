#include "browse/kulakra/unit5.h"

#include "browse/kulakra/datamodule2.h"

namespace kulakra {

namespace {
// No code column: the supplier and the item are shown, and chosen, by name.
const browse::GridWindowDesign kDesign{
    .name = "Form5",
    .grid = {8, 8, 745, 281},
    .navigator = {16, 288, 500, 25},
    .closeButton = {536, 288, 75, 25},
    .columns = {"NoBeli", "Tanggal", "Namasuplier", "NamaBrg", "Jml", "Harga", "Biaya", "Diskon",
                "Bayar"},
};
}  // namespace

TForm5::TForm5(QWidget* owner)
    : browse::GridWindow(owner, kDesign, DataModule2->Datapembelian, DataModule2->Tablepembelian) {}

}  // namespace kulakra
