// The dialog service that shows real windows.
#include "real_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QPushButton>

#include "application.h"
#include "form.h"
#include "progress_window.h"

namespace ui {

namespace {

struct ButtonInfo {
    TMsgDlgBtn button;
    QMessageBox::StandardButton standard;
    int result;
};

// The order of these rows sets the order of the buttons in a box. Each row ties a flag to Qt's
// button and to the modal result that button answers with.
const ButtonInfo kButtons[] = {
    {mbYes, QMessageBox::Yes, mrYes},
    {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},
    {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort},
    {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore},
};

QMessageBox::Icon iconOf(TMsgDlgType type) {
    switch (type) {
        case mtWarning:
            return QMessageBox::Warning;
        case mtError:
            return QMessageBox::Critical;
        case mtInformation:
            return QMessageBox::Information;
        case mtConfirmation:
            return QMessageBox::Question;
        case mtCustom:
            break;
    }
    return QMessageBox::NoIcon;
}

// Quits the loop when the watched window closes or is destroyed.
class CloseWatcher : public QObject {
  public:
    CloseWatcher(QWidget* window, QEventLoop* loop) : loop_(loop) {
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A hide caused by minimizing does not end the loop.
        if (event->type() == QEvent::Hide && !static_cast<QWidget*>(watched)->isMinimized())
            loop_->quit();
        return QObject::eventFilter(watched, event);
    }

  private:
    QEventLoop* loop_;
};

void runLoop(QEventLoop& loop) {
    // When the program's Application exists, the loop runs through its execLoop; otherwise
    // QEventLoop::exec runs it.
    if (Application) {
        Application->execLoop(loop);
    } else {
        loop.exec();
    }
}

}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, TMsgDlgType type,
                                            TMsgDlgButtons buttons, const QString& caption) {
    auto box = std::make_unique<QMessageBox>(iconOf(type), caption, text);
    // Plain text, so markup-like characters in a message show as typed.
    box->setTextFormat(Qt::PlainText);
    QPushButton* first = nullptr;
    for (const ButtonInfo& info : kButtons) {
        if (!buttons.contains(info.button))
            continue;
        QPushButton* button = box->addButton(info.standard);
        if (!first)
            first = button;
    }
    if (!first)
        first = box->addButton(QMessageBox::Ok);
    if (buttons.contains(mbYes)) {
        box->setDefaultButton(QMessageBox::Yes);
    } else {
        box->setDefaultButton(first);
    }
    // With neither Cancel nor No and more than one button, as with Abort, Retry and Ignore, no
    // escape button is set.
    if (auto* cancel = box->button(QMessageBox::Cancel)) {
        box->setEscapeButton(cancel);
    } else if (auto* no = box->button(QMessageBox::No)) {
        box->setEscapeButton(no);
    } else if (box->buttons().size() == 1) {
        box->setEscapeButton(first);
    }
    return box;
}

int messageBoxResult(const QMessageBox& box, const QAbstractButton* clicked) {
    // The clicked button is matched by identity against each standard button; a null click matches
    // none.
    for (const ButtonInfo& info : kButtons)
        if (clicked && box.button(info.standard) == clicked)
            return info.result;
    // Reached when nothing was clicked. A box whose escape answer is No then gives mrNo, matching
    // the choice made in makeMessageBox.
    if (!box.button(QMessageBox::Cancel) && box.button(QMessageBox::No))
        return mrNo;
    return mrCancel;
}

int RealDialogService::messageBox(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                  const QString& caption) {
    std::unique_ptr<QMessageBox> box = makeMessageBox(text, type, buttons, caption);
    box->exec();
    return messageBoxResult(*box, box->clickedButton());
}

void RealDialogService::errorBox(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

int RealDialogService::showModal(TForm& form) {
    // The form may be destroyed while its loop runs, so the result is read only through the guard,
    // and mrCancel is returned otherwise.
    QPointer<TForm> guard = &form;
    form.beginModal();
    QEventLoop loop;
    form.setModalLoop(&loop);
    // A form that is already done (modalDone) skips the loop.
    if (!form.modalDone())
        runLoop(loop);
    return guard ? guard->endModal() : mrCancel;
}

void RealDialogService::preview(PreviewDocument& document) {
    // The window belongs to this call and is destroyed when the preview returns.
    std::unique_ptr<QWidget> window = document.createPreviewWindow();
    QEventLoop loop;
    CloseWatcher watcher(window.get(), &loop);
    window->show();
    // Blocks until the window is hidden other than by minimizing.
    runLoop(loop);
}

std::unique_ptr<ProgressWindow> RealDialogService::progress(const QString& caption, bool atOnce) {
    return std::make_unique<RealProgressWindow>(caption, atOnce);
}

}  // namespace ui
