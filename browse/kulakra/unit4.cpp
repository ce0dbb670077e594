/*
 * Builds Kulakra's supplier window: GridWindow gets this layout, three column names, and
 * DataModule2's Datasuplier source with its Tablesupplier table.
 */
#include "browse/kulakra/unit4.h"

#include "browse/kulakra/datamodule2.h"

namespace kulakra {

namespace {
const browse::GridWindowDesign kDesign{
    .name = "Form4",
    .grid = {16, 16, 465, 273},
    .navigator = {16, 288, 450, 25},
    .closeButton = {472, 288, 75, 25},
    .columns = {"KdSpl", "NamaSpl", "Alamat"},
};
}  // namespace

TForm4::TForm4(QWidget* owner)
    : browse::GridWindow(owner, kDesign, DataModule2->Datasuplier, DataModule2->Tablesupplier) {}

}  // namespace kulakra
