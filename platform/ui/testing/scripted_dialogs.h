// The dialog service of tests. Constructing one installs it; destroying it
// puts the previous service back. It answers questions (messages with more
// than one button) with the results queued by answer(), in order; a question
// with no answer left fails the test. A message with one button is answered
// with it. Each modal showing runs the code queued by onModal() inside the
// shown form (typing, clicking through QTest) and then closes the form unless
// the code did; a modal showing with no code left fails the test. Everything
// shown is recorded, progress windows too (a scripted one shows nothing and
// reports Cancel where the script says). Answers or modal code left unused at
// the end fail the test too. Nothing waits on a real modal loop.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "qt_printers.h"
#include "ui/dialog_service.h"

namespace uitest {

using ui::TForm;
using ui::TMsgDlgButtons;
using ui::TMsgDlgType;

// A progress window as the work reported it: its caption, the text of each
// stage with its number of steps, the steps reported, and whether the script
// cancelled it.
struct RecordedProgress {
    QString caption;
    bool atOnce = false;
    QStringList stages;  // "text / total"
    int steps = 0;
    int lastDone = 0;
    bool cancelled = false;
};

struct RecordedMessage {
    QString text;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
    QString caption;
};

class ScriptedDialogs : public ui::DialogService {
  public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Queues the modal result that answers the next question.
    ScriptedDialogs& answer(int modalResult);
    // Queues the code to run inside the next modal form.
    ScriptedDialogs& onModal(std::function<void(TForm&)> code);
    // The next progress window reports Cancel from the step at which done
    // reaches the number given (counting the steps of any stage).
    ScriptedDialogs& cancelProgressAt(int done);

    const std::vector<RecordedMessage>& messages() const { return messages_; }
    // The texts of the messages, in order.
    QStringList messageTexts() const;
    const QStringList& errors() const { return errors_; }
    // The names of the forms shown modally, in order.
    const QStringList& modalForms() const { return modalForms_; }
    // The pages of each preview as text (PreviewDocument::pagesAsText).
    const QStringList& previews() const { return previews_; }
    // The progress windows opened, in order.
    const std::deque<RecordedProgress>& progressWindows() const { return progress_; }

    int messageBox(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                   const QString& caption) override;
    void errorBox(const QString& text) override;
    int showModal(TForm& form) override;
    void preview(ui::PreviewDocument& document) override;
    std::unique_ptr<ui::ProgressWindow> progress(const QString& caption, bool atOnce) override;

  private:
    ui::DialogService* previous_;
    std::deque<int> answers_;
    std::deque<std::function<void(TForm&)>> modalCode_;
    std::vector<RecordedMessage> messages_;
    QStringList errors_;
    QStringList modalForms_;
    QStringList previews_;
    std::deque<int> cancelAt_;
    std::deque<RecordedProgress> progress_;
};

}  // namespace uitest
