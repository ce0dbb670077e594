// The real progress window of long work: hidden while the work is short,
// shown once it has lasted half a second (or at once when asked), the
// program's events handled meanwhile, and Cancel stops the work.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "ui/progress_window.h"

namespace {

QProgressDialog* shownProgress() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->isVisible())
            return p;
    }
    return nullptr;
}

TEST(ProgressWindow, ShowsOnlyOnceTheWorkHasLastedHalfASecond) {
    ui::RealProgressWindow progress("Save as PDF", false);
    progress.setStage("Saving page %1 of %2", 40);
    EXPECT_TRUE(progress.step(1));
    EXPECT_FALSE(shownProgress());

    QThread::msleep(550);
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    EXPECT_TRUE(progress.step(12));
    QProgressDialog* dialog = shownProgress();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "Save as PDF");
    EXPECT_EQ(dialog->labelText(), "Saving page 12 of 40");
    EXPECT_EQ(dialog->value(), 12);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_TRUE(handled) << "the program's events wait while the work goes on";
}

TEST(ProgressWindow, CancelStopsTheWork) {
    auto progress = std::make_unique<ui::RealProgressWindow>("Printing progress", true);
    progress->setStage("Printing page %1 of %2", 3);
    QProgressDialog* dialog = shownProgress();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(progress->step(1));
    QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
    QThread::msleep(60);
    EXPECT_FALSE(progress->step(2));
    progress.reset();
    EXPECT_FALSE(shownProgress());
}

}  // namespace
