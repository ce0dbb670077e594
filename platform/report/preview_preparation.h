// PreviewPreparation: the work of a command that makes a report's data ready
// and previews it (the Preview button of a report window: open the tables or
// run the query, then build the pages). One progress window, "Preparing the
// report" with Cancel, covers all of it: made when the preparation starts, it
// shows once the work has lasted half a second. Statements that run long
// meanwhile (a query sorting a large table) report to it through the table
// layer's statement watcher, and TQuickRep::Preview builds its pages under
// it. Cancel there makes the statement running, and every statement after
// it, fail, or stops the building. The preparation ends (the window closes,
// statements are no longer watched) when the pages are built, before the
// preview shows, or when it is destroyed. Preparations nest: the innermost
// one is the current one.
#pragma once

#include <memory>

#include "ui/dialog_service.h"

namespace report {

class PreviewPreparation {
  public:
    PreviewPreparation();
    ~PreviewPreparation();
    PreviewPreparation(const PreviewPreparation&) = delete;
    PreviewPreparation& operator=(const PreviewPreparation&) = delete;

    // The preparation in progress, nullptr when none is.
    static PreviewPreparation* current();

    // The progress window (valid until finish()).
    ui::ProgressWindow& progress();
    // Whether the user pressed Cancel.
    bool cancelled() const { return cancelled_; }
    // Whether the pages were being built (TQuickRep::Preview says so).
    bool building() const { return building_; }
    void startBuilding() { building_ = true; }
    // Closes the progress window and stops watching statements.
    void finish();
    // Asked by a statement running (the statement watcher): lets the
    // progress window repaint, and answers false once Cancel was pressed.
    bool stillGoing();

  private:
    class Progress;

    std::unique_ptr<Progress> progress_;
    PreviewPreparation* previous_ = nullptr;
    bool finished_ = false;
    bool cancelled_ = false;
    bool building_ = false;
};

}  // namespace report
