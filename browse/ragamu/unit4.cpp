/*
 * Builds the customers window over DataModule2's Tablelgn through the shared GridWindow, which
 * takes the places and the code, name and address columns from kDesign.
 */
#include "browse/ragamu/unit4.h"

#include "browse/ragamu/datamodule2.h"

namespace ragamu {

namespace {
const browse::GridWindowDesign kDesign{
    .name = "Form4",
    .grid = {8, 16, 513, 233},
    .navigator = {16, 248, 470, 25},
    .closeButton = {488, 248, 75, 25},
    .columns = {"KdLgn", "NamaLgn", "Alamat"},
};
}  // namespace

TForm4::TForm4(QWidget* owner)
    : browse::GridWindow(owner, kDesign, DataModule2->Datalgn, DataModule2->Tablelgn) {}

}  // namespace ragamu
