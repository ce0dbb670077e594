// Pasokra's start-up.
#include "startup.h"

#include "datamodule3.h"
#include "menuutama.h"
#include "unit1.h"
#include "unit2.h"

namespace pasokra {

void createForms(ui::TApplication& application) {
    menuUtama = application.CreateForm<TmenuUtama>();
    // The module is made after the main window but before any menu command can run. Each child
    // window reads DataModule3 in its constructor, so it must exist by then.
    DataModule3 = application.CreateForm<TDataModule3>();
    Form1 = application.CreateForm<TForm1>();
    Form2 = application.CreateForm<TForm2>();
}

}  // namespace pasokra
