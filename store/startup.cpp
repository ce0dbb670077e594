// The start-up order of Kedaiva.
#include "startup.h"

#include "datamodule2.h"
#include "db/errors.h"
#include "login.h"
#include "ui/dialog_service.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit5.h"

namespace kedaiva {

bool createForms(ui::TApplication& app) {
    Frmlogin = app.CreateForm<TFrmlogin>();
    Form1 = app.CreateForm<TForm1>();
    Form5 = app.CreateForm<TForm5>();
    Form3 = app.CreateForm<TForm3>();
    Form2 = app.CreateForm<TForm2>();
    try {
        DataModule2 = app.CreateForm<TDataModule2>();
    } catch (const db::Exception& e) {
        ui::dialogs().errorBox(e.Message());
        app.Terminate();
        return false;
    }
    Form5->bindData();
    Form2->bindData();
    return true;
}

}  // namespace kedaiva
