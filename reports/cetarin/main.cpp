// Cetarin starts with its one window, the student letter report, as the main
// window; the program ends when that window closes.
#include <QApplication>

#include "reports/cetarin/startup.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    ui::TApplication app;
    app.Initialize();
    cetarin::createForms(app);
    app.Run();
    return 0;
}
