// The window as the program starts it: the main window with its caption,
// size, font, buttons and report page at their places, the closed query, and
// the tab order; the close box ends the program without a question.
#include "urutama_fixture.h"

namespace urutamatest {
namespace {

TEST_F(UrutamaTest, StartsWithTheListWindowAsMainWindowAndTheQueryClosed) {
    EXPECT_EQ(app->MainForm(), Form1);
    EXPECT_EQ(Form1->Caption(), "Form1");
    EXPECT_EQ(Form1->Width(), 823);
    EXPECT_EQ(Form1->Height(), 480);
    EXPECT_EQ(Form1->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(Form1->Font()->Size(), 8);
    EXPECT_FALSE(Form1->Query1->Active());
    EXPECT_EQ(Form1->Query1->DatabaseName(), dir.path());
    EXPECT_EQ(Form1->Query1->SQL.Text(), "select* from siswa order by Nama\n");
    EXPECT_EQ(Form1->QuickRep1->DataSet(), Form1->Query1);
}

TEST_F(UrutamaTest, ButtonsAndReportPageLieAtTheirPlaces) {
    for (const auto& [button, caption, bounds] :
         {std::tuple{Form1->Button1, "Print", QRect(64, 8, 75, 25)},
          std::tuple{Form1->Button2, "Preview", QRect(216, 8, 75, 25)},
          std::tuple{Form1->Button3, "Close", QRect(336, 8, 75, 25)}}) {
        SCOPED_TRACE(button->Name().toStdString());
        EXPECT_EQ(button->Caption(), caption);
        EXPECT_EQ(button->geometry(), bounds);
    }
    // The A4 page at 96 pixels per inch, 8 pixels left of the window's edge.
    EXPECT_EQ(Form1->QuickRep1->geometry(), QRect(-8, 80, 794, 1123));
}

TEST_F(UrutamaTest, TabMovesFromPrintToPreviewToClose) {
    showWindow();
    Form1->Button1->SetFocus();
    ASSERT_TRUE(Form1->Button1->hasFocus());
    QTest::keyClick(Form1->Button1, Qt::Key_Tab);
    EXPECT_TRUE(Form1->Button2->hasFocus());
    QTest::keyClick(Form1->Button2, Qt::Key_Tab);
    EXPECT_TRUE(Form1->Button3->hasFocus());
}

TEST_F(UrutamaTest, CloseBoxEndsTheProgramWithoutAQuestion) {
    bool ended = runAndDo([] { Form1->close(); });
    EXPECT_TRUE(ended);
    EXPECT_TRUE(script.messages().empty());
}

}  // namespace
}  // namespace urutamatest
