// MainWindow: what the main windows of Ragamu and Kulakra have in common. It
// is the program's MDI frame at its designed place, 696 by 480 pixels, with
// the menu bar MainMenu1 and its three entries "Master", "Transaksi" and
// "Keluar". Each program's main window derives from it, adds the entries
// under them and binds their handlers. The menu and its entries are owned by
// the window (Qt parents); the application owns the window.
#pragma once

#include <QString>
#include <QStringList>

#include "ui/form.h"
#include "ui/menu.h"

namespace browse {

class MainWindow : public ui::TForm {
  public:
    // name is the component name and the caption; left and top the designed
    // place of the window.
    MainWindow(QWidget* owner, const QString& name, int left, int top);

    ui::TMainMenu* MainMenu1;
    ui::TMenuItem* Master1;
    ui::TMenuItem* ransaksi1;
    ui::TMenuItem* Keluar1;

  protected:
    // The exit confirmation: asks each question in turn as an information
    // message with Yes and No, and closes the window (ending the program)
    // only when every answer is Yes. Any other answer ends it there and
    // changes nothing.
    void confirmExit(const QStringList& questions);
};

}  // namespace browse
