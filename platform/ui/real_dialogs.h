// The dialog service that shows real windows: QMessageBox for messages and
// errors, a local event loop for modal forms and report previews, a
// QProgressDialog for long work (progress_window.h).
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <memory>

#include "dialog_service.h"

namespace ui {

class RealDialogService : public DialogService {
  public:
    int messageBox(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                   const QString& caption) override;
    void errorBox(const QString& text) override;
    int showModal(TForm& form) override;
    void preview(PreviewDocument& document) override;
    std::unique_ptr<ProgressWindow> progress(const QString& caption, bool atOnce) override;
};

// The message box that messageBox shows: title, icon, buttons in the order
// Yes, No, OK, Cancel, Abort, Retry, Ignore; the first is the default, except
// that Yes is the default of a question with Yes; Escape answers Cancel, else
// No, else the only button.
std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, TMsgDlgType type,
                                            TMsgDlgButtons buttons, const QString& caption);
// Makes the window that was active before a box, preview or progress window
// the active window again once that has gone (nothing when it is gone or
// hidden, or already active).
void giveActivationBack(const QPointer<QWidget>& before);
// Shows the box modally and waits until it is closed. Then the window that
// was active before it is made the active window again, with its focused
// control (a window system without a window manager leaves no window
// active, and the keys would then reach controls that are never told they
// have the focus). Returns QDialog::exec's result.
int execBox(QDialog& box);
// The modal result of a button of such a box (mrCancel for none, mrNo when
// the box has No but no Cancel).
int messageBoxResult(const QMessageBox& box, const QAbstractButton* clicked);

}  // namespace ui
