// TApplication: the program's application object. It creates the forms and
// data modules of the start-up in order and owns them (the first form created
// is the main form), runs the event loop until the main form closes or
// Terminate is called, and frees what it owns when it is destroyed (forms
// first, then data modules). One exists at a time; `Application` points to it.
// It needs a QApplication made before it and outliving it.
#pragma once

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

namespace ui {

class TForm;

class TApplication {
  public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize() {}
    // Creates a form or data module owned by the application and finishes its
    // creation (OnCreate). The first form created becomes the main form.
    template <class T>
    T* CreateForm() {
        T* component = new T(nullptr);
        adopt(component);
        return component;
    }

    TForm* MainForm() const;
    // Makes another form the main form (the one whose closing ends Run).
    void SetMainForm(TForm* form);
    QString Title() const;
    void SetTitle(const QString& title);
    // When on (the default), Run shows the main form.
    bool ShowMainForm = true;

    // Shows the main form and handles events until the main form closes or
    // Terminate is called. Returns at once after Terminate.
    void Run();
    // Ends Run and every modal showing.
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Handles the events waiting now.
    void ProcessMessages();

    // Runs a local event loop (a modal showing) that Terminate also ends.
    void execLoop(QEventLoop& loop);

  private:
    void adopt(QObject* component);

    std::vector<QPointer<QObject>> owned_;
    QPointer<TForm> mainForm_;
    std::vector<QEventLoop*> loops_;
    bool terminated_ = false;
    bool quitOnLastWindowClosed_ = true;
};

// The application object in use, or nullptr.
extern TApplication* Application;

}  // namespace ui
