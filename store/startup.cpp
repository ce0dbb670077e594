// The start-up order of Kedaiva.
#include "startup.h"

#include "daftarbrg.h"
#include "datamodule2.h"
#include "db/errors.h"
#include "login.h"
#include "qrlistform.h"
#include "qrlistform1.h"
#include "quickreport1.h"
#include "ui/dialog_service.h"
#include "unit1.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"
#include "unit7.h"
#include "unit8.h"

namespace kedaiva {

// The login window is created first, and every window before the data module is made without data.
bool createForms(ui::TApplication& app) {
    Frmlogin = app.CreateForm<TFrmlogin>();
    Form8 = app.CreateForm<TForm8>();
    Form7 = app.CreateForm<TForm7>();
    Daftarbrg = app.CreateForm<TDaftarbrg>();
    Form1 = app.CreateForm<TForm1>();
    Form6 = app.CreateForm<TForm6>();
    Form5 = app.CreateForm<TForm5>();
    Form4 = app.CreateForm<TForm4>();
    Form3 = app.CreateForm<TForm3>();
    Form2 = app.CreateForm<TForm2>();
    try {
        // Only db::Exception is caught here; any other error goes on out of main.
        DataModule2 = app.CreateForm<TDataModule2>();
    } catch (const db::Exception& e) {
        ui::dialogs().errorBox(e.Message());
        app.Terminate();
        return false;
    }
    // The data-aware controls can only be bound once the data module exists, so a failed start
    // leaves them unbound.
    Form7->bindData();
    Daftarbrg->bindData();
    Form6->bindData();
    Form5->bindData();
    Form4->bindData();
    Form2->bindData();
    // The reports come last because their constructors read the data module's tables and query.
    QuickReport1 = app.CreateForm<TQuickReport1>();
    QRListForm = app.CreateForm<TQRListForm>();
    QRListForm1 = app.CreateForm<TQRListForm1>();
    return true;
}

}  // namespace kedaiva
