// Timers: changing the interval starts the period anew at once.
#include <gtest/gtest.h>

#include <QTest>

#include "ui/testing/scripted_dialogs.h"
#include "ui/timer.h"

namespace {

using namespace ui;

// After 200 ms of a 300 ms period, the interval becomes 400. Counted from the old start, only
// about 200 ms would remain, so more than 300 ms left proves the period restarted.
TEST(TimerTest, ChangingTheIntervalRestartsThePeriodAtOnce) {
    uitest::ScriptedDialogs script;
    TTimer timer(nullptr, "Timer1");
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetInterval(300);
    QTest::qWait(200);
    timer.SetInterval(400);
    EXPECT_GT(timer.qtTimer()->remainingTime(), 300)
        << "the new interval was counted from the old start";
    EXPECT_EQ(timer.Interval(), 400);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 2000));
}

// A new timer starts with its default interval. Switching Enabled back on with a 0 interval must
// leave it stopped.
TEST(TimerTest, DisabledOrZeroIntervalTimerDoesNotRun) {
    uitest::ScriptedDialogs script;
    TTimer timer(nullptr, "Timer1");
    EXPECT_TRUE(timer.qtTimer()->isActive()) << "a new timer runs from its creation";
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.qtTimer()->isActive());
    timer.SetEnabled(true);
    timer.SetInterval(0);
    EXPECT_FALSE(timer.qtTimer()->isActive());
}

}  // namespace
