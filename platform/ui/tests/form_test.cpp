// Forms and the application: creation order and the main form, closing,
// activation, the end of Run, scrolling, fonts.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "ui/application.h"
#include "ui/button.h"
#include "ui/data_module.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/testing/scripted_dialogs.h"
#include "ui/testing/window_test_support.h"

namespace {

using namespace ui;

// A form that counts how often its OnCreate and OnActivate run; its edit starts with the text
// "Edit1".
class CountingForm : public TForm {
  public:
    explicit CountingForm(QWidget* owner) : TForm(owner, "Form8") {
        SetBounds(50, 50, 379, 205);
        Edit1 = new TEdit(this, "Edit1");
        Edit1->SetText("Edit1");
        OnCreate = [this] { ++creates; };
        OnActivate = [this] { ++activations; };
    }
    TEdit* Edit1;
    int creates = 0;
    int activations = 0;
};

// Members are built in declaration order and destroyed in reverse, so the dialog script outlives
// the application.
class FormTest : public ::testing::Test {
  protected:
    uitest::ScriptedDialogs script;
    TApplication app;
};

// The first form created becomes the main form. Forms start hidden, a data module has no parent
// widget, and settle checks that OnCreate does not run again later.
TEST_F(FormTest, FirstFormCreatedIsTheMainFormAndEachIsCreatedOnce) {
    auto* login = app.CreateForm<CountingForm>();
    auto* menu = app.CreateForm<CountingForm>();
    auto* module = app.CreateForm<TDataModule>();
    EXPECT_EQ(app.MainForm(), login);
    EXPECT_EQ(login->creates, 1);
    EXPECT_EQ(menu->creates, 1);
    EXPECT_FALSE(login->Visible()) << "forms are created hidden";
    EXPECT_EQ(module->parent(), nullptr);
    uitest::settle();
    EXPECT_EQ(login->creates, 1) << "OnCreate ran twice";
}

// Closing a form that is not the main one only hides it. Shown again, its edit keeps the initial
// text with "budi" typed after it, and the program is not ended.
TEST_F(FormTest, ClosingAFormThatIsNotTheMainFormHidesItAndKeepsItsTexts) {
    app.CreateForm<CountingForm>()->Show();
    auto* other = app.CreateForm<CountingForm>();
    other->Show();
    QTest::keyClicks(other->Edit1, "budi");
    other->Close();
    uitest::settle();
    ASSERT_FALSE(other->Visible());
    other->Show();
    EXPECT_EQ(other->Edit1->Text(), "Edit1budi");
    EXPECT_FALSE(app.Terminated());
}

// With caFree the form is deleted; the QPointer becomes null once settle has let queued events
// run.
TEST_F(FormTest, CloseActionFreeDestroysTheForm) {
    app.CreateForm<CountingForm>();
    QPointer<CountingForm> other = app.CreateForm<CountingForm>();
    other->OnClose = [](TCloseAction& action) { action = caFree; };
    other->Show();
    other->Close();
    uitest::settle();
    EXPECT_TRUE(other.isNull());
}

TEST_F(FormTest, ClosingTheMainFormEndsRun) {
    auto* main = app.CreateForm<CountingForm>();
    // A zero-delay timer closes the main form only once Run's event loop is going, so Run returns
    // and reports Terminated.
    QTimer::singleShot(0, main, [main] { main->Close(); });
    app.Run();
    EXPECT_TRUE(app.Terminated());
    EXPECT_FALSE(main->Visible());
}

// After SetMainForm, closing the old main form leaves the program running; closing the new one
// ends Run.
TEST_F(FormTest, ChangedMainFormEndsRunInsteadOfTheFirst) {
    auto* login = app.CreateForm<CountingForm>();
    auto* menu = app.CreateForm<CountingForm>();
    QTimer::singleShot(0, login, [&] {
        menu->Show();
        app.SetMainForm(menu);
        login->Close();
        EXPECT_FALSE(app.Terminated()) << "closing the old main form ended the program";
        menu->Close();
    });
    app.Run();
    EXPECT_TRUE(app.Terminated());
}

// OnActivate counts each time a form becomes the active window. Activating a plain widget and
// coming back does not count a new activation.
TEST_F(FormTest, OnActivateRunsOnFirstShowingAndOnEveryReturn) {
    auto* first = app.CreateForm<CountingForm>();
    auto* second = app.CreateForm<CountingForm>();
    first->Show();
    ASSERT_TRUE(uitest::activate(first));
    EXPECT_EQ(first->activations, 1);

    second->Show();
    ASSERT_TRUE(uitest::activate(second));
    EXPECT_EQ(second->activations, 1);
    ASSERT_TRUE(uitest::activate(first));
    EXPECT_EQ(first->activations, 2);

    // A window that is not a form (a message box, a preview) does not count.
    QWidget box;
    box.show();
    ASSERT_TRUE(uitest::activate(&box));
    ASSERT_TRUE(uitest::activate(first));
    EXPECT_EQ(first->activations, 2) << "a window that is not a form counted as one";
}

// A scroll position of 110 set before Show is kept. The button at y=8 then lies at 8-110 = -102 in
// the form's window, above the visible part.
TEST_F(FormTest, FormOpensScrolledDownWhenItsContentsAreLarger) {
    auto* form = app.CreateForm<TForm>();
    form->SetBounds(0, 0, 824, 567);
    auto* button = new TButton(form, "Button1");
    button->SetBounds(32, 8, 75, 25);
    auto* page = new TEdit(form, "Page");
    page->SetBounds(-16, 48, 816, 1056);
    form->VertScrollBar()->SetPosition(110);
    form->Show();
    uitest::settle();
    EXPECT_EQ(form->VertScrollBar()->Position(), 110);
    QPoint buttonInWindow = button->mapTo(form, QPoint(0, 0));
    EXPECT_EQ(buttonInWindow.y(), 8 - 110) << "the buttons must lie above the visible part";
}

// The programs' fonts are shown in installed faces of the same widths, at
// the pixel size that their points have at 96 dots per inch.
TEST_F(FormTest, TheProgramsFontsAreShownInFacesOfTheSameWidths) {
    // Matching of the font name ignores case. Pixels are points at 96 dpi, 96/72 per point,
    // rounded: 8 gives 10.67, so 11; 10 gives 13; 12 gives 16; 9 gives 12. Name and Size read back
    // exactly as set.
    struct Case {
        const char* name;
        int points;
        QString family;
        int pixels;
    };
    const Case cases[] = {
        {"MS Sans Serif", 8, "Liberation Sans", 11},
        {"MS Sans Serif", 10, "Liberation Sans", 13},
        {"ms sans serif", 12, "Liberation Sans", 16},
        {"Arial", 10, "Liberation Sans", 13},
        {"Times New Roman", 10, "Liberation Serif", 13},
        {"Courier New", 9, "Liberation Mono", 12},
        {"DejaVu Sans", 8, "DejaVu Sans", 11},
    };
    auto* form = app.CreateForm<CountingForm>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.points));
        form->Font()->SetName(c.name);
        form->Font()->SetSize(c.points);
        EXPECT_EQ(form->Edit1->font().family(), c.family);
        EXPECT_EQ(form->Edit1->font().pixelSize(), c.pixels);
        EXPECT_EQ(form->Font()->Name(), c.name);
        EXPECT_EQ(form->Font()->Size(), c.points);
    }
}

// A form names no font: it has "MS Sans Serif" of 8 points, in which a
// caption laid out at x=8 before an edit at x=80 ends before the edit.
TEST_F(FormTest, AFormStartsWithMsSansSerifOfEightPoints) {
    // A new form reports an 8-point MS Sans Serif, shown as 11-pixel Liberation Sans. Each
    // caption's width added to x=8 must stay under 80.
    auto* form = app.CreateForm<CountingForm>();
    EXPECT_EQ(form->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(form->Font()->Size(), 8);
    EXPECT_EQ(form->Edit1->font().family(), "Liberation Sans");
    EXPECT_EQ(form->Edit1->font().pixelSize(), 11);
    const QFontMetrics metrics(form->Edit1->font());
    for (const char* caption : {"Kode barang", "Nama Barang", "Kode Suplier"})
        EXPECT_LT(8 + metrics.horizontalAdvance(caption), 80) << caption;
}

}  // namespace
