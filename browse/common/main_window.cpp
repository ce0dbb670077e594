/*
 * Builds the shared MDI frame with its three top-level menu entries, and runs the exit questions
 * before closing it.
 */
#include "browse/common/main_window.h"

#include "ui/message_dlg.h"

namespace browse {

MainWindow::MainWindow(QWidget* owner, const QString& name, int left, int top)
    : ui::TForm(owner, name) {
    SetFormStyle(ui::fsMDIForm);
    SetBounds(left, top, 696, 480);

    MainMenu1 = new ui::TMainMenu(this, "MainMenu1");
    Master1 = new ui::TMenuItem(MainMenu1, "Master1");
    Master1->SetCaption("Master");
    ransaksi1 = new ui::TMenuItem(MainMenu1, "ransaksi1");
    ransaksi1->SetCaption("Transaksi");
    Keluar1 = new ui::TMenuItem(MainMenu1, "Keluar1");
    Keluar1->SetCaption("Keluar");
}

// Stops at the first answer other than Yes, so later questions are never asked: Yes then No asks
// both and leaves the window open.
void MainWindow::confirmExit(const QStringList& questions) {
    for (const QString& question : questions)
        if (ui::MessageDlg(question, ui::mtInformation, {ui::mbYes, ui::mbNo}) != ui::mrYes)
            return;
    Close();
}

}  // namespace browse
