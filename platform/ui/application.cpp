// The application object.
#include "application.h"

#include <QApplication>
#include <algorithm>

#include "data_module.h"
#include "form.h"

namespace ui {

TApplication* Application = nullptr;

TApplication::TApplication() {
    Application = this;
    // Hiding or closing the last window must not end the program: only the
    // main form's closing does.
    quitOnLastWindowClosed_ = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() {
    Terminate();
    // Forms first (they follow the data modules' tables), newest first.
    for (bool forms : {true, false}) {
        for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) {
            QObject* component = it->data();
            if (!component || (dynamic_cast<TForm*>(component) != nullptr) != forms)
                continue;
            delete component;
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed_);
    if (Application == this)
        Application = nullptr;
}

// Out of line so that this header compiles where TForm is only declared.
TForm* TApplication::MainForm() const {
    return mainForm_;
}

void TApplication::SetMainForm(TForm* form) {
    mainForm_ = form;
}

QString TApplication::Title() const {
    return QApplication::applicationDisplayName();
}

void TApplication::SetTitle(const QString& title) {
    QApplication::setApplicationDisplayName(title);
}

void TApplication::adopt(QObject* component) {
    owned_.push_back(component);
    if (auto* form = dynamic_cast<TForm*>(component)) {
        if (!mainForm_)
            mainForm_ = form;
        form->finishCreation();
    } else if (auto* module = dynamic_cast<TDataModule*>(component)) {
        module->finishCreation();
    }
}

void TApplication::Run() {
    if (terminated_)
        return;
    if (mainForm_ && ShowMainForm)
        mainForm_->Show();
    QEventLoop loop;
    execLoop(loop);
}

void TApplication::Terminate() {
    terminated_ = true;
    for (QEventLoop* loop : loops_)
        loop->quit();
}

void TApplication::ProcessMessages() {
    QCoreApplication::processEvents();
}

void TApplication::execLoop(QEventLoop& loop) {
    if (terminated_)
        return;
    loops_.push_back(&loop);
    loop.exec();
    loops_.erase(std::remove(loops_.begin(), loops_.end(), &loop), loops_.end());
}

}  // namespace ui
