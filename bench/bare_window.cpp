// The baseline of kedaiva_bench: a bare Qt window of the login window's size
// and caption, shown by a program of its own.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Frmlogin"));
    window.resize(320, 170);
    window.show();
    return application.exec();
}
