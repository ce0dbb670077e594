// Cetarin's window, created at start-up.
#include "startup.h"

#include "unit1.h"

namespace cetarin {

void createForms(ui::TApplication& app) {
    Form1 = app.CreateForm<TForm1>();
}

}  // namespace cetarin
