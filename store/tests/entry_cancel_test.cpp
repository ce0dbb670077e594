// "Cancel" of the sale entry ends the entry whatever the focus did in the
// meantime: a trip to the sale inquiry with a line still being typed, the
// window coming back before or after the click, a stored sale's number typed
// over the new number. Everything travels as a user's input: the menu
// shortcuts, clicks on the real buttons and grid cells, keys to the focus
// widget. The table files are read back through a connection of their own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <functional>
#include <ostream>

#include "datamodule2.h"
#include "db/sysutils.h"
#include "store_fixture.h"
#include "ui/testing/window_test_support.h"
#include "unit1.h"
#include "unit5.h"
#include "unit7.h"

namespace {

using namespace kedaiva;
using kedaivatest::StoreFixture;

// The rows the store's demo directory holds for a month: one stored sale
// with two lines (cost 25000 + 130000 in Beli).
const char* const kStoredSale = "2026120001";

class EntryCancelTest : public StoreFixture {
  protected:
    void SetUp() override {
        db::setClock([] { return QDateTime(QDate(2026, 12, 13), QTime(10, 30)); });
        addRows("Barang.db", {{"A0001", "Air Mineral 600 ml", 120.0, 3500.0, 2500.0},
                              {"A0002", "Apel Fuji 1 kg", 40.0, 42000.0, 35000.0},
                              {"B0001", "Beras Pandan 5 kg", 30.0, 72000.0, 65000.0}});
        addRows("Customer.db", {{"C0000001", "Budi Santoso", "Jl. Merdeka 12, Bandung",
                                 "022-4201234", 5000000.0}});
        addRows("Jual.DB", {{kStoredSale, QDate(2026, 12, 13), "C0000001", true, 179000.0, 175000.0,
                             4000.0, 155000.0}});
        addRows("SubJual.db", {{kStoredSale, "A0001", 10.0, 3500.0, 2500.0},
                               {kStoredSale, "B0001", 2.0, 72000.0, 65000.0}});
        ASSERT_TRUE(start());
        // The sale entry from the main menu.
        kedaivatest::showAndActivate(Form1);
        uitest::typeKey(Qt::Key_J, Qt::ControlModifier);
        ASSERT_TRUE(Form5->isVisible());
        ASSERT_TRUE(uitest::activate(Form5));
    }
    void TearDown() override { db::setClock({}); }

    // Clicks the cell of the sale entry's grid where it is drawn, whether the
    // grid shows a row there yet or not.
    void clickCell(int row, int column) {
        QTableView* grid = Form5->DBGrid1;
        const int rowHeight = grid->verticalHeader()->defaultSectionSize();
        uitest::click(grid->viewport(),
                      QPoint(grid->columnViewportPosition(column) + grid->columnWidth(column) / 2,
                             row * rowHeight + rowHeight / 2));
    }
    // Clicks into the number edit and types the number over its text.
    void typeNumber(const QString& number) {
        uitest::click(Form5->DBEdit1);
        uitest::typeKey(Qt::Key_A, Qt::ControlModifier);
        uitest::typeText(number);
    }
    // On the first line shown: the code, across the item-name column (which
    // fills the prices), the quantity, and on to the next column.
    void typeFirstLine(const QString& code, const QString& quantity) {
        clickCell(0, 0);
        uitest::typeText(code);
        uitest::typeKey(Qt::Key_Tab);
        uitest::typeKey(Qt::Key_Tab);
        uitest::typeText(quantity);
        uitest::typeKey(Qt::Key_Tab);
    }
    bool browseArrangement() const {
        return Form5->SpeedButton1->isEnabled() && !Form5->SpeedButton2->isEnabled() &&
               !Form5->SpeedButton3->isEnabled() && !Form5->DBCheckBox1->isEnabled() &&
               Form5->DBGrid1->ReadOnly();
    }
    // The rows of a statement on a table file, a row's values in one text.
    QStringList fileText(const QString& fileName, const QString& sql) const {
        QStringList rows;
        for (const QVariantList& row : fileRows(fileName, sql)) {
            QStringList values;
            for (const QVariant& value : row)
                values << value.toString();
            rows << values.join(' ');
        }
        return rows;
    }
    // The stored sale as it was, the stock untouched, nothing else stored.
    void expectFilesUnchanged() const {
        EXPECT_EQ(fileText("SubJual.db",
                           "SELECT NoFaktur, KodeBrg, Jumlah, HargaJual, HargaPokok FROM SubJual "
                           "ORDER BY KodeBrg"),
                  (QStringList{"2026120001 A0001 10 3500 2500", "2026120001 B0001 2 72000 65000"}));
        EXPECT_EQ(
            fileText("Jual.DB",
                     "SELECT NoFaktur, KodeCust, Lunas, Bayar, Terima, Diskon, Beli FROM Jual"),
            QStringList{"2026120001 C0000001 1 179000 175000 4000 155000"});
        EXPECT_EQ(fileText("Barang.db", "SELECT KodeBrg, Stok FROM Barang ORDER BY KodeBrg"),
                  (QStringList{"A0001 120", "A0002 40", "B0001 30"}));
    }
};

struct Trip {
    const char* name;
    // Leaves the sale entry with a line being typed and comes back, or not.
    std::function<void()> away;
    // The entry window is active again before "Cancel" is clicked; otherwise
    // the click reaches it first (as on a window system that activates a
    // window on the click) and it becomes active after the click.
    bool activeBeforeCancel;
};

void PrintTo(const Trip& trip, std::ostream* os) {
    *os << trip.name;
}

// The inquiry shown with Ctrl+V from the main window, then closed.
void toTheInquiry(const std::function<void()>& close) {
    ASSERT_TRUE(uitest::activate(Form1));
    uitest::typeKey(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(Form7->isVisible());
    ASSERT_TRUE(uitest::activate(Form7));
    close();
    uitest::settle();
    ASSERT_FALSE(Form7->isVisible());
}

class EntryCancelTripTest : public EntryCancelTest, public ::testing::WithParamInterface<Trip> {};

// A new sale with a line being typed, a trip away, "Cancel"; a second sale
// whose number is typed over with the stored sale's, a change typed into the
// first line shown, "Cancel" again: each Cancel ends the entry, and neither
// it nor a "Save" afterwards changes the stored sale.
TEST_P(EntryCancelTripTest, CancelEndsEachEntryAndTheStoredSaleStaysAsItWas) {
    const Trip& trip = GetParam();
    uitest::click(Form5->SpeedButton1);
    clickCell(0, 0);
    uitest::typeText("A0001");
    ASSERT_EQ(DataModule2->Tablesubjual->State(), db::dsInsert);
    trip.away();
    if (trip.activeBeforeCancel) {
        ASSERT_TRUE(uitest::activate(Form5));
    }
    uitest::click(Form5->SpeedButton3);
    ASSERT_TRUE(uitest::activate(Form5));
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsBrowse);
    EXPECT_EQ(Form5->DBEdit1->Text(), QString(kStoredSale));
    EXPECT_TRUE(browseArrangement()) << "the controls of a stored sale";
    const bool inGrid =
        Form5->DBGrid1->hasFocus() || Form5->DBGrid1->isAncestorOf(QApplication::focusWidget());
    EXPECT_EQ(Form5->Label9->Caption(),
              QString(inGrid ? "[Tablesubjual: Browsing]" : "[Tablejual: Browsing]"))
        << "the mode label follows the table of the focused control";

    uitest::click(Form5->SpeedButton1);
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsInsert) << "Tambah starts a sale";
    EXPECT_EQ(Form5->DBEdit1->Text(), QString("2026120002"));
    typeNumber(kStoredSale);
    typeFirstLine("A0002", "1");
    uitest::click(Form5->SpeedButton3);
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsBrowse);
    EXPECT_EQ(DataModule2->Tablesubjual->State(), db::dsBrowse) << "the line typed is dropped";
    EXPECT_TRUE(browseArrangement());
    EXPECT_EQ(Form5->Label9->Font()->Color(), ui::clBlue) << Form5->Label9->Caption().toStdString();
    uitest::click(Form5->SpeedButton2);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
    expectFilesUnchanged();
}

INSTANTIATE_TEST_SUITE_P(
    EveryTrip, EntryCancelTripTest,
    ::testing::Values(Trip{"InquiryClosedWithItsButtonClickBeforeTheWindowIsBack",
                           [] { toTheInquiry([] { uitest::click(Form7->BitBtn1); }); }, false},
                      Trip{"InquiryClosedWithItsCloseBoxClickBeforeTheWindowIsBack",
                           [] { toTheInquiry([] { Form7->close(); }); }, false},
                      Trip{"InquiryClosedWithItsButtonWindowBackBeforeTheClick",
                           [] { toTheInquiry([] { uitest::click(Form7->BitBtn1); }); }, true},
                      Trip{"NoTrip", [] {}, true}),
    [](const ::testing::TestParamInfo<Trip>& info) { return std::string(info.param.name); });

// The number edit typed over with the stored sale's number shows that sale's
// lines in the grid: a change typed into one of them, or a line added below
// them, would join the stored sale (without its stock). Neither the grid's
// row change nor "Save" stores it; "Cancel" drops it with the new sale.
TEST_F(EntryCancelTest, ALineTypedUnderAStoredSalesNumberIsNeverStored) {
    const QString refused =
        "Tablesubjual: sale 2026120001 is stored already; a line typed for a new sale cannot "
        "join it. Give the new sale another number, or press Cancel to drop it.";
    uitest::click(Form5->SpeedButton1);
    typeNumber(kStoredSale);
    typeFirstLine("A0002", "1");
    ASSERT_EQ(DataModule2->Tablesubjual->State(), db::dsEdit);

    uitest::typeKey(Qt::Key_Down);
    EXPECT_EQ(script.errors(), QStringList{refused}) << "the row change";
    uitest::click(Form5->SpeedButton2);
    EXPECT_EQ(script.errors(), (QStringList{refused, refused})) << "Save";
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsInsert) << "the entry goes on";
    EXPECT_EQ(DataModule2->Tablesubjual->State(), db::dsEdit);
    expectFilesUnchanged();

    uitest::click(Form5->SpeedButton3);
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsBrowse);
    EXPECT_EQ(DataModule2->Tablesubjual->State(), db::dsBrowse);
    EXPECT_EQ(script.errors().size(), 2);
    expectFilesUnchanged();
}

// A line below the stored sale's lines is refused the same way.
TEST_F(EntryCancelTest, ALineAddedUnderAStoredSalesNumberIsNeverStored) {
    uitest::click(Form5->SpeedButton1);
    typeNumber(kStoredSale);
    clickCell(1, 0);
    uitest::typeKey(Qt::Key_Down);
    ASSERT_EQ(DataModule2->Tablesubjual->State(), db::dsInsert);
    uitest::typeText("A0002");
    uitest::typeKey(Qt::Key_Tab);
    uitest::typeKey(Qt::Key_Tab);
    uitest::typeText("3");
    uitest::typeKey(Qt::Key_Tab);
    uitest::click(Form5->SpeedButton2);
    ASSERT_EQ(script.errors().size(), 1);
    EXPECT_TRUE(script.errors().first().startsWith("Tablesubjual: sale 2026120001 is stored"))
        << script.errors().first().toStdString();
    uitest::click(Form5->SpeedButton3);
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsBrowse);
    expectFilesUnchanged();
}

}  // namespace
