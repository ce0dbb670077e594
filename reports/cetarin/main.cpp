// Cetarin starts with its one window, the student letter report, as the main
// window; the program ends when that window closes.
#include <QApplication>

#include "reports/cetarin/unit1.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    ui::TApplication app;
    app.Initialize();
    cetarin::Form1 = app.CreateForm<cetarin::TForm1>();
    app.Run();
    return 0;
}
