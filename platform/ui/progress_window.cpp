/*
 * The dialog exists only after show. The constructor makes it when atOnce; otherwise the first
 * step after kShowAfterMs makes it, and steps before then report that nothing was cancelled.
 * setStage stores the label template and the total, and applies them at once only when the dialog
 * exists. refresh fills in the template, sets the gauge and processes events, which is how step
 * sees a Cancel click.
 */
#include "progress_window.h"

#include <QApplication>
#include <QProgressDialog>
#include <algorithm>

namespace ui {

namespace {

constexpr int kShowAfterMs = 500;
constexpr int kRefreshEveryMs = 50;

}  // namespace

RealProgressWindow::RealProgressWindow(const QString& caption, bool atOnce) : caption_(caption) {
    started_.start();
    if (atOnce) {
        show();
        refresh(0);
    }
}

RealProgressWindow::~RealProgressWindow() = default;

void RealProgressWindow::setStage(const QString& text, int total) {
    text_ = text;
    total_ = total;
    if (dialog_) {
        dialog_->setRange(0, total_);
        refresh(0);
    }
}

bool RealProgressWindow::step(int done) {
    if (!dialog_) {
        if (started_.elapsed() < kShowAfterMs)
            return true;
        show();
        refresh(done);
    } else if (refreshed_.elapsed() >= kRefreshEveryMs) {
        refresh(done);
    }
    return !dialog_->wasCanceled();
}

void RealProgressWindow::show() {
    dialog_ = std::make_unique<QProgressDialog>(QString(), QStringLiteral("Cancel"), 0, total_,
                                                QApplication::activeWindow());
    dialog_->setWindowTitle(caption_);
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumWidth(320);
    dialog_->show();
}

void RealProgressWindow::refresh(int done) {
    QString label = text_;
    // With the text "Row %1 of %2", done 5 and total 40, the label reads "Row 5 of 40".
    label.replace(QLatin1String("%1"), QString::number(done));
    label.replace(QLatin1String("%2"), QString::number(total_));
    dialog_->setLabelText(label);
    // done is capped at total; a total of 0 or less keeps the gauge at 0.
    dialog_->setValue(total_ > 0 ? std::min(done, total_) : 0);
    refreshed_.start();
    // Lets the dialog and the other windows repaint, and Cancel be pressed.
    QCoreApplication::processEvents();
}

}  // namespace ui
