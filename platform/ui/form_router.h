// The application-wide event filter of the window layer. It tells forms when
// their window becomes the program's active window (message boxes and other
// windows that are not forms do not count), and looks keys up before the
// focused control sees them: shortcuts of the main menu and action lists,
// Alt with a caption's accelerator letter, and Enter for the default button.
// One is installed per QApplication, the first time a form is created.
#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;

namespace ui {

class TForm;

class FormRouter : public QObject {
  public:
    static void ensureInstalled();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit FormRouter(QObject* parent) : QObject(parent) {}
    void windowActivated(TForm* form);
    // Handles a key for the widget; returns true when the key was used.
    bool keyPressed(QWidget* receiver, QKeyEvent* event, bool overrideOnly);

    QPointer<TForm> activeForm_;
};

}  // namespace ui
