// The dialog service that shows real windows: QMessageBox for messages and
// errors, a local event loop for modal forms and report previews, a
// QProgressDialog for long work (progress_window.h).
#pragma once

#include <QMessageBox>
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
// The modal result of a button of such a box (mrCancel for none, mrNo when
// the box has No but no Cancel).
int messageBoxResult(const QMessageBox& box, const QAbstractButton* clicked);

}  // namespace ui
