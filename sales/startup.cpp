// The start-up order of Niagora.
#include "startup.h"

#include "datamodule3.h"
#include "frmmstbrg.h"
#include "frmutama.h"

namespace niagora {

void createForms(ui::TApplication& app) {
    FrmUtama = app.CreateForm<TFrmUtama>();
    DataModule3 = app.CreateForm<TDataModule3>();
    FrmMstbrg = app.CreateForm<TFrmMstbrg>();
}

}  // namespace niagora
