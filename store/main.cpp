// Kedaiva, the store program: login, users, items, purchases, sales and their
// inquiries and reports on the tables of the store database directory.
#include <QApplication>

#include "startup.h"
#include "ui/application.h"

int main(int argc, char** argv) {
    QApplication qtApplication(argc, argv);
    ui::TApplication application;
    application.Initialize();
    const bool started = kedaiva::createForms(application);
    application.Run();
    return started ? 0 : 1;
}
