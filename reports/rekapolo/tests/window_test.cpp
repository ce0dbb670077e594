// The windows as the program starts them: the loan report TForm2 as the main
// window, the sales report TForm1 made after it and kept hidden, each with
// its caption, size, font, buttons, report page and closed tables.
#include "rekapolo_fixture.h"

namespace rekapolotest {
namespace {

// One button's expected caption and geometry in window pixels.
struct Place {
    ui::TButton* button;
    QString caption;
    QRect bounds;
};

// SCOPED_TRACE puts the button's name in each failure, so a wrong caption or place names the
// button it belongs to.
void expectPlaces(const std::vector<Place>& places) {
    for (const Place& place : places) {
        SCOPED_TRACE(place.button->Name().toStdString());
        EXPECT_EQ(place.button->Caption(), place.caption);
        EXPECT_EQ(place.button->geometry(), place.bounds);
    }
}

// Both windows must exist before the event loop runs; runAndDo returns whether the program ended
// while it ran, and here it must not, since only the main window's closing ends it.
TEST_F(RekapoloTest, StartsWithTheLoanReportAsMainWindowAndTheSalesReportHidden) {
    ASSERT_TRUE(Form2);
    ASSERT_TRUE(Form1);
    EXPECT_EQ(app->MainForm(), Form2);

    bool ended = runAndDo([] {
        EXPECT_TRUE(Form2->isVisible());
        EXPECT_FALSE(Form1->isVisible()) << "nothing shows the sales report";
    });
    EXPECT_FALSE(ended);
}

TEST_F(RekapoloTest, LoanWindowHasItsButtonsReportAndClosedTables) {
    EXPECT_EQ(Form2->Caption(), "Form2");
    EXPECT_EQ(Form2->Width(), 696);
    EXPECT_EQ(Form2->Height(), 480);
    EXPECT_EQ(Form2->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(Form2->Font()->Size(), 8);
    expectPlaces({
        {Form2->Button1, "Preview", QRect(8, 8, 75, 25)},
        {Form2->Button2, "Print", QRect(88, 8, 75, 25)},
        {Form2->Button3, "Close", QRect(168, 8, 75, 25)},
    });
    // The A4 page at 96 pixels per inch.
    EXPECT_EQ(Form2->QuickRep1->geometry(), QRect(0, 64, 794, 1123));
    // The report walks the loan table's rows.
    EXPECT_EQ(Form2->QuickRep1->DataSet(), Form2->Tablepinjam);

    for (db::TTable* table : {Form2->Tablepinjam, Form2->Tablesubpinjam}) {
        EXPECT_FALSE(table->Active()) << table->objectName().toStdString();
        EXPECT_EQ(table->DatabaseName(), dir.path());
    }
    EXPECT_EQ(Form2->Tablepinjam->TableName(), "pjmbk.db");
    EXPECT_EQ(Form2->Tablesubpinjam->TableName(), "subpjmbk.db");
}

TEST_F(RekapoloTest, SalesWindowHasItsButtonsReportAndClosedTables) {
    EXPECT_EQ(Form1->Caption(), "Form1");
    EXPECT_EQ(Form1->Width(), 833);
    EXPECT_EQ(Form1->Height(), 480);
    EXPECT_EQ(Form1->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(Form1->Font()->Size(), 8);
    // The button names run against their order on screen: Button3 is Preview at the left and
    // Button1 is Close at the right.
    expectPlaces({
        {Form1->Button3, "Preview", QRect(24, 16, 75, 25)},
        {Form1->Button2, "Print", QRect(136, 16, 75, 25)},
        {Form1->Button1, "Close", QRect(240, 16, 75, 25)},
    });
    // The same A4 page as the loan report, 794 by 1123 pixels at 96 per inch, but 8 pixels higher,
    // at top 56.
    EXPECT_EQ(Form1->QuickRep1->geometry(), QRect(0, 56, 794, 1123));
    EXPECT_EQ(Form1->QuickRep1->DataSet(), Form1->Tablejual);

    // Both tables start closed; only Preview opens them.
    for (db::TTable* table : {Form1->Tablejual, Form1->Tablesubjual}) {
        EXPECT_FALSE(table->Active()) << table->objectName().toStdString();
        EXPECT_EQ(table->DatabaseName(), dir.path());
    }
    EXPECT_EQ(Form1->Tablejual->TableName(), "juallat.db");
    EXPECT_EQ(Form1->Tablesubjual->TableName(), "subjuallat.db");
}

// Only the main window's tab order is checked; it follows the buttons from left to right, Button1
// to Button3.
TEST_F(RekapoloTest, TabMovesFromPreviewToPrintToClose) {
    showWindow(Form2);
    Form2->Button1->SetFocus();
    ASSERT_TRUE(Form2->Button1->hasFocus());
    QTest::keyClick(Form2->Button1, Qt::Key_Tab);
    EXPECT_TRUE(Form2->Button2->hasFocus());
    QTest::keyClick(Form2->Button2, Qt::Key_Tab);
    EXPECT_TRUE(Form2->Button3->hasFocus());
}

}  // namespace
}  // namespace rekapolotest
