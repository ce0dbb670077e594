// Ragamu: sale rows with their cost, quantity discount and amount due, in an
// MDI main window. The program ends when the main window closes.
#include <QApplication>

#include "browse/ragamu/startup.h"
#include "ui/application.h"
#include "ui/form.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    ui::TApplication app;
    app.Initialize();
    ragamu::createForms(app);
    app.Run();
    return 0;
}
