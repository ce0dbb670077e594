#include "browse/ragamu/startup.h"

#include "browse/ragamu/datamodule2.h"
#include "browse/ragamu/menuutama.h"

namespace ragamu {

// Makes the main window, then the data module, and sets the two globals that the windows and tests
// use.
void createForms(ui::TApplication& application) {
    MenuUtama = application.CreateForm<TMenuUtama>();
    DataModule2 = application.CreateForm<TDataModule2>();
}

}  // namespace ragamu
