// The sale inquiry window through its real controls: the search by invoice
// number on every keystroke, the customer filter of exactly eight characters,
// and closing the window switching the filter off for the sale entry too.
#include <gtest/gtest.h>

#include <QTest>

#include "datamodule2.h"
#include "store_fixture.h"
#include "ui/testing/window_test_support.h"
#include "unit5.h"
#include "unit7.h"

namespace {

using namespace kedaiva;
using kedaivatest::choose;
using kedaivatest::click;
using kedaivatest::StoreFixture;
using kedaivatest::typeOver;

// Each test sees two customers and four sales, two for each. Sale 2026050010 has two lines and
// sale 2026050003 has none, and Form7 is shown before the test body.
class SaleInquiryTest : public StoreFixture {
  protected:
    void SetUp() override {
        addRows("Barang.db", {{"A0001", "Sabun", 10.0, 2500.0, 2000.0},
                              {"A0002", "Sampo", 5.0, 9000.0, 7000.0}});
        addRows("Customer.db", {{"C0000001", "Budi", "Jl. Merdeka 12", "022-1", 0.0},
                                {"C0000002", "Sari", "Jl. Mawar 7", "022-2", 0.0}});
        addRows("Jual.DB",
                {{"2026050001", QDate(2026, 5, 2), "C0000001", true, 5000.0, 5000.0, 0.0, 0.0},
                 {"2026050002", QDate(2026, 5, 3), "C0000002", false, 9000.0, 0.0, 0.0, 0.0},
                 {"2026050003", QDate(2026, 5, 4), "C0000001", false, 0.0, 0.0, 0.0, 0.0},
                 {"2026050010", QDate(2026, 5, 9), "C0000002", true, 0.0, 0.0, 0.0, 0.0}});
        addRows("SubJual.db", {{"2026050001", "A0001", 2.0, 2500.0, 2000.0},
                               {"2026050002", "A0002", 1.0, 9000.0, 7000.0},
                               {"2026050010", "A0001", 1.0, 2500.0, 2000.0},
                               {"2026050010", "A0002", 3.0, 9000.0, 7000.0}});
        // If start fails, this ASSERT in SetUp stops the test before its body.
        ASSERT_TRUE(start());
        kedaivatest::showAndActivate(Form7);
    }
    db::TTable* sales() const { return DataModule2->Tablejual; }
    QString shownSale() const { return Form7->DBEdit1->Text(); }
    // Every sale number the navigator reaches, from the first to the last.
    QStringList navigableSales() const {
        QStringList numbers;
        QTest::mouseClick(Form7->DBNavigator1->button(ui::nbFirst), Qt::LeftButton);
        numbers << shownSale();
        for (int guard = 0; guard < 10; ++guard) {
            QTest::mouseClick(Form7->DBNavigator1->button(ui::nbNext), Qt::LeftButton);
            if (shownSale() == numbers.last())
                break;
            numbers << shownSale();
        }
        return numbers;
    }
    // Delete on the selected text empties the search edit through its own change handling.
    void clearSearch() {
        Form7->Edit1->SetFocus();
        Form7->Edit1->selectAll();
        QTest::keyClick(Form7->Edit1, Qt::Key_Delete);
    }
};

// The caption of the combo and of the check box stay at their default names.
TEST_F(SaleInquiryTest, TheSaleWithItsCustomerAndLines) {
    EXPECT_EQ(Form7->Caption(), "Lihat Transaksi Penjualan");
    EXPECT_EQ(Form7->ComboBox1->Text(), "ComboBox1");
    EXPECT_EQ(Form7->DBCheckBox1->Caption(), "DBCheckBox1");
    choose(Form7->ComboBox1, "Nomor Faktur");
    typeOver(Form7->Edit1, "2026050010");
    EXPECT_EQ((QStringList{Form7->DBEdit2->Text(), Form7->DBEdit3->Text(), Form7->DBEdit4->Text(),
                           Form7->DBEdit5->Text(), Form7->DBEdit6->Text()}),
              (QStringList{"09/05/2026", "C0000002", "Sari", "Jl. Mawar 7", "022-2"}));
    EXPECT_TRUE(Form7->DBCheckBox1->Checked());
    QAbstractItemModel* lines = Form7->DBGrid1->model();
    QStringList titles;
    for (int c = 0; c < lines->columnCount(); ++c)
        titles << lines->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, (QStringList{"KodeBrg", "Namabrg", "Jumlah", "harga", "Bayar", "biaya"}));
    ASSERT_EQ(lines->rowCount(), 2);
    EXPECT_EQ(lines->index(1, 1).data().toString(), "Sampo");
    // The second line of 2026050010 shows Bayar 3 × 9000 = 27000, and the biaya column stays
    // empty.
    EXPECT_EQ(lines->index(1, 4).data().toString(), "27000");
    EXPECT_EQ(lines->index(1, 5).data().toString(), "");
}

TEST_F(SaleInquiryTest, AnInvoiceNumberTypedCharacterByCharacterShowsTheFirstSaleUntilComplete) {
    choose(Form7->ComboBox1, "Nomor Faktur");
    clearSearch();
    const QString number = "2026050010";
    for (int i = 0; i < number.size(); ++i) {
        QTest::keyClick(Form7->Edit1, number[i].toLatin1());
        // Each keystroke searches again. A partial number matches nothing exactly, so the first
        // sale is shown until all ten digits are typed.
        EXPECT_EQ(shownSale(), i + 1 < number.size() ? "2026050001" : "2026050010")
            << number.left(i + 1).toStdString();
    }
    // A number no sale has also shows the first sale, and no message is raised.
    typeOver(Form7->Edit1, "2026059999");
    EXPECT_EQ(shownSale(), "2026050001") << "no sale has the number";
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(SaleInquiryTest, EightCharactersOfACustomerCodeFilterTheSales) {
    choose(Form7->ComboBox1, "Kode Pembeli");
    clearSearch();
    // The filter is set only when the text is exactly eight characters long.
    QTest::keyClicks(Form7->Edit1, "C000000");
    EXPECT_FALSE(sales()->Filtered()) << "seven characters filter nothing";
    EXPECT_EQ(navigableSales().size(), 4);

    QTest::keyClick(Form7->Edit1, '1');
    EXPECT_EQ(sales()->Filter(), "KodeCust='C0000001'");
    EXPECT_TRUE(sales()->Filtered());
    EXPECT_EQ(navigableSales(), (QStringList{"2026050001", "2026050003"}));

    // A ninth character leaves the filter as it was, and the sale stays 2026050003, where
    // navigableSales left it.
    QTest::keyClick(Form7->Edit1, 'X');
    EXPECT_EQ(sales()->Filter(), "KodeCust='C0000001'") << "a ninth character changes nothing";
    EXPECT_EQ(shownSale(), "2026050003");
    QTest::keyClick(Form7->Edit1, Qt::Key_Backspace);
    // Going back to eight characters sets the filter again, which puts the first matching sale on
    // show.
    EXPECT_EQ(shownSale(), "2026050001") << "eight again: the filter is set again";

    // A customer with no sales leaves the table empty, blank fields and Next turned off.
    typeOver(Form7->Edit1, "C0000009");
    EXPECT_EQ(sales()->RecordCount(), 0);
    EXPECT_EQ(shownSale(), "");
    EXPECT_EQ(Form7->DBEdit4->Text(), "");
    EXPECT_FALSE(Form7->DBNavigator1->button(ui::nbNext)->isEnabled());
}

TEST_F(SaleInquiryTest, BeforeAnyChoiceEightCharactersSetACustomerFilter) {
    // With nothing chosen in the combo, eight characters are still taken as a customer code.
    typeOver(Form7->Edit1, "C0000002");
    EXPECT_EQ(sales()->Filter(), "KodeCust='C0000002'");
    EXPECT_EQ(navigableSales(), (QStringList{"2026050002", "2026050010"}));
}

TEST_F(SaleInquiryTest, AQuoteInTheCustomerCodeIsDoubledInTheFilter) {
    typeOver(Form7->Edit1, "C'000001");
    // The quote doubled in the filter text makes it match the literal code, which no sale has. No
    // filter error comes of it.
    EXPECT_EQ(sales()->Filter(), "KodeCust='C''000001'");
    EXPECT_EQ(sales()->RecordCount(), 0);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
}

TEST_F(SaleInquiryTest, SearchingByNumberSwitchesTheCustomerFilterOffFirst) {
    typeOver(Form7->Edit1, "C0000002");
    ASSERT_TRUE(sales()->Filtered());
    choose(Form7->ComboBox1, "Nomor Faktur");
    // Searching by number switches the customer filter off first, so sales it hid can be found
    // again.
    typeOver(Form7->Edit1, "2");
    EXPECT_FALSE(sales()->Filtered());
    EXPECT_EQ(sales()->Filter(), "");
    EXPECT_EQ(shownSale(), "2026050001");
    typeOver(Form7->Edit1, "2026050003");
    EXPECT_EQ(shownSale(), "2026050003") << "a sale the filter had hidden";
}

TEST_F(SaleInquiryTest, ClosingSwitchesTheFilterOffForTheSaleEntryWindow) {
    typeOver(Form7->Edit1, "C0000002");
    // The navigator is left on the last filtered sale, which is not the first sale once the filter
    // goes.
    QTest::mouseClick(Form7->DBNavigator1->button(ui::nbLast), Qt::LeftButton);
    ASSERT_EQ(shownSale(), "2026050010");
    // Closing the inquiry with BitBtn1 switches the filter off on the shared table.
    click(Form7->BitBtn1);
    EXPECT_FALSE(Form7->Visible());
    EXPECT_FALSE(sales()->Filtered());
    EXPECT_EQ(sales()->Filter(), "");

    kedaivatest::showAndActivate(Form5);
    // The entry window sees all four sales again and is on the first one.
    EXPECT_EQ(Form5->DBEdit1->Text(), "2026050001") << "the first sale is current";
    EXPECT_EQ(sales()->RecordCount(), 4);
    kedaivatest::showAndActivate(Form7);
    // When the window is shown again, the search text is kept but the filter is not set again.
    EXPECT_EQ(Form7->Edit1->Text(), "C0000002") << "the search text stays";
    EXPECT_FALSE(sales()->Filtered());
}

}  // namespace
