// The moving button of the main window: each tick of Timer1 moves Button1 10
// pixels to the right and hides or shows it in turn, and puts it back at 10
// once it has passed the window's width as it is at that tick; each click
// slows the timer by 100 ms at once; the main window's activation shows it.
#include <QSignalSpy>

#include "pasokra_fixture.h"

namespace pasokratest {
namespace {

// The timer is held still: the tests run its ticks one by one through the
// handler the timer runs.
class MovingButton : public PasokraTest {
  protected:
    void SetUp() override {
        PasokraTest::SetUp();
        menuUtama->Timer1->SetEnabled(false);
        showMainWindow();
    }
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i)
            menuUtama->Timer1->OnTimer();
    }
    ui::TButton* button() const { return menuUtama->Button1; }
};

TEST_F(MovingButton, FirstTickHidesItAt82AndTheNextShowsItAt92) {
    ASSERT_EQ(button()->Left(), 72);
    ASSERT_TRUE(button()->Visible());
    tick();
    EXPECT_EQ(button()->Left(), 82);
    EXPECT_FALSE(button()->Visible());
    tick();
    EXPECT_EQ(button()->Left(), 92);
    EXPECT_TRUE(button()->Visible());
    EXPECT_EQ(button()->Top(), 112);
}

struct WrapCase {
    const char* name;
    int windowWidth;
    int ticksToPassTheEdge;  // from the start at 72
    int leftPastTheEdge;
    bool visiblePastTheEdge;
};

class Wrap : public MovingButton, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(Wrap, TheTickAfterPassingTheWidthPutsItBackAt10WithoutTogglingIt) {
    const WrapCase& c = GetParam();
    menuUtama->SetWidth(c.windowWidth);
    ASSERT_EQ(menuUtama->Width(), c.windowWidth);

    tick(c.ticksToPassTheEdge);
    EXPECT_EQ(button()->Left(), c.leftPastTheEdge);
    EXPECT_EQ(button()->Visible(), c.visiblePastTheEdge);

    tick();
    EXPECT_EQ(button()->Left(), 10);
    EXPECT_EQ(button()->Visible(), c.visiblePastTheEdge);

    tick();
    EXPECT_EQ(button()->Left(), 20);
    EXPECT_EQ(button()->Visible(), !c.visiblePastTheEdge);
    EXPECT_EQ(button()->Top(), 112);
}

INSTANTIATE_TEST_SUITE_P(Widths, Wrap,
                         ::testing::Values(
                             // At 692 the tick still toggles and moves it to 702.
                             WrapCase{"Designed696", 696, 63, 702, false},
                             WrapCase{"Narrowed300", 300, 23, 302, false},
                             // A left position equal to the width is not past it.
                             WrapCase{"EqualToTheWidthStillMoves", 702, 64, 712, true}),
                         [](const ::testing::TestParamInfo<WrapCase>& info) {
                             return info.param.name;
                         });

TEST_F(MovingButton, NarrowingTheWindowOnTheWayMakesTheNextTickWrap) {
    tick(30);
    ASSERT_EQ(button()->Left(), 372);
    menuUtama->SetWidth(360);
    tick();
    EXPECT_EQ(button()->Left(), 10);
    EXPECT_TRUE(button()->Visible());
}

TEST_F(MovingButton, TenClicksGiveAnIntervalOf1010AndTheNewPeriodStartsAtOnce) {
    for (int i = 0; i < 10; ++i)
        click(button());
    EXPECT_EQ(menuUtama->Timer1->Interval(), 1010);
    EXPECT_EQ(button()->Left(), 72) << "a click moved the button";

    menuUtama->Timer1->SetEnabled(true);
    click(button());
    EXPECT_EQ(menuUtama->Timer1->Interval(), 1110);
    const QTimer* timer = menuUtama->Timer1->qtTimer();
    EXPECT_TRUE(timer->isActive());
    EXPECT_GT(timer->remainingTime(), 1010) << "the timer went on with the old period";
}

TEST_F(MovingButton, ActivatingTheMainWindowShowsTheButton) {
    tick();
    ASSERT_FALSE(button()->Visible());
    menuUtama->Daftarbarang1->action()->trigger();
    ASSERT_TRUE(uitest::activate(Form1));
    EXPECT_FALSE(button()->Visible()) << "another window's activation showed the button";

    ASSERT_TRUE(uitest::activate(menuUtama));
    EXPECT_TRUE(button()->Visible());
    EXPECT_EQ(button()->Left(), 82);
}

TEST_F(PasokraTest, TimerRunsEvery10MillisecondsFromTheStart) {
    const QTimer* timer = menuUtama->Timer1->qtTimer();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 10);
    QSignalSpy ticks(timer, &QTimer::timeout);
    ASSERT_TRUE(ticks.wait(1000));
    const int n = int(ticks.count());
    ASSERT_LT(n, 60);
    EXPECT_EQ(menuUtama->Button1->Left(), 72 + 10 * n);
    EXPECT_EQ(menuUtama->Button1->Visible(), n % 2 == 0);
}

}  // namespace
}  // namespace pasokratest
