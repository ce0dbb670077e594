/*
 * Builds Kulakra's item window: GridWindow gets this layout, three column names, and DataModule2's
 * Databarang source with its Tablebarang table.
 */
#include "browse/kulakra/unit3.h"

#include "browse/kulakra/datamodule2.h"

namespace kulakra {

namespace {
const browse::GridWindowDesign kDesign{
    .name = "Form3",
    .grid = {16, 8, 489, 281},
    .navigator = {8, 304, 480, 25},
    .closeButton = {504, 304, 75, 25},
    .columns = {"KdBrg", "NamaBrg", "Harga"},
};
}  // namespace

TForm3::TForm3(QWidget* owner)
    : browse::GridWindow(owner, kDesign, DataModule2->Databarang, DataModule2->Tablebarang) {}

}  // namespace kulakra
