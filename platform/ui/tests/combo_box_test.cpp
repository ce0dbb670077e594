// The drop-down combo box: ItemIndex follows a choice from the list and is -1
// for typed text; OnChange runs for the user only.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

#include "ui/combo_box.h"
#include "ui/testing/scripted_dialogs.h"

namespace {

using namespace ui;

// OnChange records the text each time it runs, so tests check both how often it ran and what the
// box showed.
class ComboBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        combo.SetItems({"Kode Barang", "Nama Barang", "Stok Minimal"});
        combo.SetText("ComboDaftar");
        combo.OnChange = [this] { changes << combo.Text(); };
        // The box is shown so its popup can open and keys reach its list and line edit.
        combo.show();
    }
    uitest::ScriptedDialogs script;
    TComboBox combo{nullptr, "ComboBox1"};
    QStringList changes;
};

TEST_F(ComboBoxTest, InitialTextThatIsNoItemHasNoIndex) {
    EXPECT_EQ(combo.Text(), "ComboDaftar");
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_TRUE(changes.isEmpty()) << "setting the text from code ran OnChange";
}

TEST_F(ComboBoxTest, ChoosingAnItemSetsTheIndexAndTypingClearsIt) {
    combo.showPopup();
    QAbstractItemView* list = combo.view();
    QTest::keyClick(list, Qt::Key_Down);
    // Return in the open list commits the highlighted entry as a user's choice, which runs
    // OnChange.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(combo.Text(), "Nama Barang");

    combo.lineEdit()->selectAll();
    QTest::keyClicks(combo.lineEdit(), "Kode Barang");
    EXPECT_EQ(combo.ItemIndex(), -1) << "typed text must give -1, even when it equals an item";
    EXPECT_EQ(combo.Text(), "Kode Barang");
    // Typing runs OnChange for each key, so only the first entry (the choice) and the last (the
    // full text) are checked.
    EXPECT_EQ(changes.first(), "Nama Barang");
    EXPECT_EQ(changes.last(), "Kode Barang");
}

TEST_F(ComboBoxTest, IndexSetByCodeShowsTheItemWithoutOnChange) {
    combo.SetItemIndex(2);
    EXPECT_EQ(combo.Text(), "Stok Minimal");
    // -1 empties the text as well as the index.
    combo.SetItemIndex(-1);
    EXPECT_EQ(combo.Text(), "");
    EXPECT_TRUE(changes.isEmpty());
}

}  // namespace
