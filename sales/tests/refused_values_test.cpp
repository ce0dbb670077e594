// Values the tables refuse, typed into the entry windows as a user does: the
// mouse into the edit, the keys to whatever has the keyboard, the navigator's
// buttons clicked through the window. One refusal shows one error box; the
// navigator's Cancel drops the refused text without a word, and no box comes
// back when the user goes on to another window.
#include <QApplication>

#include "niagora_fixture.h"
#include "sales/frmdatabrg.h"
#include "sales/frmtransjual.h"
#include "ui/db_edit.h"
#include "ui/db_navigator.h"

namespace niagoratest {
namespace {

using niagora::TFrmdataBrg;
using niagora::TFrmTransJual;

// Clicks the edit, selects its text with Ctrl+A and types the text over it.
void typeOver(ui::TDBEdit* edit, const QString& text) {
    uitest::click(edit);
    uitest::typeKey(Qt::Key_A, Qt::ControlModifier);
    uitest::typeText(text);
}

void clickButton(ui::TDBNavigator* navigator, ui::TNavigateBtn which) {
    uitest::click(navigator->button(which));
}

// A refused value in one of Niagora's edits: the window it is typed into,
// with the edit and its navigator, and what the box says.
struct RefusedCase {
    const char* name;
    bool saleEntryOpen;  // the sale entry window is open beside the item master
    bool intoSaleEntry;  // typed into the sale entry's date, else the item's price
    QString typed;
    QString shownBefore;  // what the edit shows before and after Cancel
    QString error;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedValues : public NiagoraTest, public ::testing::WithParamInterface<RefusedCase> {
  protected:
    void SetUp() override {
        createShop();
        start();
        const RefusedCase& c = GetParam();
        if (c.saleEntryOpen)
            entry = open<TFrmTransJual>(FrmUtama->Penjualan1);
        if (c.intoSaleEntry) {
            edit = entry->DBEdit2;
            navigator = entry->DBNavigator1;
            table = DataModule3->Tablejual;
        } else {
            // The item master is made active by the click into its edit.
            edit = FrmMstbrg->DBEdit3;
            navigator = FrmMstbrg->DBNavigator1;
            table = DataModule3->Tablebarang;
        }
        ASSERT_EQ(edit->Text(), c.shownBefore);
        typeOver(edit, c.typed);
        ASSERT_EQ(edit->Text(), c.typed);
    }

    TFrmTransJual* entry = nullptr;
    ui::TDBEdit* edit = nullptr;
    ui::TDBNavigator* navigator = nullptr;
    db::TDataSet* table = nullptr;
};

TEST_P(RefusedValues, OnePostShowsOneBoxAndTheTextStaysForCorrection) {
    const RefusedCase& c = GetParam();
    clickButton(navigator, ui::nbPost);

    EXPECT_EQ(script.errors(), QStringList{c.error});
    EXPECT_EQ(QApplication::focusWidget(), edit) << "the edit lost the keyboard";
    EXPECT_EQ(edit->Text(), c.typed);
    EXPECT_EQ(table->State(), db::dsEdit);
}

TEST_P(RefusedValues, CancelDropsTheRefusedTextWithoutABox) {
    const RefusedCase& c = GetParam();
    clickButton(navigator, ui::nbPost);
    ASSERT_EQ(script.errors().size(), 1) << script.errors().join("\n").toStdString();

    clickButton(navigator, ui::nbCancel);

    EXPECT_EQ(script.errors().size(), 1) << script.errors().join("\n").toStdString();
    EXPECT_EQ(table->State(), db::dsBrowse);
    EXPECT_EQ(edit->Text(), c.shownBefore);

    // Going on to another window, and typing there, shows nothing either.
    auto* inquiry = open<TFrmdataBrg>(FrmUtama->Barang2);
    uitest::click(inquiry->DBGrid1->viewport(),
                  inquiry->DBGrid1->visualRect(inquiry->DBGrid1->model()->index(1, 1)).center());
    EXPECT_EQ(script.errors().size(), 1) << script.errors().join("\n").toStdString();
    EXPECT_EQ(table->State(), db::dsBrowse);
}

// Without Post the refused text is dropped by Cancel alone.
TEST_P(RefusedValues, CancelBeforeAnyPostShowsNoBox) {
    const RefusedCase& c = GetParam();
    clickButton(navigator, ui::nbCancel);

    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join("\n").toStdString();
    EXPECT_EQ(table->State(), db::dsBrowse);
    EXPECT_EQ(edit->Text(), c.shownBefore);
    EXPECT_EQ(QApplication::focusWidget(), edit);
}

const QString kBadPrice = "'12x' is not a valid floating point value";
const QString kBadDate = "'31/02/05' is not a valid date";

INSTANTIATE_TEST_SUITE_P(
    Niagora, RefusedValues,
    ::testing::Values(
        RefusedCase{"PriceInTheItemMasterAlone", false, false, "12x", "2500", kBadPrice},
        RefusedCase{"PriceWithTheSaleEntryOpen", true, false, "12x", "2500", kBadPrice},
        RefusedCase{"DateInTheSaleEntry", true, true, "31/02/05", "01/03/05", kBadDate}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace niagoratest
