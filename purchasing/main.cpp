// Pasokra starts with its MDI main window; the program ends when that window
// closes.
#include <QApplication>

#include "purchasing/startup.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    ui::TApplication app;
    app.Initialize();
    pasokra::createForms(app);
    app.Run();
    return 0;
}
