// The one service that carries every message box, every error box, every
// modal showing of a form and every report preview. By default it shows real
// windows; tests install a scripted service (scripted_dialogs.h) that answers
// in order, runs test code inside modal forms and records what was shown.
#pragma once

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <memory>

namespace ui {

class TForm;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore };

// A set of message box buttons.
class TMsgDlgButtons {
  public:
    TMsgDlgButtons() = default;
    TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
        for (TMsgDlgBtn b : buttons)
            bits_ |= 1u << b;
    }
    bool contains(TMsgDlgBtn b) const { return (bits_ >> b) & 1u; }
    bool operator==(const TMsgDlgButtons&) const = default;

  private:
    unsigned bits_ = 0;
};

// Modal results: what a message box or a modal form returns.
enum : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

// Built report pages on their way to the preview window. The report engine
// implements it; the dialog service shows it or, in tests, records it.
class PreviewDocument {
  public:
    virtual ~PreviewDocument() = default;
    virtual int pageCount() const = 0;
    // The pages as text, one positioned item a line (what tests compare).
    virtual QString pagesAsText() const = 0;
    // A new preview window titled "Print Preview" showing the pages.
    virtual std::unique_ptr<QWidget> createPreviewWindow() = 0;
};

// The progress window of a long piece of work (building report pages,
// printing, saving a PDF), as DialogService::progress opens it. The window
// closes when this object is destroyed.
class ProgressWindow {
  public:
    virtual ~ProgressWindow() = default;
    // Starts a stage of the work: the text above the gauge, in which %1
    // stands for the steps done and %2 for total, and the number of steps
    // (0 when not known beforehand).
    virtual void setStage(const QString& text, int total) = 0;
    // Reports that done steps of the stage are done; lets the program's
    // windows repaint now and then. Returns false once the user has pressed
    // Cancel (or closed the window): the work is to stop. Cheap enough to be
    // called for every step.
    virtual bool step(int done) = 0;
};

class DialogService {
  public:
    virtual ~DialogService() = default;
    // A message box; returns the modal result of the button chosen (closing
    // the box without a button gives mrCancel, or mrNo for a Yes/No question).
    virtual int messageBox(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                           const QString& caption) = 0;
    // The application's standard error box: error icon, OK, the message.
    virtual void errorBox(const QString& text) = 0;
    // Shows the form modally and returns its modal result when it closes.
    virtual int showModal(TForm& form) = 0;
    // Shows the preview window and returns when the user has closed it; the
    // program's other windows keep working meanwhile.
    virtual void preview(PreviewDocument& document) = 0;
    // Opens the progress window of a long piece of work, titled caption,
    // with a gauge and Cancel; it blocks the input to the program's other
    // windows while it is shown. It shows at once when atOnce is set, else
    // only once the work has lasted about half a second.
    virtual std::unique_ptr<ProgressWindow> progress(const QString& caption, bool atOnce) = 0;
};

// The service in use (the real one unless a test installed another).
DialogService& dialogs();
// Installs a service (not owned) and returns the one it replaces; nullptr
// brings back the real one.
DialogService* setDialogService(DialogService* service);

}  // namespace ui
