// Clicks on the parts of an MDI child that take no focus (a speed button, the
// child's caption): on the active child they leave the focus in the control
// being typed into and run no exit, also when the child was left and entered
// again by a click into another control; on a child that is not the active
// one they make it active.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include "ui/application.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/speed_button.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

namespace {

using namespace ui;

class TFrame : public TForm {
  public:
    explicit TFrame(QWidget* owner) : TForm(owner, "FrmUtama") {
        SetFormStyle(fsMDIForm);
        SetBounds(0, 0, 696, 480);
    }
};

// Two edits that count their exits and a speed button.
class TChild : public TForm {
  public:
    explicit TChild(QWidget* owner) : TForm(owner, "FrmMstbrg") {
        SetFormStyle(fsMDIChild);
        SetBounds(0, 0, 300, 160);
        Edit1 = new TEdit(this, "Edit1");
        Edit1->SetBounds(8, 8, 120, 21);
        Edit1->OnExit = [this] { ++exits; };
        Edit2 = new TEdit(this, "Edit2");
        Edit2->SetBounds(8, 40, 120, 21);
        Edit2->OnExit = [this] { ++exits; };
        SpeedButton1 = new TSpeedButton(this, "SpeedButton1");
        SpeedButton1->SetBounds(8, 72, 25, 25);
        SpeedButton1->OnClick = [this] { ++clicks; };
    }
    TEdit* Edit1;
    TEdit* Edit2;
    TSpeedButton* SpeedButton1;
    int exits = 0;
    int clicks = 0;
};

// Clicks the child's caption, in the middle of its title bar.
void clickCaption(TChild* child) {
    QWidget* sub = child->parentWidget();
    const int titleHeight = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    uitest::click(sub, QPoint(sub->width() / 2, titleHeight / 2));
}

struct ClickCase {
    const char* name;
    bool onCaption;  // else on the speed button
    bool leftAndEnteredAgain;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class MdiFocusTest : public ::testing::TestWithParam<ClickCase> {
  protected:
    void SetUp() override {
        frame = app.CreateForm<TFrame>();
        frame->Show();
        ASSERT_TRUE(uitest::activate(frame));
        first = new TChild(frame);
        uitest::settle();
        ASSERT_EQ(frame->ActiveMDIChild(), first);
    }
    void click(TChild* child) {
        if (GetParam().onCaption)
            clickCaption(child);
        else
            uitest::click(child->SpeedButton1);
    }

    uitest::ScriptedDialogs script;
    TApplication app;
    TFrame* frame = nullptr;
    TChild* first = nullptr;
};

TEST_P(MdiFocusTest, AClickOnTheActiveChildLeavesTheFocusInTheEdit) {
    uitest::click(first->Edit1);
    if (GetParam().leftAndEnteredAgain) {
        // The child is left while Edit1 has the focus, and entered again by a
        // click into Edit2.
        auto* second = new TChild(frame);
        uitest::settle();
        ASSERT_EQ(frame->ActiveMDIChild(), second);
        uitest::click(first->Edit2);
        ASSERT_EQ(frame->ActiveMDIChild(), first);
    } else {
        uitest::click(first->Edit2);
    }
    uitest::typeText("12x");
    const int exitsBefore = first->exits;

    click(first);

    EXPECT_EQ(QApplication::focusWidget(), first->Edit2);
    EXPECT_EQ(first->exits, exitsBefore) << "the click ran an exit";
    EXPECT_EQ(first->Edit2->Text(), "12x");
    uitest::typeText("5");
    EXPECT_EQ(first->Edit2->Text(), "12x5") << "the keys no longer reach the edit";
}

TEST_P(MdiFocusTest, AClickOnAnotherChildMakesItActive) {
    uitest::click(first->Edit2);
    auto* second = new TChild(frame);
    uitest::settle();
    ASSERT_EQ(frame->ActiveMDIChild(), second);

    click(first);

    EXPECT_EQ(frame->ActiveMDIChild(), first);
    EXPECT_EQ(QApplication::focusWidget(), first->Edit2);
    EXPECT_EQ(first->clicks, GetParam().onCaption ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Clicks, MdiFocusTest,
                         ::testing::Values(ClickCase{"SpeedButton", false, false},
                                           ClickCase{"Caption", true, false},
                                           ClickCase{"SpeedButtonAfterComingBack", false, true},
                                           ClickCase{"CaptionAfterComingBack", true, true}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) {
                             return info.param.name;
                         });

}  // namespace
