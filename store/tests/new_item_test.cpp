// The new-item window: the item code generator and its edge cases, the
// duplicate check, the INSERT statement with quoted values, "Batal", and a
// statement the query layer refuses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <vector>

#include "datamodule2.h"
#include "db/sysutils.h"
#include "store_fixture.h"
#include "ui/testing/window_test_support.h"
#include "unit3.h"

namespace {

using namespace kedaiva;
using kedaivatest::StoreFixture;

class NewItemTest : public StoreFixture {
  protected:
    // Starts the program with items of these codes and shows the new-item
    // window modally; the test's steps run inside it.
    void showWithCodes(const QStringList& codes, std::function<void()> steps) {
        QList<QVariantList> rows;
        for (const QString& code : codes)
            rows << QVariantList{code, "Barang " + code, 1.0, 100.0, 80.0};
        if (!rows.isEmpty())
            addRows("Barang.db", rows);
        // ASSERT_TRUE in a void helper returns from the helper on failure, so the window is never
        // shown when the program does not start.
        ASSERT_TRUE(start());
        // The hook is registered before ShowModal because ShowModal blocks; the steps run while
        // the window is up, and the checks a test writes after showWithCodes run only once the
        // showing has ended.
        script.onModal([steps](ui::TForm&) { steps(); });
        Form3->ShowModal();
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    // Counts the rows in the file itself rather than through the program's item table, so it
    // reports what was actually stored.
    qint64 itemCount() const {
        return fileValue("Barang.db", "SELECT count(*) FROM Barang").toLongLong();
    }
};

// The edits keep their design-time texts until something is typed, and the code edit has no length
// limit yet; the generator sets one later (see the MaxLength checks below).
TEST_F(NewItemTest, TheCodeEditStartsWithItsDesignTextAndNoLimit) {
    showWithCodes({}, [] {
        EXPECT_EQ(Form3->Edit1->Text(), "Edit1");
        EXPECT_EQ(Form3->Edit5->Text(), "Edit5");
        EXPECT_EQ(Form3->Edit1->MaxLength(), 0);
        EXPECT_EQ(QApplication::focusWidget(), Form3->Edit1);
    });
}

// Each case gives the codes in Barang beforehand, the one character typed, the expected text of
// Edit1, and whether the focus left for Edit2.
struct CodeCase {
    const char* name;
    QStringList stored;
    QString typed;     // one character over the selected design text
    QString proposal;  // what Edit1 shows afterwards
    bool focusMoved;   // to Edit2
};

class ItemCodeTest : public NewItemTest, public ::testing::WithParamInterface<CodeCase> {};

// The focus starts in Edit1 with its design text selected, so one typed character replaces it and
// leaves a one-character code, which starts the generator.
TEST_P(ItemCodeTest, ProposesTheNextCodeOfTheFirstCharacter) {
    const CodeCase& c = GetParam();
    showWithCodes(c.stored, [&] {
        QTest::keyClicks(Form3->Edit1, c.typed);
        EXPECT_EQ(Form3->Edit1->Text(), c.proposal);
        EXPECT_EQ(focus(), c.focusMoved ? (QWidget*)Form3->Edit2 : (QWidget*)Form3->Edit1);
        // The limit of five is set in every case, including the case where nothing is proposed.
        EXPECT_EQ(Form3->Edit1->MaxLength(), 5);
    });
    // A proposal or a failed proposal is never reported through a message or an error; the only
    // output is the text of Edit1 and the focus.
    EXPECT_TRUE(script.messages().empty()) << script.messageTexts().join('|').toStdString();
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
    // Moving the focus out of the code runs the duplicate check last.
    EXPECT_EQ(DataModule2->Query1->SQL.Text(),
              c.focusMoved
                  ? "Select * from barang where kodebrg=" + db::QuotedStr(c.proposal) + "\n"
                  : "Select * from barang where kodebrg like '" + c.typed + "%'\n");
}

// Only codes that begin with the typed character count: with A0009 and B0500 stored, typing A
// gives A0009's tail 9, plus one, padded to four digits, so A0010. The code last in code order is
// used, not the largest number: A12 sorts after A0005, so its tail 12 becomes 13 and gives A0013.
// After A9999 no code is proposed, so Edit1 keeps only "A" and the focus stays.
INSTANTIATE_TEST_SUITE_P(
    NewItem, ItemCodeTest,
    ::testing::Values(CodeCase{"NoCodeWithB", {"A0001"}, "B", "B0001", true},
                      CodeCase{"After0009", {"A0009", "B0500"}, "A", "A0010", true},
                      CodeCase{"After0099", {"A0099"}, "A", "A0100", true},
                      CodeCase{"After0999", {"A0999"}, "A", "A1000", true},
                      CodeCase{"After1234", {"A1234"}, "A", "A1235", true},
                      CodeCase{"After9998", {"A9998"}, "A", "A9999", true},
                      CodeCase{"After9999NothingIsProposed", {"A9999"}, "A", "A", false},
                      CodeCase{
                          "TheHighestCodeCounts", {"A0001", "A0002", "A0010"}, "A", "A0011", true},
                      CodeCase{"AShortCodeLastInCodeOrder", {"A0005", "A12"}, "A", "A0013", true},
                      CodeCase{"LowerCaseIsAnotherCharacter", {"A0007"}, "a", "a0001", true},
                      CodeCase{"AQuoteIsQuotedInTheStatement", {"'0003"}, "'", "'0004", true}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

// Query1 is closed by hand first, so its still being closed afterwards proves that the second
// character ran no statement.
TEST_F(NewItemTest, TwoCharactersRunNothingAndDeletingBackToOneRunsTheGeneratorAgain) {
    showWithCodes({"A9999", "B9999"}, [this] {
        QTest::keyClicks(Form3->Edit1, "A");
        ASSERT_EQ(Form3->Edit1->Text(), "A");
        DataModule2->Query1->Close();
        QTest::keyClicks(Form3->Edit1, "B");
        EXPECT_EQ(Form3->Edit1->Text(), "AB");
        EXPECT_FALSE(DataModule2->Query1->Active()) << "a statement ran for two characters";
        // Deleting at position 0 removes the A and leaves the single character B, which runs the
        // generator again; since B9999 is stored, no code is proposed and the focus stays in
        // Edit1.
        Form3->Edit1->SetSelStart(0);
        QTest::keyClick(Form3->Edit1, Qt::Key_Delete);
        EXPECT_EQ(Form3->Edit1->Text(), "B");
        EXPECT_TRUE(DataModule2->Query1->Active());
        EXPECT_EQ(DataModule2->Query1->SQL.Text(),
                  "Select * from barang where kodebrg like 'B%'\n");
        EXPECT_EQ(focus(), Form3->Edit1);
    });
}

// The generator takes everything after the first character as a number: AB12C gives the tail B12C,
// and a code of just A gives an empty tail, and both fail conversion.
TEST_F(NewItemTest, ATailThatIsNotANumberGivesTheConversionErrorAndKeepsTheCharacter) {
    struct Case {
        QString stored;
        QString error;
    } cases[] = {{"AB12C", "'B12C' is not a valid integer value"},
                 {"A", "'' is not a valid integer value"}};
    // B0001 keeps one unrelated item in the file, so each bad code is the only code that begins
    // with A.
    addRows("Barang.db", {{"B0001", "x", 1.0, 1.0, 1.0}});
    ASSERT_TRUE(start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        // Each bad code is written straight into the file after start and removed again at the end
        // of its case, so each case sees only its own bad code.
        fileExec("Barang.db", "INSERT INTO Barang VALUES ('" + c.stored + "', 'z', 1, 1, 1)");
        script.onModal([&](ui::TForm&) {
            // The second showing keeps the first showing's text (see the Tutup test), so the code
            // edit is focused and selected again before the character is typed.
            Form3->Edit1->SetFocus();
            Form3->Edit1->selectAll();
            QTest::keyClicks(Form3->Edit1, "A");
            EXPECT_EQ(Form3->Edit1->Text(), "A");
            // On the conversion error, Edit1 keeps the typed character and the focus stays, but
            // the limit of five is still set.
            EXPECT_EQ(focus(), Form3->Edit1);
            EXPECT_EQ(Form3->Edit1->MaxLength(), 5);
        });
        Form3->ShowModal();
        ASSERT_FALSE(script.errors().isEmpty());
        EXPECT_EQ(script.errors().last(), c.error);
        fileExec("Barang.db", "DELETE FROM Barang WHERE KodeBrg='" + c.stored + "'");
    }
    // One error per case and nothing else: the two showings together must report exactly two.
    EXPECT_EQ(script.errors().size(), 2);
}

// A0001 is stored, so typing A proposes A0002; Backspace at the end and then 1 turn it back into
// A0001, which already exists.
TEST_F(NewItemTest, AnExistingCodeKeepsTheFocusInTheCodeEditUntilItIsChanged) {
    showWithCodes({"A0001"}, [this] {
        QTest::keyClicks(Form3->Edit1, "A");
        ASSERT_EQ(Form3->Edit1->Text(), "A0002");
        Form3->Edit1->SetFocus();
        Form3->Edit1->SetSelStart(5);
        QTest::keyClick(Form3->Edit1, Qt::Key_Backspace);
        QTest::keyClicks(Form3->Edit1, "1");
        ASSERT_EQ(Form3->Edit1->Text(), "A0001");
        // Each Tab runs the duplicate check; both attempts are refused, and each one shows the
        // message, which is why exactly two messages are expected.
        QTest::keyClick(Form3->Edit1, Qt::Key_Tab);
        EXPECT_EQ(focus(), Form3->Edit1);
        QTest::keyClick(Form3->Edit1, Qt::Key_Tab);
        EXPECT_EQ(focus(), Form3->Edit1) << "every attempt to leave is refused";
        // Changing the last digit to 3 gives A0003, which is not stored, so the next Tab leaves
        // for Edit2 and shows no message.
        QTest::keyClick(Form3->Edit1, Qt::Key_Backspace);
        QTest::keyClicks(Form3->Edit1, "3");
        QTest::keyClick(Form3->Edit1, Qt::Key_Tab);
        EXPECT_EQ(focus(), Form3->Edit2);
    });
    ASSERT_EQ(script.messages().size(), 2u);
    for (const uitest::RecordedMessage& m : script.messages()) {
        EXPECT_EQ(m.text, "Kode sudah ada!");
        EXPECT_EQ(m.type, ui::mtInformation);
        EXPECT_EQ(m.buttons, ui::TMsgDlgButtons({ui::mbOK}));
    }
}

// An empty code is looked up as kodebrg='' and matches no item, so leaving the edit is not
// refused.
TEST_F(NewItemTest, LeavingAnEmptyCodeFindsNoItemAndGoesOn) {
    showWithCodes({"A0001"}, [this] {
        Form3->Edit1->selectAll();
        QTest::keyClick(Form3->Edit1, Qt::Key_Delete);
        QTest::keyClick(Form3->Edit1, Qt::Key_Tab);
        EXPECT_EQ(focus(), Form3->Edit2);
    });
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(DataModule2->Query1->SQL.Text(), "Select * from barang where kodebrg=''\n");
}

// Fills the five edits by typing; the code is typed whole after the
// generator's proposal has been removed.
void typeItem(const QStringList& values) {
    ui::TEdit* edits[] = {Form3->Edit1, Form3->Edit2, Form3->Edit3, Form3->Edit4, Form3->Edit5};
    // The edits are filled from the last to the first, so the code edit is filled last and keeps
    // the focus; leaving it would run the duplicate check (see above) before the other values are
    // in place.
    for (int i = 4; i >= 0; --i) {
        edits[i]->SetFocus();
        edits[i]->selectAll();
        QTest::keyClick(edits[i], Qt::Key_Delete);
        if (i == 0) {
            // The code is set without keystrokes, so the generator does not run and cannot replace
            // it with a proposal.
            edits[0]->SetText(values[0]);
        } else {
            QTest::keyClicks(edits[i], values[i]);
        }
    }
}

// The name contains a single quote; getting it back unchanged from the file shows that the INSERT
// quotes every value.
TEST_F(NewItemTest, SimpanStoresTheQuotedValuesClearsTheEditsAndRefreshesTheItems) {
    showWithCodes({"A0001"}, [this] {
        typeItem({"B0001", "Kacang O'Brien", "10", "2500", "2000"});
        QTest::mouseClick(Form3->BitBtn1, Qt::LeftButton);
        for (ui::TEdit* e : {Form3->Edit1, Form3->Edit2, Form3->Edit3, Form3->Edit4, Form3->Edit5})
            EXPECT_EQ(e->Text(), "") << e->Name().toStdString();
        EXPECT_EQ(focus(), Form3->Edit1);
    });
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
    const QList<QVariantList> rows = fileRows("Barang.db",
                                              "SELECT NamaBrg, Stok, Harga, HargaRata FROM Barang "
                                              "WHERE KodeBrg='B0001'");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0], (QVariantList{"Kacang O'Brien", 10.0, 2500.0, 2000.0}));
    db::TTable* items = DataModule2->Tablebrg;
    // Two rows in the program's own item table (A0001 and B0001) show that the table was reread
    // after the INSERT.
    EXPECT_EQ(items->RecordCount(), 2) << "the item table was not refreshed";
    ASSERT_TRUE(items->FindKey({"B0001"}));
    EXPECT_EQ(DataModule2->TablebrgNamaBrg->AsString(), "Kacang O'Brien");
}

// The stock is left empty and still goes into the statement as '', and the file stores it as NULL
// rather than as zero.
TEST_F(NewItemTest, TheStatementQuotesEveryValueEvenEmptyNumbers) {
    showWithCodes({}, [] {
        typeItem({"C0001", "Teh", "", "3000", "2500"});
        QTest::mouseClick(Form3->BitBtn1, Qt::LeftButton);
    });
    EXPECT_EQ(DataModule2->Query1->SQL.Text(),
              "Insert into barang(kodebrg,namabrg,stok,harga,hargarata) "
              "values('C0001','Teh','','3000','2500')\n");
    EXPECT_EQ(fileRows("Barang.db", "SELECT Stok FROM Barang WHERE KodeBrg='C0001'"),
              (QList<QVariantList>{{QVariant()}}));
}

// A stock that is not a number is refused by the query layer when the statement runs; the edits
// are not cleared, and neither the file nor the item table gains a row.
TEST_F(NewItemTest, ANonNumberAsStockIsRefusedAndNothingIsStored) {
    showWithCodes({"A0001"}, [] {
        typeItem({"B0001", "Gula", "sepuluh", "2500", "2000"});
        QTest::mouseClick(Form3->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(Form3->Edit3->Text(), "sepuluh") << "the edits keep their texts";
        EXPECT_EQ(Form3->Edit1->Text(), "B0001");
    });
    ASSERT_EQ(script.errors().size(), 1);
    EXPECT_EQ(script.errors().first(), "Query1: 'sepuluh' is not a valid number for field 'Stok'");
    EXPECT_EQ(itemCount(), 1);
    EXPECT_EQ(DataModule2->Tablebrg->RecordCount(), 1);
}

// Batal only clears the edits and refocuses the code; no row reaches the file.
TEST_F(NewItemTest, BatalClearsTheEditsAndPutsTheFocusInTheCode) {
    showWithCodes({}, [this] {
        typeItem({"C0001", "Teh", "1", "3000", "2500"});
        QTest::mouseClick(Form3->BitBtn2, Qt::LeftButton);
        for (ui::TEdit* e : {Form3->Edit1, Form3->Edit2, Form3->Edit3, Form3->Edit4, Form3->Edit5})
            EXPECT_EQ(e->Text(), "") << e->Name().toStdString();
        EXPECT_EQ(focus(), Form3->Edit1);
    });
    EXPECT_EQ(itemCount(), 0);
}

// Tutup hides the window without clearing the edits, and the second ShowModal finds the text typed
// in the first.
TEST_F(NewItemTest, TutupClosesTheWindowWhichKeepsItsTextsForTheNextShowing) {
    showWithCodes({}, [] {
        typeItem({"C0001", "Teh", "1", "3000", "2500"});
        EXPECT_EQ(Form3->BitBtn3->Caption(), "&Tutup");
        QTest::mouseClick(Form3->BitBtn3, Qt::LeftButton);
        EXPECT_FALSE(Form3->Visible());
    });
    script.onModal([](ui::TForm&) { EXPECT_EQ(Form3->Edit2->Text(), "Teh"); });
    Form3->ShowModal();
}

}  // namespace
