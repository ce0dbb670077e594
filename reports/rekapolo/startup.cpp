// Rekapolo's windows, created in start-up order.
#include "startup.h"

#include "unit1.h"
#include "unit2.h"

namespace rekapolo {

void createForms(ui::TApplication& app) {
    Form2 = app.CreateForm<TForm2>();
    Form1 = app.CreateForm<TForm1>();
}

}  // namespace rekapolo
