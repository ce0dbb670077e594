// The item edit window through its real controls, shown by "Edit" of the item
// master list: the nearest search by code or by name as the user types, the
// order left on the shared item table by each way of closing, and "&Save" and
// "C&ancel" on the current item.
#include <gtest/gtest.h>

#include <QTest>

#include "datamodule2.h"
#include "store_fixture.h"
#include "ui/testing/window_test_support.h"
#include "unit2.h"
#include "unit4.h"

namespace {

using namespace kedaiva;
using kedaivatest::choose;
using kedaivatest::click;
using kedaivatest::StoreFixture;
using kedaivatest::typeOver;

// "kecap" is lower-case so the name order and the search are seen across letter case.
class ItemEditTest : public StoreFixture {
  protected:
    void SetUp() override {
        addRows("Barang.db", {{"A0001", "Sabun", 10.0, 2500.0, 2000.0},
                              {"A0002", "Sampo", 5.0, 9000.0, 7000.0},
                              {"B0001", "Beras", 30.0, 72000.0, 65000.0},
                              {"K0001", "kecap", 12.0, 8000.0, 6500.0}});
        ASSERT_TRUE(start());
    }
    // Shows the item master list and runs the code inside the item edit
    // window that its "Edit" shows.
    void inItemEdit(std::function<void()> code) {
        // The handlers run in turn for each modal window: the first clicks "Edit" in the list,
        // which shows the item edit window modally, and the second runs the code inside it.
        script.onModal([](ui::TForm&) { click(Form2->SpeedButton2); });
        script.onModal([code](ui::TForm&) { code(); });
        Form2->ShowModal();
    }
    static QString current() { return Form4->DBEdit1->Text() + " " + Form4->DBEdit2->Text(); }
    // The grid's first row tells which order the list shows the items in.
    static QString firstRowOfTheItemList() {
        return Form2->DBGrid1->model()->index(0, 0).data().toString();
    }
    // The stock is read back from the file through its own connection, not through the module's
    // table.
    double fileStock(const QString& code) const {
        return fileValue("Barang.db", "SELECT Stok FROM Barang WHERE KodeBrg='" + code + "'")
            .toDouble();
    }
};

// The search lands on the first entry at or after the typed text, else on the last: by name,
// Beras, kecap, Sabun, Sampo, "c" lands on kecap, "" on Beras and "zz" on Sampo; "KE" finding
// kecap shows letter case is ignored.
TEST_F(ItemEditTest, TheSearchFindsTheNearestItemOnTheChosenOrderAsTheUserTypes) {
    struct Case {
        const char* order;
        QString typed;
        QString shown;
    } cases[] = {
        {"Nama barang", "sab", "A0001 Sabun"}, {"Nama barang", "sam", "A0002 Sampo"},
        {"Nama barang", "KE", "K0001 kecap"},  {"Nama barang", "c", "K0001 kecap"},
        {"Nama barang", "", "B0001 Beras"},    {"Nama barang", "zz", "A0002 Sampo"},
        {"Kode barang", "B", "B0001 Beras"},   {"Kode barang", "A0002", "A0002 Sampo"},
        {"Kode barang", "", "A0001 Sabun"},
    };
    // All cases run in one window, each starting from the item the last one left.
    inItemEdit([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.order) + " / " + c.typed.toStdString());
            choose(Form4->ComboBox1, c.order);
            typeOver(Form4->Edit1, c.typed);
            EXPECT_EQ(current(), c.shown);
        }
    });
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
}

// No order has been chosen yet and the table is in code order; no code sorts at or after "s", so
// the search stops on the last code, K0001.
TEST_F(ItemEditTest, BeforeAnyChoiceTheSearchRunsOnTheOrderTheItemTableHas) {
    inItemEdit([] {
        EXPECT_EQ(Form4->ComboBox1->Text(), "Kunci");
        typeOver(Form4->Edit1, "s");
        EXPECT_EQ(current(), "K0001 kecap") << "code order: the first code at or after s";
    });
}

// Text that is none of the combo's choices still switches the item table to NamaIdx.
TEST_F(ItemEditTest, ATextTypedIntoTheComboOrdersByName) {
    inItemEdit([] {
        typeOver(Form4->ComboBox1->lineEdit(), "apa saja");
        EXPECT_EQ(DataModule2->Tablebrg->IndexName(), "NamaIdx");
        typeOver(Form4->Edit1, "b");
        EXPECT_EQ(current(), "B0001 Beras");
    });
}

// Only "&Close" puts the item table back into code order; the close box
// leaves the name order for the item master list and every other window.
TEST_F(ItemEditTest, TheCloseBoxKeepsTheNameOrderAndCloseGoesBackToTheCodeOrder) {
    // Edit is clicked twice: after the window closed by its close box the list is in name order,
    // after the one closed by Close it is in code order again.
    script.onModal([](ui::TForm&) {
        click(Form2->SpeedButton2);
        EXPECT_EQ(firstRowOfTheItemList(), "B0001") << "the list shows the items by name";
        click(Form2->SpeedButton2);
        EXPECT_EQ(firstRowOfTheItemList(), "A0001") << "the list shows the items by code";
    });
    script.onModal([](ui::TForm&) {
        choose(Form4->ComboBox1, "Nama barang");
        Form4->close();
    });
    // The window comes back with the name choice and NamaIdx kept; SpeedButton3 is Close.
    script.onModal([](ui::TForm&) {
        EXPECT_EQ(Form4->ComboBox1->Text(), "Nama barang");
        EXPECT_EQ(DataModule2->Tablebrg->IndexName(), "NamaIdx");
        click(Form4->SpeedButton3);
        EXPECT_FALSE(Form4->Visible());
    });
    Form2->ShowModal();
    // An empty IndexName is the code order the table starts in.
    EXPECT_EQ(DataModule2->Tablebrg->IndexName(), "");
}

TEST_F(ItemEditTest, SaveStoresWhatWasTypedAndCancelDropsIt) {
    inItemEdit([this] {
        // Edit1 is the search, so typing the code moves to A0002 before its stock is typed.
        typeOver(Form4->Edit1, "A0002");
        typeOver(Form4->DBEdit3, "25");
        EXPECT_EQ(DataModule2->Tablebrg->State(), db::dsEdit);
        click(Form4->SpeedButton1);
        EXPECT_EQ(DataModule2->Tablebrg->State(), db::dsBrowse);
        EXPECT_EQ(fileStock("A0002"), 25.0) << "the typed text is written and posted";

        typeOver(Form4->DBEdit2, "Sampo Bayi");
        // Cancel drops the typed name, in the edit and in the file alike.
        click(Form4->SpeedButton2);
        EXPECT_EQ(DataModule2->Tablebrg->State(), db::dsBrowse);
        EXPECT_EQ(Form4->DBEdit2->Text(), "Sampo");
        EXPECT_EQ(fileValue("Barang.db", "SELECT NamaBrg FROM Barang WHERE KodeBrg='A0002'"),
                  "Sampo");

        click(Form4->SpeedButton1);
        click(Form4->SpeedButton2);
        EXPECT_EQ(current(), "A0002 Sampo") << "nothing pending: nothing happens";
    });
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
}

TEST_F(ItemEditTest, SaveOfANewItemBegunInTheListNeedsAChange) {
    script.onModal([](ui::TForm&) {
        Form2->DBGrid1->SetFocus();
        // The Insert key in the list's grid starts a new row, which Edit carries into the item
        // edit window still in insert.
        QTest::keyClick(Form2->DBGrid1, Qt::Key_Insert);
        ASSERT_EQ(DataModule2->Tablebrg->State(), db::dsInsert);
        click(Form2->SpeedButton2);
    });
    script.onModal([](ui::TForm&) {
        click(Form4->SpeedButton1);
        EXPECT_EQ(DataModule2->Tablebrg->State(), db::dsInsert) << "an untouched row stays";
        typeOver(Form4->DBEdit2, "Gula");
        click(Form4->SpeedButton1);
        EXPECT_EQ(DataModule2->Tablebrg->State(), db::dsBrowse);
    });
    Form2->ShowModal();
    EXPECT_EQ(fileValue("Barang.db", "SELECT count(*) FROM Barang WHERE NamaBrg='Gula'"), 1);
}

TEST_F(ItemEditTest, ARefusedPostShowsTheErrorAndTheEditStaysUntilCancel) {
    // The trigger makes every update of Barang fail with its own message.
    ASSERT_EQ(fileExec("Barang.db",
                       "CREATE TRIGGER terkunci BEFORE UPDATE ON Barang "
                       "BEGIN SELECT RAISE(ABORT, 'barang terkunci'); END"),
              "");
    inItemEdit([this] {
        typeOver(Form4->DBEdit4, "3000");
        // The refused post's error names the table and its file and carries the trigger's message;
        // the record stays in edit until Cancel brings back the stored 2500.
        click(Form4->SpeedButton1);
        ASSERT_EQ(script.errors().size(), 1);
        EXPECT_TRUE(script.errors().first().startsWith("Tablebrg (Barang.db)"))
            << script.errors().first().toStdString();
        EXPECT_TRUE(script.errors().first().contains("barang terkunci"));
        EXPECT_EQ(DataModule2->Tablebrg->State(), db::dsEdit);
        click(Form4->SpeedButton2);
        EXPECT_EQ(DataModule2->Tablebrg->State(), db::dsBrowse);
        EXPECT_EQ(Form4->DBEdit4->Text(), "2500");
    });
}

TEST_F(ItemEditTest, TheCodeCannotBeTyped) {
    inItemEdit([] {
        EXPECT_EQ(Form4->Caption(), "edit data barang");
        // DBEdit1 takes no typing: the "Z" changes neither its text nor the table's state.
        Form4->DBEdit1->SetFocus();
        QTest::keyClicks(Form4->DBEdit1, "Z");
        EXPECT_EQ(Form4->DBEdit1->Text(), "A0001");
        EXPECT_EQ(DataModule2->Tablebrg->State(), db::dsBrowse);
    });
}

}  // namespace
