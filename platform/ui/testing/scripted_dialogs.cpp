// The scripted dialog service of tests.
#include "scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QPointer>

#include "ui/form.h"
#include "window_test_support.h"

namespace uitest {

using namespace ui;

namespace {

// Counts only these seven buttons, so Yes with No gives 2, a question, and OK alone gives 1.
int buttonCount(TMsgDlgButtons buttons) {
    int count = 0;
    for (TMsgDlgBtn b : {mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore})
        count += buttons.contains(b) ? 1 : 0;
    return count;
}

// With one button or none the result follows this order and ends at mrOk, which also answers OK
// alone or an empty set.
int onlyButtonResult(TMsgDlgButtons buttons) {
    if (buttons.contains(mbYes))
        return mrYes;
    if (buttons.contains(mbNo))
        return mrNo;
    if (buttons.contains(mbCancel))
        return mrCancel;
    if (buttons.contains(mbAbort))
        return mrAbort;
    if (buttons.contains(mbRetry))
        return mrRetry;
    if (buttons.contains(mbIgnore))
        return mrIgnore;
    return mrOk;
}

// Records the steps into its entry of the scripted service and says Cancel
// from the step given on.
class ScriptedProgress : public ProgressWindow {
  public:
    ScriptedProgress(RecordedProgress& record, int cancelAt)
        : record_(record), cancelAt_(cancelAt) {}
    void setStage(const QString& text, int total) override {
        record_.stages << text + QStringLiteral(" / ") + QString::number(total);
    }
    bool step(int done) override {
        ++record_.steps;
        record_.lastDone = done;
        // Once set, cancelled stays true: with cancelAt 3, done 1 and 2 go on, while done 3 and
        // every later step report Cancel; -1 never cancels.
        if (cancelAt_ >= 0 && done >= cancelAt_)
            record_.cancelled = true;
        return !record_.cancelled;
    }

  private:
    // Points into the service's progress deque, so the window must not outlive the
    // ScriptedDialogs.
    RecordedProgress& record_;
    int cancelAt_;
};

}  // namespace

ScriptedDialogs::ScriptedDialogs() : previous_(setDialogService(this)) {}

// The earlier service is put back before any leftover is reported; each unused queue fails the
// test once, with its count.
ScriptedDialogs::~ScriptedDialogs() {
    setDialogService(previous_);
    if (!answers_.empty())
        ADD_FAILURE() << answers_.size() << " scripted answer(s) were never asked for";
    if (!modalCode_.empty())
        ADD_FAILURE() << modalCode_.size() << " scripted modal showing(s) never happened";
    if (!cancelAt_.empty())
        ADD_FAILURE() << cancelAt_.size() << " scripted cancel(s) of progress never happened";
}

ScriptedDialogs& ScriptedDialogs::answer(int modalResult) {
    answers_.push_back(modalResult);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::onModal(std::function<void(TForm&)> code) {
    modalCode_.push_back(std::move(code));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::cancelProgressAt(int done) {
    cancelAt_.push_back(done);
    return *this;
}

QStringList ScriptedDialogs::messageTexts() const {
    QStringList texts;
    for (const RecordedMessage& m : messages_)
        texts << m.text;
    return texts;
}

int ScriptedDialogs::messageBox(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                const QString& caption) {
    messages_.push_back({text, type, buttons, caption});
    if (buttonCount(buttons) <= 1)
        return onlyButtonResult(buttons);
    if (answers_.empty()) {
        ADD_FAILURE() << "no scripted answer for the question \"" << text.toStdString() << "\"";
        // Without an answer the result is No when there is No but no Cancel (Yes/No gives mrNo),
        // else Cancel (Yes/No/Cancel gives mrCancel).
        return buttons.contains(mbNo) && !buttons.contains(mbCancel) ? mrNo : mrCancel;
    }
    int result = answers_.front();
    answers_.pop_front();
    return result;
}

void ScriptedDialogs::errorBox(const QString& text) {
    errors_ << text;
}

int ScriptedDialogs::showModal(TForm& form) {
    // Recorded before the check, so a showing without code still appears in modalForms.
    modalForms_ << form.Name();
    if (modalCode_.empty()) {
        ADD_FAILURE() << "no scripted code for the modal form " << form.Name().toStdString();
        return mrCancel;
    }
    // Taken off the queue before it runs, so a modal form that the code opens takes the next
    // entry.
    std::function<void(TForm&)> code = std::move(modalCode_.front());
    modalCode_.pop_front();

    // The code may destroy the form; the guard turns null then, and the showing gives mrCancel.
    QPointer<TForm> guard = &form;
    form.beginModal();
    activate(&form);
    code(form);
    // The user closes the window when the code has not.
    if (guard && !guard->modalDone())
        guard->Close();
    return guard ? guard->endModal() : mrCancel;
}

void ScriptedDialogs::preview(PreviewDocument& document) {
    previews_ << document.pagesAsText();
}

std::unique_ptr<ProgressWindow> ScriptedDialogs::progress(const QString& caption, bool atOnce) {
    // A deque keeps the record's address fixed as later windows are added, which the reference in
    // ScriptedProgress needs.
    RecordedProgress& record = progress_.emplace_back();
    record.caption = caption;
    record.atOnce = atOnce;
    // -1 means never cancel; queued cancel steps go to the progress windows in the order they
    // open.
    int cancelAt = -1;
    if (!cancelAt_.empty()) {
        cancelAt = cancelAt_.front();
        cancelAt_.pop_front();
    }
    return std::make_unique<ScriptedProgress>(record, cancelAt);
}

}  // namespace uitest
