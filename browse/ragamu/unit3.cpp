/*
 * Builds the items window over DataModule2's Tablebrg through the shared GridWindow, which takes
 * the grid, navigator and close-button places and the three shown columns from kDesign.
 */
#include "browse/ragamu/unit3.h"

#include "browse/ragamu/datamodule2.h"

namespace ragamu {

namespace {
const browse::GridWindowDesign kDesign{
    .name = "Form3",
    .grid = {8, 16, 513, 233},
    .navigator = {8, 248, 400, 25},
    .closeButton = {416, 248, 75, 25},
    .columns = {"KdBrg", "Namabrg", "Harga"},
};
}  // namespace

TForm3::TForm3(QWidget* owner)
    : browse::GridWindow(owner, kDesign, DataModule2->Databrg, DataModule2->Tablebrg) {}

}  // namespace ragamu
