// Rekapolo starts with the book-loan report as its main window (and a sales
// report window it never shows); the program ends when the main window
// closes.
#include <QApplication>

#include "reports/rekapolo/startup.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    ui::TApplication app;
    app.Initialize();
    rekapolo::createForms(app);
    app.Run();
    return 0;
}
