// Data-aware check box, combo box and lookup combo box on the sale header.
#include <QLineEdit>
#include <QTest>

#include "store_tables.h"
#include "ui/db_check_box.h"
#include "ui/db_combo_box.h"
#include "ui/db_edit.h"
#include "ui/db_lookup_combo_box.h"
#include "ui/edit.h"

namespace {

using namespace ui;

// DBEdit3 and DBComboBox1 show the sale's KodeCust, and both lookups show values found through it,
// so a write of the key should move all four; Edit1 is somewhere to put the focus.
class DBControlsTest : public uitest::StoreTables {
  protected:
    void SetUp() override {
        StoreTables::SetUp();
        DBCheckBox1 = new TDBCheckBox(form, "DBCheckBox1");
        DBCheckBox1->SetCaption("Lunas");
        DBCheckBox1->SetDataSource(&Datajual);
        DBCheckBox1->SetDataField("Lunas");
        DBCheckBox1->SetBounds(8, 8, 100, 21);
        DBEdit3 = new TDBEdit(form, "DBEdit3");
        DBEdit3->SetDataSource(&Datajual);
        DBEdit3->SetDataField("KodeCust");
        DBEdit3->SetBounds(8, 40, 100, 21);
        DBLookupComboBox1 = new TDBLookupComboBox(form, "DBLookupComboBox1");
        DBLookupComboBox1->SetDataSource(&Datajual);
        DBLookupComboBox1->SetDataField("namacust");
        DBLookupComboBox1->SetBounds(120, 40, 150, 21);
        DBLookupComboBox2 = new TDBLookupComboBox(form, "DBLookupComboBox2");
        DBLookupComboBox2->SetDataSource(&Datajual);
        DBLookupComboBox2->SetDataField("alamat");
        DBLookupComboBox2->SetBounds(280, 40, 150, 21);
        DBComboBox1 = new TDBComboBox(form, "DBComboBox1");
        DBComboBox1->SetDataSource(&Datajual);
        DBComboBox1->SetDataField("KodeCust");
        DBComboBox1->SetBounds(8, 72, 100, 21);
        Edit1 = new TEdit(form, "Edit1");
        Edit1->SetBounds(8, 104, 100, 21);
        // Shown after all controls exist so mouse and key events reach them.
        showForm();
    }
    TDBCheckBox* DBCheckBox1 = nullptr;
    TDBEdit* DBEdit3 = nullptr;
    TDBLookupComboBox* DBLookupComboBox1 = nullptr;
    TDBLookupComboBox* DBLookupComboBox2 = nullptr;
    TDBComboBox* DBComboBox1 = nullptr;
    TEdit* Edit1 = nullptr;
};

TEST_F(DBControlsTest, CheckBoxShowsTheFlagAndAUserToggleWritesIt) {
    EXPECT_FALSE(DBCheckBox1->Checked());
    // The second sale is marked paid and the first is not; the test goes back to the first for the
    // click.
    Tablejual.Next();
    EXPECT_TRUE(DBCheckBox1->Checked());
    Tablejual.First();

    // A user's click starts an edit and writes true; after Post the box still shows it.
    QTest::mouseClick(DBCheckBox1, Qt::LeftButton);
    EXPECT_EQ(Tablejual.State(), db::dsEdit);
    EXPECT_TRUE(Tablejual.FieldByName("Lunas")->AsBoolean());
    Tablejual.Post();
    EXPECT_TRUE(DBCheckBox1->Checked());
}

TEST_F(DBControlsTest, CheckedSetByCodeChangesOnlyWhatTheBoxShows) {
    // Set by code, only the box changes: the table stays in browse and the field false, and moving
    // away and back shows the stored flag.
    DBCheckBox1->SetChecked(true);
    EXPECT_EQ(Tablejual.State(), db::dsBrowse);
    EXPECT_FALSE(Tablejual.FieldByName("Lunas")->AsBoolean());
    Tablejual.Next();
    Tablejual.First();
    EXPECT_FALSE(DBCheckBox1->Checked()) << "another record must show the stored flag again";
}

TEST_F(DBControlsTest, CheckBoxOnATextFieldWritesItsValues) {
    auto* box = new TDBCheckBox(form, "DBCheckBox2");
    box->SetDataSource(&Databarang);
    box->SetDataField("NamaBrg");
    // On a text field the box writes these values: the first click gives Y, the second N.
    box->SetValueChecked("Y");
    box->SetValueUnchecked("N");
    // Made after the form was shown, so it is shown by itself.
    box->show();
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(Tablebrg.FieldByName("NamaBrg")->AsString(), "Y");
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(Tablebrg.FieldByName("NamaBrg")->AsString(), "N");
}

TEST_F(DBControlsTest, LookupComboListsTheResultsAndWritesTheChosenKey) {
    EXPECT_EQ(DBLookupComboBox1->Text(), "Budi");
    // The list is read while the popup is open; the names come in the lookup's order.
    DBLookupComboBox1->showPopup();
    QStringList names;
    for (int i = 0; i < DBLookupComboBox1->count(); ++i)
        names << DBLookupComboBox1->itemText(i);
    DBLookupComboBox1->hidePopup();
    EXPECT_EQ(names, (QStringList{"Budi", "Ani"}));

    QTest::keyClick(DBLookupComboBox2, Qt::Key_Down);  // Jl. Melati, Ani's address
    EXPECT_EQ(Tablejual.State(), db::dsEdit);
    // Choosing an address writes the customer key, not the address, into the sale.
    EXPECT_EQ(Tablejual.FieldByName("KodeCust")->AsString(), "C0000002");
    EXPECT_EQ(DBEdit3->Text(), "C0000002");
    EXPECT_EQ(DBLookupComboBox1->Text(), "Ani") << "a control on the same key did not follow";
    EXPECT_EQ(DBLookupComboBox2->Text(), "Jl. Melati");
}

TEST_F(DBControlsTest, ComboBoxShowsTheFieldAndWritesWhatIsTyped) {
    EXPECT_EQ(DBComboBox1->Text(), "C0000001");
    // The combo box needs the focus and its whole text selected so the typed key replaces
    // C0000001.
    DBComboBox1->SetFocus();
    DBComboBox1->lineEdit()->selectAll();
    QTest::keyClicks(DBComboBox1, "C0000002");
    EXPECT_EQ(Tablejual.State(), db::dsEdit);
    // The typed key is written when the focus leaves, and the lookup then shows that customer's
    // name.
    Edit1->SetFocus();
    EXPECT_EQ(Tablejual.FieldByName("KodeCust")->AsString(), "C0000002");
    EXPECT_EQ(DBLookupComboBox1->Text(), "Ani");
}

}  // namespace
