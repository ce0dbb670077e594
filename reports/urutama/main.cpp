// Urutama starts with its one window, the student list by name, as the main
// window; the program ends when that window closes.
#include <QApplication>

#include "reports/urutama/startup.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    ui::TApplication app;
    app.Initialize();
    urutama::createForms(app);
    app.Run();
    return 0;
}
