// The window as the program starts it: the main window with its caption,
// size, font, labels, edits holding "00000", buttons and report page at
// their places, its closed data sets, and the tab order.
#include "lembarin_fixture.h"

namespace lembarintest {
namespace {

// The window is the application's main form, so closing it ends the program; both data sets stay
// closed until Preview opens them, and the report reads its rows from Query1.
TEST_F(LembarinTest, StartsWithTheReportWindowAsMainWindowAndTheDataClosed) {
    EXPECT_EQ(app->MainForm(), Form1);
    EXPECT_EQ(Form1->Caption(), "Form1");
    EXPECT_EQ(Form1->Width(), 696);
    EXPECT_EQ(Form1->Height(), 480);
    EXPECT_EQ(Form1->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(Form1->Font()->Size(), 12);

    EXPECT_FALSE(Form1->Query1->Active());
    EXPECT_EQ(Form1->Query1->DatabaseName(), dir.path());
    // SQL.Text ends in a newline because each Add appends one line; Preview clears this text and
    // adds its own range statement.
    EXPECT_EQ(Form1->Query1->SQL.Text(), "select* from juallat\n");
    EXPECT_FALSE(Form1->Tablesubjuallat->Active());
    EXPECT_EQ(Form1->Tablesubjuallat->DatabaseName(), dir.path());
    EXPECT_EQ(Form1->Tablesubjuallat->TableName(), "subjuallat.db");
    EXPECT_EQ(Form1->QuickRep1->DataSet(), Form1->Query1);
}

TEST_F(LembarinTest, ControlsLieAtTheirPlaces) {
    struct LabelPlace {
        ui::TLabel* label;
        QString caption;
        QPoint at;
    };
    for (const LabelPlace& p : {LabelPlace{Form1->Label1, "Dari", {24, 16}},
                                LabelPlace{Form1->Label2, "Kepada", {216, 16}}}) {
        // SCOPED_TRACE names the control in any failure message, since each loop runs the same
        // assertions over two controls.
        SCOPED_TRACE(p.label->Name().toStdString());
        EXPECT_EQ(p.label->Caption(), p.caption);
        EXPECT_EQ(p.label->pos(), p.at);
    }
    for (const auto& [edit, bounds] : {std::pair{Form1->Edit1, QRect(64, 8, 121, 28)},
                                       std::pair{Form1->Edit2, QRect(288, 8, 121, 28)}}) {
        SCOPED_TRACE(edit->Name().toStdString());
        EXPECT_EQ(edit->Text(), "00000");
        EXPECT_EQ(edit->geometry(), bounds);
        // MaxLength 0 leaves the edits unlimited, so a range bound longer than the five digits
        // shown is accepted as typed.
        EXPECT_EQ(edit->MaxLength(), 0) << "no length limit";
    }
    for (const auto& [button, caption, bounds] :
         {std::tuple{Form1->Button1, "Preview", QRect(432, 16, 75, 25)},
          std::tuple{Form1->Button2, "Keluar", QRect(512, 16, 75, 25)}}) {
        SCOPED_TRACE(button->Name().toStdString());
        EXPECT_EQ(button->Caption(), caption);
        EXPECT_EQ(button->geometry(), bounds);
    }
    // The A4 page at 96 pixels per inch.
    EXPECT_EQ(Form1->QuickRep1->geometry(), QRect(8, 64, 794, 1123));
}

TEST_F(LembarinTest, TabMovesFromTheEditsToPreviewToKeluar) {
    // The window is shown first because a hidden widget cannot take keyboard focus; without it
    // SetFocus would leave Edit1 unfocused and the ASSERT would stop the test.
    showWindow();
    Form1->Edit1->SetFocus();
    ASSERT_TRUE(Form1->Edit1->hasFocus());
    const std::vector<QWidget*> order{Form1->Edit2, Form1->Button1, Form1->Button2};
    QWidget* from = Form1->Edit1;
    // Each Tab press starts from the widget that should hold focus after the previous step, so a
    // break in the order shows at the step where it happens.
    for (QWidget* next : order) {
        QTest::keyClick(from, Qt::Key_Tab);
        EXPECT_TRUE(next->hasFocus()) << next->objectName().toStdString();
        from = next;
    }
}

}  // namespace
}  // namespace lembarintest
