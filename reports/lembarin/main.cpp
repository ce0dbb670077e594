// Lembarin starts with its one window, the sale-number range report, as the
// main window; the program ends when that window closes.
#include <QApplication>

#include "reports/lembarin/startup.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    ui::TApplication app;
    app.Initialize();
    lembarin::createForms(app);
    app.Run();
    return 0;
}
