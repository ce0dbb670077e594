// A new sale or purchase is stored by its "Save" alone: every other way of
// leaving the new header, through the real controls of the entry windows and
// of the windows that share the header table, is either not offered or
// refused with a message, and the entry goes on with what was typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>

#include "datamodule2.h"
#include "db/sysutils.h"
#include "qrlistform1.h"
#include "store_fixture.h"
#include "ui/testing/window_test_support.h"
#include "unit5.h"
#include "unit6.h"
#include "unit7.h"

namespace {

using namespace kedaiva;
using kedaivatest::choose;
using kedaivatest::click;
using kedaivatest::StoreFixture;

// The one message each refused way must leave, compared word for word.
const char* const kSaleRefused =
    "Tablejual: a new sale is being entered; press Save to store it or Cancel to drop it.";

// Types the text with the keyboard into whatever has the focus.
void typeIntoFocus(const QString& text) {
    // The keys go to the focus widget, as a user's typing would; with no focus the test fails at
    // once.
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, text);
    // Settling lets queued events run, so what was typed has taken effect before the caller
    // checks.
    uitest::settle();
}

// One way out of a new sale; the parameterized test runs it after a sale with one line has been
// started.
struct Way {
    const char* name;
    // Tries to leave the new sale; Form5 shows it, a customer filter of the
    // sale inquiry is on when filtered is.
    std::function<void()> leave;
    bool refused;  // an error box says why; otherwise the way is not offered
    // When true, the test turns a customer filter on in the sale inquiry before the sale is
    // started.
    bool filtered = false;
};

class NewSaleTest : public StoreFixture, public ::testing::WithParamInterface<Way> {
  protected:
    void SetUp() override {
        // The fixed clock puts today in May 2026; with 2026050001 and 2026050002 stored, the new
        // sale is numbered 2026050003.
        db::setClock([] { return QDateTime(QDate(2026, 5, 14), QTime(10, 30)); });
        addRows("Barang.db", {{"A0001", "Sabun", 10.0, 2500.0, 2000.0}});
        addRows("Customer.db", {{"C0000001", "Budi", "Jl. Merdeka 12", "022-1", 0.0}});
        addRows("Jual.DB",
                {{"2026050001", QDate(2026, 5, 2), "C0000001", true, 5000.0, 5000.0, 0.0, 4000.0},
                 {"2026050002", QDate(2026, 5, 3), "C0000001", true, 0.0, 0.0, 0.0, 0.0}});
        ASSERT_TRUE(start());
    }
    void TearDown() override { db::setClock({}); }

    // Starts a sale with "Tambah" and stores one line of it through the
    // grid, as the user does before moving on.
    void startSale() {
        kedaivatest::showAndActivate(Form5);
        click(Form5->SpeedButton1);
        ASSERT_EQ(DataModule2->Tablejual->State(), db::dsInsert);
        db::TTable* lines = DataModule2->Tablesubjual;
        // The line is appended and posted while the header is still in insert; the count of 2
        // after leaving shows this does not store the header.
        lines->Append();
        DataModule2->TablesubjualKodeBrg->SetAsString("A0001");
        DataModule2->TablesubjualJumlah->SetAsFloat(3);
        lines->Post();
    }
    qint64 storedSales() const {
        return fileValue("Jual.DB", "SELECT count(*) FROM Jual").toLongLong();
    }
};

TEST_P(NewSaleTest, LeavingTheNewSaleStoresNothingAndSaveStillStoresItWhole) {
    const Way& way = GetParam();
    // The filter is set before the sale starts, so a way that closes the inquiry meets a filtered
    // header table.
    if (way.filtered) {
        kedaivatest::showAndActivate(Form7);
        choose(Form7->ComboBox1, "Kode Pembeli");
        Form7->Edit1->setFocus();
        Form7->Edit1->selectAll();
        typeIntoFocus("C0000001");
        ASSERT_TRUE(DataModule2->Tablejual->Filtered());
    }
    startSale();
    way.leave();
    if (way.refused)
        EXPECT_EQ(script.errors(), QStringList{kSaleRefused});
    else
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    // Whatever the way did, only the two stored sales are in the file and the header is still in
    // insert with its number.
    EXPECT_EQ(storedSales(), 2);
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsInsert);
    EXPECT_EQ(DataModule2->TablejualNoFaktur->AsString(), "2026050003");

    // Save afterwards stores the sale once: three sales, and A0001's stock down from 10 by the 3
    // sold to 7.
    kedaivatest::showAndActivate(Form5);
    click(Form5->SpeedButton2);
    EXPECT_EQ(storedSales(), 3);
    EXPECT_EQ(fileValue("Barang.db", "SELECT Stok FROM Barang").toDouble(), 7.0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, NewSaleTest,
    ::testing::Values(
        Way{"NavigatorOfTheSaleEntry",
            [] {
                // The navigator's moves are disabled during the entry; the clicks check that a
                // disabled button moves nothing.
                for (ui::TNavigateBtn b : {ui::nbFirst, ui::nbPrior, ui::nbNext, ui::nbLast}) {
                    EXPECT_FALSE(Form5->DBNavigator1->button(b)->isEnabled());
                    click(Form5->DBNavigator1->button(b));
                }
            },
            false},
        Way{"SearchByNumberInTheSaleInquiry",
            [] {
                // Typing into the inquiry's number search would move the header table the entry
                // shares, so it is refused.
                kedaivatest::showAndActivate(Form7);
                choose(Form7->ComboBox1, "Nomor Faktur");
                Form7->Edit1->setFocus();
                typeIntoFocus("2");
            },
            true},
        Way{"SearchByCustomerInTheSaleInquiry",
            [] {
                // The customer search typed over its whole text with a code no customer has is
                // refused the same way.
                kedaivatest::showAndActivate(Form7);
                choose(Form7->ComboBox1, "Kode Pembeli");
                Form7->Edit1->setFocus();
                Form7->Edit1->selectAll();
                typeIntoFocus("C0000009");
            },
            true},
        Way{"NavigatorOfTheSaleInquiry",
            [] {
                kedaivatest::showAndActivate(Form7);
                click(Form7->DBNavigator1->button(ui::nbFirst));
            },
            true},
        Way{"ClosingTheSaleInquiryWithAFilterOn",
            [] {
                // With the customer filter on, closing the inquiry is refused and the window stays
                // open.
                kedaivatest::showAndActivate(Form7);
                Form7->close();
                uitest::settle();
                EXPECT_TRUE(Form7->isVisible());
            },
            true, true},
        Way{"ClosingTheSaleInquiry",
            [] {
                // With no filter the inquiry closes without a message.
                kedaivatest::showAndActivate(Form7);
                Form7->close();
                uitest::settle();
                EXPECT_FALSE(Form7->isVisible());
            },
            false},
        Way{"ClosingTheSaleEntryWindow",
            [] {
                // Closing the entry window leaves the sale in insert without a message; showing it
                // again goes on with the same sale.
                Form5->close();
                uitest::settle();
                EXPECT_FALSE(Form5->isVisible());
            },
            false},
        Way{"PreviewOfTheSalesReport",
            [] {
                // A preview of the May report runs without a message and leaves the new sale as it
                // is.
                kedaivatest::showAndActivate(QRListForm1);
                QRListForm1->DateTimePicker1->SetDate(QDate(2026, 5, 1));
                QRListForm1->DateTimePicker2->SetDate(QDate(2026, 5, 31));
                click(QRListForm1->SpeedButton2);
            },
            false}),
    [](const ::testing::TestParamInfo<Way>& info) { return std::string(info.param.name); });

// Each test starts a purchase with the entry's first button; the one stored purchase makes the
// count start at 1.
class NewPurchaseTest : public StoreFixture {
  protected:
    void SetUp() override {
        db::setClock([] { return QDateTime(QDate(2026, 5, 14), QTime(10, 30)); });
        addRows("Barang.db", {{"A0001", "Sabun", 10.0, 2500.0, 2000.0}});
        addRows("Beli.db", {{"2026050001", QDate(2026, 5, 2), "S01", "T"}});
        ASSERT_TRUE(start());
        kedaivatest::showAndActivate(Form6);
        click(Form6->SpeedButton1);
    }
    void TearDown() override { db::setClock({}); }
    qint64 storedPurchases() const {
        return fileValue("Beli.db", "SELECT count(*) FROM Beli").toLongLong();
    }
};

TEST_F(NewPurchaseTest, NeitherTheNavigatorNorClosingTheWindowStoresIt) {
    for (ui::TNavigateBtn b : {ui::nbFirst, ui::nbPrior, ui::nbNext, ui::nbLast}) {
        EXPECT_FALSE(Form6->DBNavigator1->button(b)->isEnabled());
        click(Form6->DBNavigator1->button(b));
    }
    Form6->close();
    uitest::settle();
    EXPECT_EQ(storedPurchases(), 1);
    EXPECT_EQ(DataModule2->Tablebeli->State(), db::dsInsert);
    // Anything else that posts the header is refused.
    EXPECT_THROW(DataModule2->Tablebeli->Post(), db::EDatabaseError);
    EXPECT_EQ(storedPurchases(), 1);

    kedaivatest::showAndActivate(Form6);
    // Shown again, the window offers Save, which stores the purchase; the navigator is enabled
    // once the header is back in browse.
    EXPECT_TRUE(Form6->SpeedButton2->isEnabled());
    click(Form6->SpeedButton2);
    EXPECT_EQ(storedPurchases(), 2);
    EXPECT_TRUE(Form6->DBNavigator1->button(ui::nbFirst)->isEnabled());
}

}  // namespace
