#include "preview_preparation.h"

#include "db/database.h"

namespace report {

namespace {

PreviewPreparation* g_current = nullptr;

}  // namespace

// The progress window of the preparation: it passes everything on to the
// window of the dialog service and keeps the steps done of the stage, which
// a statement reports again while it runs, and the Cancel.
class PreviewPreparation::Progress : public ui::ProgressWindow {
  public:
    explicit Progress(PreviewPreparation& owner)
        : owner_(owner),
          window_(ui::dialogs().progress(QStringLiteral("Preparing the report"), false)) {}

    void setStage(const QString& text, int total) override {
        done_ = 0;
        window_->setStage(text, total);
    }
    bool step(int done) override {
        done_ = done;
        if (owner_.cancelled_)
            return false;
        if (!window_->step(done))
            owner_.cancelled_ = true;
        return !owner_.cancelled_;
    }
    // A statement running: the steps of the stage are as they were.
    bool stillGoing() { return step(done_); }

  private:
    PreviewPreparation& owner_;
    std::unique_ptr<ui::ProgressWindow> window_;
    int done_ = 0;
};

namespace {

// Statements are watched while a preparation is in progress: they report to
// its progress window.
void watchStatements(bool on) {
    if (!on) {
        db::Database::setStatementWatcher({});
        return;
    }
    db::Database::setStatementWatcher([] {
        PreviewPreparation* preparation = PreviewPreparation::current();
        return !preparation || preparation->stillGoing();
    });
}

}  // namespace

PreviewPreparation::PreviewPreparation()
    : progress_(std::make_unique<Progress>(*this)), previous_(g_current) {
    progress_->setStage(QStringLiteral("Reading the data"), 0);
    g_current = this;
    watchStatements(true);
}

bool PreviewPreparation::stillGoing() {
    return progress_ && progress_->stillGoing();
}

PreviewPreparation::~PreviewPreparation() {
    finish();
}

PreviewPreparation* PreviewPreparation::current() {
    return g_current;
}

ui::ProgressWindow& PreviewPreparation::progress() {
    return *progress_;
}

void PreviewPreparation::finish() {
    if (finished_)
        return;
    finished_ = true;
    if (g_current == this) {
        g_current = previous_;
        while (g_current && g_current->finished_)
            g_current = g_current->previous_;
    }
    watchStatements(g_current != nullptr);
    progress_.reset();
}

}  // namespace report
