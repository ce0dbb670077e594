// The navigator: buttons enabled by the data set's state and position, the
// delete question, the visible buttons, and no stop for the Tab key.
#include <QTest>

#include "store_tables.h"
#include "ui/db_navigator.h"
#include "ui/edit.h"

namespace {

using namespace ui;

// Fixture: a navigator on the items table, shown on the store form.
class DBNavigatorTest : public uitest::StoreTables {
  protected:
    void SetUp() override {
        StoreTables::SetUp();
        DBNavigator1 = new TDBNavigator(form, "DBNavigator1");
        DBNavigator1->SetBounds(8, 8, 240, 25);
        DBNavigator1->SetDataSource(&Databarang);
        showForm();
    }
    // One character per button in enum order, nbFirst to nbRefresh. For example, on the first
    // record "0011111001" means first and prior are off, next through edit are on, post and cancel
    // are off, and refresh is on.
    QString enabledButtons() {
        QString out;
        for (int b = nbFirst; b <= nbRefresh; ++b)
            out += DBNavigator1->button(TNavigateBtn(b))->isEnabled() ? '1' : '0';
        return out;
    }
    TDBNavigator* DBNavigator1 = nullptr;
};

TEST_F(DBNavigatorTest, ButtonsFollowTheStateAndPosition) {
    struct Step {
        const char* name;
        std::function<void()> action;
        const char* enabled;  // first prior next last insert delete edit post cancel refresh
    };
    // The steps run in order, so each one starts from the position and state left by the one
    // before.
    const Step steps[] = {
        {"first record", [] {}, "0011111001"},
        {"next", [this] { DBNavigator1->BtnClick(nbNext); }, "1111111001"},
        {"last", [this] { DBNavigator1->BtnClick(nbLast); }, "1100111001"},
        {"edit", [this] { DBNavigator1->BtnClick(nbEdit); }, "1100110111"},
        {"cancel", [this] { DBNavigator1->BtnClick(nbCancel); }, "1111111001"},
        {"insert", [this] { DBNavigator1->BtnClick(nbInsert); }, "1111110111"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.action();
        EXPECT_EQ(enabledButtons(), step.enabled);
    }
    // Once the table is closed, every button is disabled.
    Tablebrg.Close();
    EXPECT_EQ(enabledButtons(), "0000000000");
}

// The moves are made on the table itself, not through the buttons. With three items, MoveBy(1)
// from the first record lands on the middle one, where every move button is enabled.
TEST_F(DBNavigatorTest, MovesMadeElsewhereEnableTheButtonsByTheNewPosition) {
    struct Step {
        const char* name;
        std::function<void()> move;
        const char* enabled;  // first prior next last insert delete edit post cancel refresh
    };
    const Step steps[] = {
        {"Last", [this] { Tablebrg.Last(); }, "1100111001"},
        {"First", [this] { Tablebrg.First(); }, "0011111001"},
        {"MoveBy", [this] { Tablebrg.MoveBy(1); }, "1111111001"},
        {"SetRecNo 1", [this] { Tablebrg.SetRecNo(1); }, "0011111001"},
        {"moveToDisplayRow", [this] { Tablebrg.moveToDisplayRow(2); }, "1111111001"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.move();
        EXPECT_EQ(enabledButtons(), step.enabled);
    }
}

// The scripted answers are used in order: Cancel keeps all 3 records, then Ok deletes one. Both
// questions are recorded with their text and buttons.
TEST_F(DBNavigatorTest, DeleteAsksAndDeletesOnlyOnOk) {
    script.answer(mrCancel).answer(mrOk);
    QTest::mouseClick(DBNavigator1->button(nbDelete), Qt::LeftButton);
    EXPECT_EQ(Tablebrg.RecordCount(), 3);
    QTest::mouseClick(DBNavigator1->button(nbDelete), Qt::LeftButton);
    EXPECT_EQ(Tablebrg.RecordCount(), 2);
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0].text, "Delete record?");
    EXPECT_EQ(script.messages()[0].buttons, (TMsgDlgButtons{mbOK, mbCancel}));
}

// The visible list holds the buttons up to nbLast, so in enum order exactly those are shown and
// the rest are hidden.
TEST_F(DBNavigatorTest, OnlyTheListedButtonsShow) {
    DBNavigator1->SetVisibleButtons({nbFirst, nbPrior, nbNext, nbLast});
    for (int b = nbFirst; b <= nbRefresh; ++b)
        EXPECT_EQ(DBNavigator1->button(TNavigateBtn(b))->isVisible(), b <= nbLast) << b;
}

// Tab from one edit reaches the other, so the navigator takes no stop even though it was given a
// place in the tab order.
TEST_F(DBNavigatorTest, TabKeyPassesTheNavigatorBy) {
    auto* before = new TEdit(form, "Edit1");
    auto* after = new TEdit(form, "Edit2");
    DBNavigator1->SetTabOrder(1);
    form->applyTabOrder();
    before->SetFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
}

}  // namespace
