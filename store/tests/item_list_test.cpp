// The item master list: "Hapus" with its two questions, "Tambah" and "Edit"
// showing their windows, the buttons without an action.
#include <gtest/gtest.h>

#include <QTest>
#include <utility>

#include "datamodule2.h"
#include "store_fixture.h"
#include "ui/testing/window_test_support.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"

namespace {

using namespace kedaiva;
using kedaivatest::StoreFixture;

// Each test seeds two items and then shows Form2 modally. Handlers queued with script.onModal run
// in order, one for each modal window that comes up.
class ItemListTest : public StoreFixture {
  protected:
    void SetUp() override {
        addRows("Barang.db", {{"A0001", "Sabun", 10.0, 2500.0, 2000.0},
                              {"A0002", "Sampo", 5.0, 9000.0, 7000.0}});
        ASSERT_TRUE(start());
    }
    // Counts through a query on the file itself, so only rows actually posted to Barang.db are
    // counted.
    qint64 itemCount() const {
        return fileValue("Barang.db", "SELECT count(*) FROM Barang").toLongLong();
    }
};

TEST_F(ItemListTest, HapusDeletesOnlyAfterTwoYes) {
    struct Case {
        const char* name;
        std::vector<int> answers;
        qint64 itemsLeft;
    } cases[] = {
        {"No to the first question", {ui::mrNo}, 2},
        {"Yes then No", {ui::mrYes, ui::mrNo}, 2},
        {"Yes and Yes", {ui::mrYes, ui::mrYes}, 1},
    };
    const QStringList questions = {"Akan Menghapus data ?", "Anda yakin ?"};
    // messages() keeps growing across the cases, so asked holds how many came before: 0, then 1,
    // then 3, ending at 5 after the third case.
    size_t asked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queued answers are taken in order by the message dialogs, one per question.
        for (int a : c.answers)
            script.answer(a);
        // A fresh handler is needed for each case, because each handler serves one modal showing.
        script.onModal([](ui::TForm&) { QTest::mouseClick(Form2->SpeedButton3, Qt::LeftButton); });
        Form2->ShowModal();
        ASSERT_EQ(script.messages().size(), asked + c.answers.size());
        for (size_t i = 0; i < c.answers.size(); ++i) {
            const uitest::RecordedMessage& m = script.messages()[asked + i];
            EXPECT_EQ(m.text, questions[int(i)]);
            EXPECT_EQ(m.type, ui::mtInformation);
            EXPECT_EQ(m.buttons, ui::TMsgDlgButtons({ui::mbYes, ui::mbNo}));
        }
        asked = script.messages().size();
        // Only two Yes answers delete anything: two items remain after the first two cases, and
        // one after the third.
        EXPECT_EQ(itemCount(), c.itemsLeft);
    }
    EXPECT_EQ(fileValue("Barang.db", "SELECT KodeBrg FROM Barang"), "A0002")
        << "the current (first) item was deleted";
}

TEST_F(ItemListTest, HapusOnAnEmptyTableAsksTwiceThenFailsWithTheEmptyTableError) {
    fileExec("Barang.db", "DELETE FROM Barang");
    // Refresh lets the table see the rows that were removed directly in the file.
    DataModule2->Tablebrg->Refresh();
    script.answer(ui::mrYes).answer(ui::mrYes);
    script.onModal([](ui::TForm&) { QTest::mouseClick(Form2->SpeedButton3, Qt::LeftButton); });
    Form2->ShowModal();
    // After both questions the delete itself fails, and the error carries the table component's
    // name.
    EXPECT_EQ(script.errors(),
              QStringList{"Tablebrg: Cannot perform this operation on an empty dataset"});
}

TEST_F(ItemListTest, HapusDuringANewRowDiscardsItAndDeletesNoStoredItem) {
    script.answer(ui::mrYes).answer(ui::mrYes);
    script.onModal([](ui::TForm&) {
        Form2->DBGrid1->SetFocus();
        // Insert in the grid starts a new row. Hapus then returns the table to browsing, so the
        // new row is dropped and both stored items survive.
        QTest::keyClick(Form2->DBGrid1, Qt::Key_Insert);
        ASSERT_EQ(DataModule2->Tablebrg->State(), db::dsInsert);
        QTest::mouseClick(Form2->SpeedButton3, Qt::LeftButton);
        EXPECT_EQ(DataModule2->Tablebrg->State(), db::dsBrowse);
    });
    Form2->ShowModal();
    EXPECT_EQ(itemCount(), 2);
}

TEST_F(ItemListTest, TambahAndEditShowTheirWindowsModally) {
    // The first handler serves Form2 and clicks the new-item button once and the edit button
    // twice; the next three handlers serve the windows those clicks open, in that order.
    script.onModal([](ui::TForm&) {
        QTest::mouseClick(Form2->SpeedButton1, Qt::LeftButton);
        QTest::mouseClick(Form2->SpeedButton2, Qt::LeftButton);
        QTest::mouseClick(Form2->SpeedButton2, Qt::LeftButton);
    });
    script.onModal([](ui::TForm& form) { EXPECT_EQ(&form, Form3); });
    script.onModal([](ui::TForm& form) { EXPECT_EQ(&form, Form4); });
    script.onModal([](ui::TForm& form) { EXPECT_EQ(&form, Form4) << "the same window again"; });
    Form2->ShowModal();
    EXPECT_EQ(script.modalForms(), (QStringList{"Form2", "Form3", "Form4", "Form4"}));
}

TEST_F(ItemListTest, TheGridShowsTheItemsAndANewItemOnceTheNewItemWindowCloses) {
    auto cell = [](int row, int column) {
        return Form2->DBGrid1->model()->index(row, column).data().toString();
    };
    script.onModal([&](ui::TForm&) {
        QStringList titles;
        for (int c = 0; c < Form2->DBGrid1->model()->columnCount(); ++c)
            titles << Form2->DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(titles, (QStringList{"KodeBrg", "NamaBrg", "Stok", "Harga", "HargaRata"}));
        // Column 1, the name column, is 64 pixels wide, and unlike the inquiry grid this one is
        // editable.
        EXPECT_EQ(Form2->DBGrid1->columnWidth(1), 64);
        EXPECT_FALSE(Form2->DBGrid1->ReadOnly());
        EXPECT_EQ(Form2->DBGrid1->model()->rowCount(), 2);
        // The checks after this click count on the new-item window, run by the next handler,
        // having already saved B0001 and closed.
        QTest::mouseClick(Form2->SpeedButton1, Qt::LeftButton);
        ASSERT_EQ(Form2->DBGrid1->model()->rowCount(), 3);
        EXPECT_EQ(cell(2, 0), "B0001");
        EXPECT_EQ(cell(2, 1), "Beras");
        EXPECT_EQ(cell(2, 2), "30");
    });
    script.onModal([](ui::TForm&) {
        // Typing "B" over the selected code makes the window propose B0001.
        Form3->Edit1->selectAll();
        QTest::keyClicks(Form3->Edit1, "B");
        ASSERT_EQ(Form3->Edit1->Text(), "B0001");
        for (auto [edit, text] :
             {std::pair{Form3->Edit2, "Beras"}, std::pair{Form3->Edit3, "30"},
              std::pair{Form3->Edit4, "72000"}, std::pair{Form3->Edit5, "65000"}}) {
            // Each edit is focused and fully selected, so the typed text replaces its content.
            edit->SetFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
        }
        QTest::mouseClick(Form3->BitBtn1, Qt::LeftButton);
    });
    Form2->ShowModal();
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
}

TEST_F(ItemListTest, TheNavigatorMovesTheCurrentItemWithItsFourButtons) {
    script.onModal([](ui::TForm&) {
        ui::TDBNavigator* nav = Form2->DBNavigator1;
        for (ui::TNavigateBtn b :
             {ui::nbInsert, ui::nbDelete, ui::nbEdit, ui::nbPost, ui::nbCancel, ui::nbRefresh})
            EXPECT_FALSE(nav->button(b)->isVisibleTo(nav)) << b;
        EXPECT_TRUE(nav->Flat());
        // The grid's current row follows the table cursor: Last reaches A0002 on row 1, and Prior
        // goes back to A0001.
        QTest::mouseClick(nav->button(ui::nbLast), Qt::LeftButton);
        EXPECT_EQ(DataModule2->TablebrgKodeBrg->AsString(), "A0002");
        EXPECT_EQ(Form2->DBGrid1->currentIndex().row(), 1);
        QTest::mouseClick(nav->button(ui::nbPrior), Qt::LeftButton);
        EXPECT_EQ(DataModule2->TablebrgKodeBrg->AsString(), "A0001");
    });
    Form2->ShowModal();
}

TEST_F(ItemListTest, CariAndCloseDoNothing) {
    script.onModal([](ui::TForm&) {
        // The fourth and fifth speed buttons open no window, show no message, delete nothing and
        // leave Form2 shown.
        for (ui::TSpeedButton* b : {Form2->SpeedButton4, Form2->SpeedButton5})
            QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_TRUE(Form2->Visible());
    });
    Form2->ShowModal();
    EXPECT_EQ(script.modalForms(), QStringList{"Form2"});
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(itemCount(), 2);
}

}  // namespace
