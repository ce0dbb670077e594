/*
 * Creates the main window first, then the data module, both through the application.
 */
#include "browse/kulakra/startup.h"

#include "browse/kulakra/datamodule2.h"
#include "browse/kulakra/unit1.h"

namespace kulakra {

void createForms(ui::TApplication& application) {
    Form1 = application.CreateForm<TForm1>();
    DataModule2 = application.CreateForm<TDataModule2>();
}

}  // namespace kulakra
