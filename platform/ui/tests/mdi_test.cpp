// MDI frames and children: children open at once inside the frame and become
// active, two of one class can be open, caFree frees and the default action
// only minimises; a click on a control that takes no focus leaves the focus
// where it was, while a click anywhere on an inactive child activates it; a
// child without a frame is refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <functional>

#include "db/errors.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/speed_button.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

namespace {

using namespace ui;

class TMenuUtama : public TForm {
  public:
    explicit TMenuUtama(QWidget* owner) : TForm(owner, "MenuUtama") {
        SetFormStyle(fsMDIForm);
        SetBounds(207, 174, 696, 480);
    }
};

int activations = 0;

class TForm3 : public TForm {
  public:
    explicit TForm3(QWidget* owner, bool freeOnClose = true) : TForm(owner, "Form3") {
        SetFormStyle(fsMDIChild);
        SetPosition(poDefault);
        SetCaption("Form3");
        SetBounds(0, 0, 300, 200);
        BitBtn1 = new TBitBtn(this, "BitBtn1");
        BitBtn1->SetKind(bkClose);
        OnActivate = [] { ++activations; };
        if (freeOnClose)
            OnClose = [](TCloseAction& action) { action = caFree; };
    }
    TBitBtn* BitBtn1;
};

// A child sized before it becomes one, wider than any frame, and a child
// that sets its client size.
class TWideForm : public TForm {
  public:
    explicit TWideForm(QWidget* owner) : TForm(owner, "Form5") {
        SetBounds(0, 0, 2000, 200);
        SetFormStyle(fsMDIChild);
    }
};

// An edit made first but second in tab order, then a button first in it.
class TTabOrderForm : public TForm {
  public:
    TTabOrderForm(QWidget* owner, TFormStyle style) : TForm(owner, "Form6") {
        SetBounds(0, 0, 300, 200);
        Edit1 = new TEdit(this, "Edit1");
        Edit1->SetTabOrder(1);
        Button1 = new TButton(this, "Button1");
        Button1->SetBounds(8, 40, 75, 25);
        Button1->SetTabOrder(0);
        SetFormStyle(style);
    }
    TEdit* Edit1;
    TButton* Button1;
};

class TSalesForm : public TForm {
  public:
    explicit TSalesForm(QWidget* owner) : TForm(owner, "Form5") {
        Edit1 = new TEdit(this, "Edit1");
        Edit1->SetBounds(8, 16, 753, 233);
        BitBtn1 = new TBitBtn(this, "BitBtn1");
        BitBtn1->SetBounds(648, 248, 75, 25);
        BitBtn1->SetKind(bkClose);
        SetFormStyle(fsMDIChild);
        SetClientWidth(761 + 16);
        SetClientHeight(273 + 16);
        SetActiveControl(Edit1);
    }
    TEdit* Edit1;
    TBitBtn* BitBtn1;
};

// An edit, and a speed button and a label, which take no focus.
class TToolChild : public TForm {
  public:
    explicit TToolChild(QWidget* owner) : TForm(owner, "Form7") {
        SetFormStyle(fsMDIChild);
        SetBounds(0, 0, 300, 160);
        Edit1 = new TEdit(this, "Edit1");
        Edit1->SetBounds(8, 8, 120, 21);
        Edit1->OnExit = [this] { ++exits; };
        SpeedButton1 = new TSpeedButton(this, "SpeedButton1");
        SpeedButton1->SetBounds(8, 40, 80, 28);
        SpeedButton1->OnClick = [this] { ++clicks; };
        Label1 = new TLabel(this, "Label1");
        Label1->SetCaption("Kode");
        Label1->SetLeft(8);
        Label1->SetTop(80);
    }
    TEdit* Edit1;
    TSpeedButton* SpeedButton1;
    TLabel* Label1;
    int exits = 0;
    int clicks = 0;
};

// Pasokra's purchase window on a 1024 by 768 screen: wider and taller than
// the frame, its focused grid wider than the frame's view.
class TLargeForm : public TForm {
  public:
    explicit TLargeForm(QWidget* owner) : TForm(owner, "FrmTransaksipembelian") {
        Edit1 = new TEdit(this, "Edit1");
        Edit1->SetBounds(8, 16, 753, 233);
        BitBtn1 = new TBitBtn(this, "BitBtn1");
        BitBtn1->SetBounds(648, 560, 75, 25);
        BitBtn1->SetKind(bkClose);
        SetFormStyle(fsMDIChild);
        SetClientWidth(777);
        SetClientHeight(601);
        SetActiveControl(Edit1);
    }
    TEdit* Edit1;
    TBitBtn* BitBtn1;
};

class TClientSizedForm : public TForm {
  public:
    explicit TClientSizedForm(QWidget* owner) : TForm(owner, "Form4") {
        SetFormStyle(fsMDIChild);
        SetClientWidth(300);
        SetClientHeight(200);
    }
};

class MdiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        activations = 0;
        frame = app.CreateForm<TMenuUtama>();
        frame->Show();
        ASSERT_TRUE(uitest::activate(frame));
    }
    uitest::ScriptedDialogs script;
    TApplication app;
    TMenuUtama* frame = nullptr;
};

TEST_F(MdiTest, ChildrenOfOneClassOpenTwiceInsideTheFrameAndBecomeActive) {
    auto* first = new TForm3(frame);
    uitest::settle();
    EXPECT_TRUE(first->Visible());
    EXPECT_EQ(frame->ActiveMDIChild(), first);
    EXPECT_EQ(activations, 1);

    auto* second = new TForm3(frame);
    uitest::settle();
    EXPECT_EQ(frame->MDIChildCount(), 2);
    EXPECT_EQ(frame->ActiveMDIChild(), second);
    EXPECT_EQ(activations, 2);
    EXPECT_TRUE(frame->mdiArea()->viewport()->rect().contains(
        frame->mdiArea()->subWindowList().at(1)->geometry().topLeft()))
        << "the child opened outside the frame";
    EXPECT_NE(frame->mdiArea()->subWindowList().at(0)->pos(),
              frame->mdiArea()->subWindowList().at(1)->pos())
        << "the second child hides the first";

    frame->mdiArea()->setActiveSubWindow(frame->mdiArea()->subWindowList().at(0));
    uitest::settle();
    EXPECT_EQ(frame->ActiveMDIChild(), first);
    EXPECT_EQ(activations, 3) << "turning back to a child must run its OnActivate";
}

// Activate handlers that fail (a table that cannot be opened), with error
// boxes that take the activation away and give it back as real ones do: each
// new child shows its error once, and the MDI area does not turn back to the
// child before it.
TEST_F(MdiTest, AnActivateHandlerThatFailsShowsItsErrorOnce) {
    auto failing = [](QWidget* owner) {
        auto* child = new TForm3(owner);
        child->OnActivate = [] {
            ++activations;
            throw db::EDatabaseError("Tablelgn: Table file 'lgn.db' not found");
        };
        return child;
    };
    auto* first = failing(frame);
    uitest::settle();
    EXPECT_EQ(script.errors().size(), 1);
    auto* second = failing(frame);
    uitest::settle();
    EXPECT_EQ(activations, 2);
    EXPECT_EQ(script.errors().size(), 2) << "the children took turns in showing their error";
    EXPECT_EQ(frame->ActiveMDIChild(), second);
    frame->mdiArea()->setActiveSubWindow(frame->mdiArea()->subWindowList().at(0));
    uitest::settle();
    EXPECT_EQ(frame->ActiveMDIChild(), first);
    EXPECT_EQ(script.errors().size(), 3) << "turning back tries again, once";
}

// A program's start-up makes a child before the frame is shown: the child
// becomes active once, when the frame first does.
TEST(MdiStartUpTest, AChildMadeBeforeTheFrameShowsActivatesOnceWithTheFrame) {
    uitest::ScriptedDialogs script;
    TApplication app;
    activations = 0;
    auto* frame = app.CreateForm<TMenuUtama>();
    auto* child = new TForm3(frame);
    uitest::settle();
    EXPECT_EQ(activations, 0) << "activated while the frame was hidden";
    frame->Show();
    ASSERT_TRUE(uitest::activate(frame));
    EXPECT_EQ(frame->ActiveMDIChild(), child);
    EXPECT_EQ(activations, 1);
}

TEST_F(MdiTest, TheFirstFocusGoesToTheFirstControlInTabOrder) {
    auto* child = new TTabOrderForm(frame, fsMDIChild);
    uitest::settle();
    ASSERT_EQ(frame->ActiveMDIChild(), child);
    EXPECT_TRUE(child->Button1->hasFocus()) << "an MDI child";

    auto* plain = new TTabOrderForm(nullptr, fsNormal);
    plain->Show();
    ASSERT_TRUE(uitest::activate(plain));
    EXPECT_TRUE(plain->Button1->hasFocus()) << "a plain form";
    delete plain;
}

// Speed buttons and a navigator's buttons take no focus: a click on one must
// leave the edit or cell being typed into as it is, not left, so that the
// keys typed next reach it.
TEST_F(MdiTest, AClickOnAControlThatTakesNoFocusLeavesTheFocusWhereItWas) {
    auto* child = new TToolChild(frame);
    uitest::settle();
    uitest::click(child->Edit1);
    ASSERT_EQ(QApplication::focusWidget(), child->Edit1);
    uitest::click(child->SpeedButton1);
    EXPECT_EQ(QApplication::focusWidget(), child->Edit1) << "the speed button";
    uitest::click(child->Label1);
    EXPECT_EQ(QApplication::focusWidget(), child->Edit1) << "the label";
    // The child's title bar.
    QWidget* title = child->parentWidget();
    uitest::click(title, QPoint(title->width() / 2, 8));
    EXPECT_EQ(QApplication::focusWidget(), child->Edit1) << "the title bar";
    EXPECT_EQ(child->clicks, 1);
    EXPECT_EQ(child->exits, 0) << "the edit was left";
    uitest::typeText("B01");
    EXPECT_EQ(child->Edit1->Text(), "B01");
}

TEST_F(MdiTest, AClickAnywhereOnAnInactiveChildActivatesIt) {
    struct Case {
        const char* name;
        QWidget* (*target)(TToolChild*);
    };
    const Case cases[] = {
        {"a speed button", [](TToolChild* c) -> QWidget* { return c->SpeedButton1; }},
        {"a label", [](TToolChild* c) -> QWidget* { return c->Label1; }},
        {"the title bar", [](TToolChild* c) { return c->parentWidget(); }},
    };
    auto* first = new TToolChild(frame);
    auto* second = new TToolChild(frame);
    uitest::settle();
    // Side by side, as the user drags them.
    second->parentWidget()->move(first->parentWidget()->width() + 8, 0);
    uitest::settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TToolChild* inactive = frame->ActiveMDIChild() == second ? first : second;
        QWidget* target = c.target(inactive);
        uitest::click(target, target == inactive->parentWidget() ? QPoint(target->width() / 2, 8)
                                                                 : target->rect().center());
        EXPECT_EQ(frame->ActiveMDIChild(), inactive);
    }
}

TEST_F(MdiTest, ChildFreesItselfWithCaFree) {
    QPointer<TForm3> child = new TForm3(frame);
    uitest::settle();
    child->BitBtn1->Click();
    uitest::settle();
    EXPECT_TRUE(child.isNull());
    EXPECT_EQ(frame->MDIChildCount(), 0) << "the frame kept an empty window";
}

// Children and frames destroyed in every order: a child freed by its close
// box (its frame in the MDI area goes first), a child deleted by itself (its
// frame must go too), and a frame deleted with children open. Nothing may
// run on an object being destroyed (a sanitizer build reports it).
TEST(MdiTeardownTest, ChildrenAndFramesAreDestroyedInAnyOrder) {
    uitest::ScriptedDialogs script;
    for (const std::string order : {"close box", "child deleted", "frame deleted", "application"}) {
        SCOPED_TRACE(order);
        QPointer<TMenuUtama> frame;
        QPointer<TForm3> first;
        QPointer<TForm3> second;
        {
            TApplication app;
            frame = app.CreateForm<TMenuUtama>();
            frame->Show();
            ASSERT_TRUE(uitest::activate(frame));
            first = new TForm3(frame);
            second = new TForm3(frame);
            uitest::settle();
            ASSERT_EQ(frame->MDIChildCount(), 2);
            if (order == "close box")
                second->BitBtn1->Click();
            else if (order == "child deleted")
                delete second.data();
            else if (order == "frame deleted")
                delete frame.data();
            uitest::settle();
            if (order != "application") {
                EXPECT_TRUE(second.isNull());
                if (frame) {
                    EXPECT_EQ(frame->MDIChildCount(), 1) << "an empty MDI frame was left behind";
                    EXPECT_EQ(frame->ActiveMDIChild(), first.data());
                } else {
                    EXPECT_TRUE(first.isNull());
                }
            }
        }
        EXPECT_TRUE(frame.isNull() && first.isNull() && second.isNull());
    }
}

TEST_F(MdiTest, ChildWithoutCaFreeIsOnlyMinimised) {
    QPointer<TForm3> child = new TForm3(frame, false);
    uitest::settle();
    child->Close();
    uitest::settle();
    ASSERT_FALSE(child.isNull());
    EXPECT_TRUE(frame->mdiArea()->subWindowList().at(0)->isMinimized());
}

TEST_F(MdiTest, ClosingTheFrameEndsTheProgram) {
    new TForm3(frame);
    uitest::settle();
    frame->Close();
    EXPECT_TRUE(app.Terminated());
}

TEST_F(MdiTest, AChildWiderThanTheFrameOpensAtItsSizeInsideTheFrame) {
    new TForm3(frame);
    uitest::settle();
    new TWideForm(frame);
    uitest::settle();
    QRect room = frame->mdiArea()->viewport()->rect();
    QRect placed = frame->mdiArea()->subWindowList().at(1)->geometry();
    EXPECT_EQ(placed.width(), 2000) << "the child was squeezed";
    EXPECT_TRUE(room.contains(placed.topLeft())) << "placed at " << placed.x() << "," << placed.y();
    EXPECT_TRUE(frame->mdiArea()->horizontalScrollBar()->isVisible())
        << "the frame does not scroll to the rest of the child";
}

// Ragamu's sales window: a grid 753 pixels wide and a close button at 648 in
// a frame 696 pixels wide. The window keeps its size, the frame scrolls, and
// a control that gets the focus is scrolled into view.
TEST_F(MdiTest, TheFrameScrollsToTheFocusedControlOfALargeChild) {
    auto* child = new TSalesForm(frame);
    uitest::settle();
    EXPECT_EQ(child->ClientWidth(), 777) << "the child was squeezed";
    EXPECT_EQ(child->ClientHeight(), 289);
    QMdiArea* area = frame->mdiArea();
    ASSERT_TRUE(area->horizontalScrollBar()->isVisible());
    auto inView = [area](QWidget* w) {
        return area->viewport()->rect().contains(
            QRect(w->mapTo(area->viewport(), QPoint(0, 0)), w->size()));
    };
    EXPECT_FALSE(inView(child->BitBtn1)) << "the button was visible without scrolling";
    uitest::typeKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), child->BitBtn1);
    EXPECT_TRUE(inView(child->BitBtn1)) << "the focused button is out of view";
    uitest::typeKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), child->Edit1);
    EXPECT_EQ(child->Edit1->mapTo(area->viewport(), QPoint(0, 0)).x() >= 0, true)
        << "the start of the focused edit is out of view";
}

// Where the thumb of a frame's scroll bar stands: its centre, in the bar.
QPoint thumbCentre(QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return bar->style()
        ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
        .center();
}

// Drags the thumb with the mouse, through the bar's window, to the far end
// of the bar.
void dragThumbToTheEnd(QScrollBar* bar) {
    QWidget* window = bar->window();
    const QPoint centre = thumbCentre(bar);
    const QPoint end = bar->orientation() == Qt::Horizontal ? QPoint(bar->width() - 1, centre.y())
                                                            : QPoint(centre.x(), bar->height() - 1);
    const QPoint from = bar->mapTo(window, centre);
    const QPoint to = bar->mapTo(window, end);
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(window->windowHandle(), from + (to - from) * step / 4);
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, to);
    uitest::settle();
}

// A child larger than the frame opens with its top left corner in view and
// the thumbs at the start of their bars. A thumb dragged to the end of its bar
// shows the child's far edge there, and the frame stays where it was dragged
// when the focus comes back to the child with its window.
TEST_F(MdiTest, TheThumbsOfTheFramesScrollBarsStandForThePartShown) {
    auto* child = new TLargeForm(frame);
    uitest::settle();
    ASSERT_EQ(QApplication::focusWidget(), child->Edit1);
    QMdiArea* area = frame->mdiArea();
    QWidget* view = area->viewport();
    QWidget* subWindow = area->subWindowList().at(0);
    struct Case {
        const char* bar;
        QScrollBar* scrollBar;
        std::function<int()> start;  // of the child, in the view
        std::function<int()> end;
        int room;
    };
    const Case cases[] = {
        {"horizontal", area->horizontalScrollBar(), [&] { return subWindow->x(); },
         [&] { return subWindow->geometry().right() + 1; }, view->width()},
        {"vertical", area->verticalScrollBar(), [&] { return subWindow->y(); },
         [&] { return subWindow->geometry().bottom() + 1; }, view->height()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        ASSERT_TRUE(c.scrollBar->isVisible());
        EXPECT_EQ(c.start(), 0);
        EXPECT_EQ(c.scrollBar->value(), c.scrollBar->minimum())
            << "the thumb stands away from the start while the child's start is shown";
    }
    QWidget other;
    other.resize(200, 100);
    other.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        ASSERT_TRUE(uitest::activate(frame));
        dragThumbToTheEnd(c.scrollBar);
        EXPECT_EQ(c.scrollBar->value(), c.scrollBar->maximum());
        EXPECT_EQ(c.end(), c.room) << "the far edge of the child is not at the edge of the view";

        // Another window has the keyboard for a while.
        ASSERT_TRUE(uitest::activate(&other));
        ASSERT_TRUE(uitest::activate(frame));
        EXPECT_EQ(QApplication::focusWidget(), child->Edit1);
        EXPECT_EQ(c.scrollBar->value(), c.scrollBar->maximum())
            << "the frame scrolled back when the focus came back";
        EXPECT_EQ(c.end(), c.room);
    }
}

TEST_F(MdiTest, ClientSizeSetBeforeTheFirstShowingIsKept) {
    auto* child = new TClientSizedForm(frame);
    uitest::settle();
    EXPECT_EQ(child->ClientWidth(), 300);
    EXPECT_EQ(child->ClientHeight(), 200);
    EXPECT_GT(child->Height(), 200) << "the title bar took room from the client";
}

TEST(MdiWithoutFrameTest, CreatingAChildFailsWithTheWindowLayersError) {
    uitest::ScriptedDialogs script;
    TApplication app;
    app.CreateForm<TForm>();
    try {
        TForm3 child(nullptr);
        FAIL() << "an MDI child was created without an MDI frame";
    } catch (const db::Exception& e) {
        EXPECT_EQ(e.Message(),
                  "Cannot create the MDI child window Form3: the program has no MDI main window");
    }
}

}  // namespace
