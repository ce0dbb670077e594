// The window as the program starts it: the main window with its caption,
// size, font, buttons and report page at their places, opening scrolled down
// with the buttons out of sight, and the tab order of the buttons.
#include <QPoint>

#include "cetarin_fixture.h"

namespace cetarintest {
namespace {

TEST_F(CetarinTest, StartsWithTheReportWindowAsMainWindowAndTheTableClosed) {
    EXPECT_EQ(app->MainForm(), Form1);
    EXPECT_EQ(Form1->Caption(), "Form1");
    EXPECT_EQ(Form1->Width(), 824);
    EXPECT_EQ(Form1->Height(), 567);
    EXPECT_EQ(Form1->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(Form1->Font()->Size(), 10);
    EXPECT_FALSE(Form1->Table1->Active());
    EXPECT_EQ(Form1->Table1->DatabaseName(), dir.path());
    EXPECT_EQ(Form1->Table1->TableName(), "Siswa.db");
}

TEST_F(CetarinTest, ButtonsAndReportPageLieAtTheirPlaces) {
    struct Place {
        ui::TButton* button;
        QString caption;
        QRect bounds;
    };
    const Place places[] = {
        {Form1->Button1, "Preview", QRect(32, 8, 75, 25)},
        {Form1->Button2, "Print", QRect(112, 8, 75, 25)},
        {Form1->Button3, "Close", QRect(192, 8, 75, 25)},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.button->Name().toStdString());
        EXPECT_EQ(place.button->Caption(), place.caption);
        EXPECT_EQ(place.button->geometry(), place.bounds);
    }
    // The Letter page at 96 pixels per inch.
    EXPECT_EQ(Form1->QuickRep1->geometry(), QRect(-16, 48, 816, 1056));
}

TEST_F(CetarinTest, OpensScrolledDownWithTheButtonsOutOfSight) {
    showWindow();
    EXPECT_EQ(Form1->VertScrollBar()->Position(), 110);
    for (ui::TButton* button : {Form1->Button1, Form1->Button2, Form1->Button3})
        EXPECT_TRUE(button->visibleRegion().isEmpty())
            << button->Caption().toStdString() << " is in sight";
    // The page starts 62 pixels above the visible part and 16 left of it.
    QWidget* view = Form1->QuickRep1->parentWidget()->parentWidget();
    EXPECT_EQ(Form1->QuickRep1->mapTo(view, QPoint(0, 0)), QPoint(-16, -62));
    EXPECT_FALSE(Form1->QuickRep1->visibleRegion().isEmpty());

    Form1->VertScrollBar()->SetPosition(0);
    uitest::settle();
    EXPECT_FALSE(Form1->Button1->visibleRegion().isEmpty()) << "scrolling up shows the buttons";
}

TEST_F(CetarinTest, TabMovesFromPreviewToPrintToClose) {
    showWindow();
    Form1->Button1->SetFocus();
    ASSERT_TRUE(Form1->Button1->hasFocus());
    QTest::keyClick(Form1->Button1, Qt::Key_Tab);
    EXPECT_TRUE(Form1->Button2->hasFocus());
    QTest::keyClick(Form1->Button2, Qt::Key_Tab);
    EXPECT_TRUE(Form1->Button3->hasFocus());
}

}  // namespace
}  // namespace cetarintest
