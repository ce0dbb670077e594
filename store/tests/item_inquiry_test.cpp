// The item inquiry window through its real controls, opened from the main
// menu: the item table by code or by name with the nearest search, the
// minimum-stock list of "&Proses" on the shared query, "&Proses" enabled only
// between choosing "Stok Minimal" and the next activation, and Enter pressing
// it only then.
#include <gtest/gtest.h>

#include <QTest>

#include "daftarbrg.h"
#include "datamodule2.h"
#include "store_fixture.h"
#include "ui/testing/window_test_support.h"
#include "unit1.h"
#include "unit3.h"

namespace {

using namespace kedaiva;
using kedaivatest::choose;
using kedaivatest::click;
using kedaivatest::StoreFixture;
using kedaivatest::typeOver;

// Each test starts on four stored items with the inquiry window open and active, reached through
// the main menu's Barang2 item as a user would reach it.
class ItemInquiryTest : public StoreFixture {
  protected:
    void SetUp() override {
        // The values fill KodeBrg, NamaBrg, Stok, Harga and HargaRata in that order. The stocks
        // 10, 5, 30 and 9.5 make a minimum of 10 list only A0001 and B0001, while a minimum of 9
        // also takes K0001.
        addRows("Barang.db", {{"A0001", "Sabun", 10.0, 2500.0, 2000.0},
                              {"A0002", "Sampo", 5.0, 9000.0, 7000.0},
                              {"B0001", "Beras", 30.0, 72000.0, 65000.0},
                              {"K0001", "Kecap", 9.5, 8000.0, 6500.0}});
        ASSERT_TRUE(start());
        kedaivatest::showAndActivate(Form1);
        Form1->Barang2->Click();
        // Lets queued events run, so the window opened by the click exists before the search for
        // it.
        uitest::settle();
        // The window is found among Form1's children by its type; if several matched, the last one
        // found would be kept.
        for (QObject* child : Form1->findChildren<QObject*>())
            if (auto* window = dynamic_cast<TDaftarbrg*>(child))
                inquiry = window;
        ASSERT_NE(inquiry, nullptr);
        // Activation is what turns "&Proses" off, so every test starts with the button disabled.
        ASSERT_TRUE(uitest::activate(inquiry));
    }
    // The first column of every row the grid shows.
    QStringList gridCodes() const {
        QStringList codes;
        // Reads the grid's model rather than a dataset, so it follows whichever source the grid is
        // bound to; an empty result still gives one row with an empty code.
        for (int r = 0; r < inquiry->DBGrid1->model()->rowCount(); ++r)
            codes << inquiry->DBGrid1->model()->index(r, 0).data().toString();
        return codes;
    }
    // The item table's current record, which the nearest search moves; it stays put while the grid
    // shows the query.
    QString currentItem() const { return DataModule2->TablebrgKodeBrg->AsString(); }
    void pressEnterInTheEdit() {
        // Focus comes first so the Return key reaches Edit1 as a user's would; settling lets any
        // query and grid update finish before the checks.
        inquiry->Edit1->SetFocus();
        QTest::keyClick(inquiry->Edit1, Qt::Key_Return);
        uitest::settle();
    }

    TDaftarbrg* inquiry = nullptr;
};

TEST_F(ItemInquiryTest, TheItemsByCodeOrByNameWithTheNearestSearch) {
    EXPECT_EQ(inquiry->Caption(), "Daftar Barang");
    EXPECT_EQ(inquiry->ComboBox1->Text(), "ComboDaftar");
    EXPECT_TRUE(inquiry->DBGrid1->ReadOnly());

    // By name the order is Beras, Kecap, Sabun, Sampo, and the current item jumps to the first of
    // these; "sam" then lands on Sampo, A0002, as the nearest name.
    choose(inquiry->ComboBox1, "Nama Barang");
    EXPECT_EQ(gridCodes(), (QStringList{"B0001", "K0001", "A0001", "A0002"}));
    EXPECT_EQ(currentItem(), "B0001");
    typeOver(inquiry->Edit1, "sam");
    EXPECT_EQ(currentItem(), "A0002");

    // Code order resets the current item to A0001, and "B" finds B0001 as the nearest code;
    // neither order enables "&Proses".
    choose(inquiry->ComboBox1, "Kode Barang");
    EXPECT_EQ(gridCodes(), (QStringList{"A0001", "A0002", "B0001", "K0001"}));
    EXPECT_EQ(currentItem(), "A0001") << "the first item of the new order";
    typeOver(inquiry->Edit1, "B");
    EXPECT_EQ(currentItem(), "B0001");
    EXPECT_FALSE(inquiry->BitBtn2->isEnabled());
}

TEST_F(ItemInquiryTest, StokMinimalTenListsOnlyTheItemsWithTenOrMore) {
    choose(inquiry->ComboBox1, "Stok Minimal");
    ASSERT_TRUE(inquiry->BitBtn2->isEnabled());
    typeOver(inquiry->Edit1, "10");
    click(inquiry->BitBtn2);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
    // The minimum goes into the statement as a quoted text literal, exactly as typed.
    EXPECT_EQ(DataModule2->Query1->SQL.Text(), "Select * from barang where stok>='10'\n");
    // Running the list rebinds both the grid and the navigator to the query's source, away from
    // the item table.
    EXPECT_EQ(inquiry->DBGrid1->DataSource(), DataModule2->DataSource1);
    EXPECT_EQ(inquiry->DBNavigator1->DataSource(), DataModule2->DataSource1);
    EXPECT_EQ(gridCodes(), (QStringList{"A0001", "B0001"}));
    QStringList titles;
    for (int c = 0; c < inquiry->DBGrid1->model()->columnCount(); ++c)
        titles << inquiry->DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{"KodeBrg", "NamaBrg", "Stok", "Harga", "HargaRata"}));

    QTest::mouseClick(inquiry->DBNavigator1->button(ui::nbLast), Qt::LeftButton);
    EXPECT_EQ(DataModule2->Query1->FieldByName("KodeBrg")->AsString(), "B0001")
        << "the navigator moves in the rows of the query";
    const QString before = currentItem();
    typeOver(inquiry->Edit1, "K");
    EXPECT_EQ(currentItem(), before) << "typing searches nothing while the list is shown";

    // Choosing an order puts the grid back on the item table and turns "&Proses" off again.
    choose(inquiry->ComboBox1, "Kode Barang");
    EXPECT_EQ(inquiry->DBGrid1->DataSource(), DataModule2->Databarang);
    EXPECT_EQ(gridCodes(), (QStringList{"A0001", "A0002", "B0001", "K0001"}));
    EXPECT_FALSE(inquiry->BitBtn2->isEnabled());
}

TEST_F(ItemInquiryTest, EnterRunsProsesOnlyWhileItIsEnabled) {
    // Before "Stok Minimal" is chosen, Enter in the edit must leave Query1's statement unset.
    typeOver(inquiry->Edit1, "10");
    pressEnterInTheEdit();
    EXPECT_TRUE(DataModule2->Query1->SQL.Text().isEmpty()) << "disabled at activation";

    choose(inquiry->ComboBox1, "Stok Minimal");
    pressEnterInTheEdit();
    EXPECT_EQ(DataModule2->Query1->SQL.Text(), "Select * from barang where stok>='10'\n");
    EXPECT_EQ(gridCodes(), (QStringList{"A0001", "B0001"}));
}

TEST_F(ItemInquiryTest, ReturningFromAnotherWindowDisablesProsesAndTheComboStays) {
    choose(inquiry->ComboBox1, "Stok Minimal");
    ASSERT_TRUE(inquiry->BitBtn2->isEnabled());
    // Going to the main menu and back activates the window again, which disables "&Proses"
    // although the combo still reads "Stok Minimal", so the later Enter does nothing.
    ASSERT_TRUE(uitest::activate(Form1));
    ASSERT_TRUE(uitest::activate(inquiry));
    EXPECT_FALSE(inquiry->BitBtn2->isEnabled());
    EXPECT_EQ(inquiry->ComboBox1->Text(), "Stok Minimal");
    typeOver(inquiry->Edit1, "30");
    pressEnterInTheEdit();
    EXPECT_TRUE(DataModule2->Query1->SQL.Text().isEmpty());
}

// The proposal runs the generator's statement and, as the focus moves on,
// the duplicate check of the proposed code: the list shows the rows of that
// last statement, none.
TEST_F(ItemInquiryTest, ANewItemCodeProposalReplacesTheMinimumStockRows) {
    choose(inquiry->ComboBox1, "Stok Minimal");
    typeOver(inquiry->Edit1, "9");
    click(inquiry->BitBtn2);
    ASSERT_EQ(gridCodes(), (QStringList{"A0001", "B0001", "K0001"}));

    // Runs while the new-item window is shown modally. Typing "A" over the code makes it propose
    // A0003, past the stored A0002.
    script.onModal([](ui::TForm&) {
        Form3->Edit1->SetFocus();
        Form3->Edit1->selectAll();
        QTest::keyClicks(Form3->Edit1, "A");
        ASSERT_EQ(Form3->Edit1->Text(), "A0003");
    });
    Form3->ShowModal();
    // Query1 is shared, so the duplicate check's statement replaces the minimum-stock one, while
    // the grid stays on DataSource1 and shows its empty result.
    EXPECT_EQ(DataModule2->Query1->SQL.Text(), "Select * from barang where kodebrg='A0003'\n");
    EXPECT_EQ(gridCodes(), QStringList{""}) << "an empty list shows one empty row";
    EXPECT_EQ(inquiry->DBGrid1->DataSource(), DataModule2->DataSource1);
}

TEST_F(ItemInquiryTest, AMinimumThatIsNoNumberShowsTheErrorAndTheListStays) {
    choose(inquiry->ComboBox1, "Stok Minimal");
    typeOver(inquiry->Edit1, "sepuluh");
    click(inquiry->BitBtn2);
    // Text that is no number gives exactly one error naming it, and the grid is never moved to the
    // query's source.
    ASSERT_EQ(script.errors().size(), 1);
    EXPECT_TRUE(script.errors().first().contains("sepuluh"))
        << script.errors().first().toStdString();
    EXPECT_EQ(inquiry->DBGrid1->DataSource(), DataModule2->Databarang);
}

TEST_F(ItemInquiryTest, AnEmptyMinimumListsNoItem) {
    choose(inquiry->ComboBox1, "Stok Minimal");
    typeOver(inquiry->Edit1, "");
    click(inquiry->BitBtn2);
    EXPECT_EQ(script.errors(), QStringList{});
    EXPECT_EQ(DataModule2->Query1->RecordCount(), 0);
    EXPECT_EQ(gridCodes(), QStringList{""});
}

TEST_F(ItemInquiryTest, ClosingHidesTheWindowAndTheChosenOrderStays) {
    choose(inquiry->ComboBox1, "Nama Barang");
    // Closing only hides the window; the name index stays on the item table and the grid keeps the
    // table as its source.
    click(inquiry->BitBtn1);
    EXPECT_FALSE(inquiry->Visible());
    EXPECT_EQ(DataModule2->Tablebrg->IndexName(), "NamaIdx");
    EXPECT_EQ(inquiry->DBGrid1->DataSource(), DataModule2->Databarang);
}

}  // namespace
