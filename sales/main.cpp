// Niagora, the MDI sales program: items, customers and sales of the common
// database directory, with an item list and a date-range sales report. It
// ends when the main window closes.
#include <QApplication>

#include "sales/startup.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    ui::TApplication application;
    application.Initialize();
    niagora::createForms(application);
    application.Run();
    return 0;
}
