// Purchases: the entry window shows the current header and its lines; the
// header follows the inquiry window's header grid in every window; a
// supplier chosen by name is stored with a code of 4 characters; a header
// without lines takes a new line under its number; a line whose item is
// unknown shows no name and no price; a date that cannot be read and a
// purchase number taken already are refused and nothing is lost.
#include <QAbstractItemView>
#include <QApplication>

#include "dbtool/tests/file_query.h"

#include "pasokra_fixture.h"
#include "purchasing/datapembelian.h"
#include "purchasing/frmtransaksipembelian.h"

namespace pasokratest {
namespace {

class Purchases : public PasokraTest {
  protected:
    void SetUp() override {
        PasokraTest::SetUp();
        createTables();
        showMainWindow();
        entry = choose<pasokra::TFrmTransaksipembelian>(menuUtama->Pembalian1);
        ASSERT_NE(entry, nullptr);
    }
    // Opens the purchase inquiry window and moves its header grid to the row.
    pasokra::TDatapembelian* inquiryAtHeader(int row) {
        auto* inquiry = choose<pasokra::TDatapembelian>(menuUtama->Pembelian1);
        EXPECT_NE(inquiry, nullptr);
        if (!inquiry)
            return nullptr;
        inquiry->DBGrid1->SetFocus();
        inquiry->DBGrid1->setCurrentIndex(inquiry->DBGrid1->model()->index(row, 0));
        uitest::settle();
        return inquiry;
    }
    QStringList lines(ui::TDBGrid* grid) {
        QStringList rows;
        for (int r = 0; r < grid->model()->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid->model()->columnCount(); ++c)
                cells << cell(grid, r, c);
            rows << cells.join('|');
        }
        return rows;
    }

    // Opens the lookup box's list and clicks the entry with that text.
    static void pick(ui::TDBLookupComboBox* box, const QString& text) {
        box->SetFocus();
        box->showPopup();
        QAbstractItemView* list = box->view();
        const int row = box->findText(text);
        ASSERT_GE(row, 0) << text.toStdString() << " is not in the list";
        const QRect place = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        uitest::settle();
    }

    pasokra::TFrmTransaksipembelian* entry = nullptr;
};

TEST_F(Purchases, TheEntryWindowShowsTheFirstHeaderWithItsSupplierAndLines) {
    EXPECT_EQ(entry->DBEdit1->Text(), "00001");
    EXPECT_EQ(entry->DBEdit2->Text(), "01/03/2024");
    EXPECT_EQ(entry->DBEdit3->Text(), "S001");
    EXPECT_EQ(entry->DBLookupComboBox1->Text(), "PT Sumber Pangan");
    EXPECT_EQ(lines(entry->DBGrid1), (QStringList{"00001|B0001|10|Beras Pandan 5 kg|65000",
                                                  "00001|B0002|25|Gula Pasir 1 kg|15000"}));
}

TEST_F(Purchases, MovingToAnotherHeaderChangesTheLinesInEveryWindow) {
    auto* inquiry = inquiryAtHeader(1);
    ASSERT_NE(inquiry, nullptr);
    const QStringList expected{"00002|B0003|12|Kecap Manis|7500.5", "00002|X9999|3||"};
    EXPECT_EQ(lines(inquiry->DBGrid2), expected);
    EXPECT_EQ(lines(entry->DBGrid1), expected);
    EXPECT_EQ(entry->DBEdit1->Text(), "00002");
    EXPECT_EQ(entry->DBLookupComboBox1->Text(), "UD Tani Mulya");
}

TEST_F(Purchases, ALineWhoseItemIsUnknownShowsNoNameAndNoPrice) {
    auto* inquiry = inquiryAtHeader(1);
    ASSERT_NE(inquiry, nullptr);
    DataModule3->Tabledbeli->Last();
    EXPECT_EQ(DataModule3->TabledbeliKdBrg->AsString(), "X9999");
    EXPECT_TRUE(DataModule3->TabledbeliNamabrg->IsNull());
    EXPECT_TRUE(DataModule3->TabledbeliHarga->IsNull());
    EXPECT_EQ(cell(entry->DBGrid1, 1, 3), "");
    EXPECT_EQ(cell(entry->DBGrid1, 1, 4), "");
}

TEST_F(Purchases, AHeaderWithoutLinesTakesANewLineUnderItsNumber) {
    auto* inquiry = inquiryAtHeader(2);
    ASSERT_NE(inquiry, nullptr);
    EXPECT_EQ(entry->DBEdit1->Text(), "00003");
    // The grids show one blank row and no line.
    EXPECT_EQ(DataModule3->Tabledbeli->RecordCount(), 0);
    EXPECT_EQ(lines(entry->DBGrid1), QStringList{"||||"});
    EXPECT_EQ(lines(inquiry->DBGrid2), QStringList{"||||"});

    menuUtama->mdiArea()->setActiveSubWindow(menuUtama->mdiArea()->subWindowList().at(0));
    uitest::settle();
    ASSERT_EQ(menuUtama->ActiveMDIChild(), entry);
    typeIntoCell(entry->DBGrid1, 0, 1, "B0002");
    EXPECT_EQ(DataModule3->Tabledbeli->State(), db::dsInsert);
    QTest::keyClick(cellEditor(entry->DBGrid1), Qt::Key_Tab);
    typeIntoCell(entry->DBGrid1, 0, 2, "4");
    QTest::keyClick(cellEditor(entry->DBGrid1), Qt::Key_Tab);
    QTest::mouseClick(entry->DBNavigator1->button(ui::nbPost), Qt::LeftButton);
    uitest::settle();

    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    EXPECT_EQ(DataModule3->Tabledbeli->State(), db::dsBrowse);
    EXPECT_EQ(lines(entry->DBGrid1), QStringList{"00003|B0002|4|Gula Pasir 1 kg|15000"});
    EXPECT_EQ(lines(inquiry->DBGrid2), lines(entry->DBGrid1));

    // The line is in the file under the header's number.
    db::TTable lineFile;
    lineFile.SetDatabaseName(dir.path());
    lineFile.SetTableName("dbeli5.db");
    lineFile.Open();
    lineFile.Last();
    EXPECT_EQ(lineFile.FieldByName("NoBeli")->AsString(), "00003");
    EXPECT_EQ(lineFile.FieldByName("KdBrg")->AsString(), "B0002");
    EXPECT_EQ(lineFile.RecordCount(), 5);
}

// A line appended with Down whose item is only chosen from the "Namabrg"
// list, in the entry window and in the inquiry window: opening the list keeps
// the new line, and the chosen item is stored when the line is posted.
TEST_F(Purchases, AnItemChosenFromTheNameListOnANewLineIsStored) {
    auto* inquiry = choose<pasokra::TDatapembelian>(menuUtama->Pembelian1);
    ASSERT_NE(inquiry, nullptr);
    struct Case {
        const char* name;
        ui::TForm* window;
        ui::TDBGrid* grid;
        bool byClick;  // a click on the cell, else F2 and Alt+Down
    };
    const Case cases[] = {
        {"entry, F2 and Alt+Down", entry, entry->DBGrid1, false},
        {"entry, a click on the cell", entry, entry->DBGrid1, true},
        {"inquiry, a click on the cell", inquiry, inquiry->DBGrid2, true},
    };
    QStringList expected{"00001 B0001 10", "00001 B0002 25"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.window->SetFocus();
        uitest::settle();
        ui::TDBGrid* grid = c.grid;
        int name = -1;
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            if (grid->model()->headerData(column, Qt::Horizontal).toString() == "Namabrg")
                name = column;
        ASSERT_GE(name, 0);
        const int last = grid->model()->rowCount() - 1;
        uitest::click(grid->viewport(), grid->visualRect(grid->model()->index(last, 0)).center());
        uitest::typeKey(Qt::Key_Down);
        ASSERT_EQ(grid->model()->rowCount(), last + 2) << "Down added no line";
        const QModelIndex cellOfNewLine = grid->model()->index(last + 1, name);
        if (c.byClick) {
            uitest::click(grid->viewport(), grid->visualRect(cellOfNewLine).center());
        } else {
            uitest::click(grid->viewport(),
                          grid->visualRect(grid->model()->index(last + 1, 0)).center());
            for (int column = 0; column < name; ++column)
                uitest::typeKey(Qt::Key_Right);
            uitest::typeKey(Qt::Key_F2);
            uitest::typeKey(Qt::Key_Down, Qt::AltModifier);
        }
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list did not open";
        EXPECT_EQ(grid->model()->rowCount(), last + 2) << "opening the list dropped the line";
        EXPECT_EQ(DataModule3->Tabledbeli->State(), db::dsInsert);
        uitest::typeKey(Qt::Key_End);  // Kecap Manis
        uitest::typeKey(Qt::Key_Return);
        EXPECT_EQ(cell(grid, last + 1, name), "Kecap Manis");
        uitest::typeKey(Qt::Key_Up);
        EXPECT_EQ(DataModule3->Tabledbeli->State(), db::dsBrowse);
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
        expected << "00001 B0003 ";
        QStringList stored;
        for (const QVariantList& row : dbtool::testing::queryRows(
                 dir.filePath("dbeli5.db"),
                 "SELECT NoBeli, KdBrg, Jml FROM dbeli5 WHERE NoBeli='00001' ORDER BY rowid"))
            stored << row[0].toString() + " " + row[1].toString() + " " + row[2].toString();
        EXPECT_EQ(stored, expected);
    }
}

struct SupplierChoice {
    const char* name;
    QString picked;  // the supplier's name, clicked in the lookup box's list
    QString stored;
    QString shownName;
    QString shownAddress;
};

class ChoosingASupplier : public Purchases, public ::testing::WithParamInterface<SupplierChoice> {};

TEST_P(ChoosingASupplier, StoresTheFirstFourCharactersOfItsCode) {
    const SupplierChoice& c = GetParam();
    pick(entry->DBLookupComboBox1, c.picked);
    EXPECT_EQ(DataModule3->Tablebeli->State(), db::dsEdit);
    EXPECT_EQ(DataModule3->TablebeliKdSpl->AsString(), c.stored);
    EXPECT_EQ(entry->DBEdit3->Text(), c.stored);
    EXPECT_EQ(entry->DBLookupComboBox1->Text(), c.shownName);

    // Moving to the next header posts the change.
    auto* inquiry = inquiryAtHeader(1);
    ASSERT_NE(inquiry, nullptr);
    EXPECT_EQ(DataModule3->Tablebeli->State(), db::dsBrowse);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    EXPECT_EQ(cell(inquiry->DBGrid1, 0, 2), c.stored);
    EXPECT_EQ(cell(inquiry->DBGrid1, 0, 3), c.shownName);
    EXPECT_EQ(cell(inquiry->DBGrid1, 0, 4), c.shownAddress);
}

INSTANTIATE_TEST_SUITE_P(
    Suppliers, ChoosingASupplier,
    ::testing::Values(
        // "CV Segar Abadi" is S0020, "CV Lima Huruf" S0030, "UD Tani Mulya" S003.
        SupplierChoice{"FiveCharactersMatchNone", "CV Segar Abadi", "S002", "", ""},
        SupplierChoice{"FiveCharactersMatchAnother", "CV Lima Huruf", "S003", "UD Tani Mulya",
                       "Jl. Cibaduyut 21"},
        SupplierChoice{"FourCharactersMatch", "UD Tani Mulya", "S003", "UD Tani Mulya",
                       "Jl. Cibaduyut 21"}),
    [](const ::testing::TestParamInfo<SupplierChoice>& info) { return info.param.name; });

TEST_F(Purchases, ADateThatCannotBeReadIsRefusedAndTheEditKeepsIt) {
    entry->DBEdit2->SetFocus();
    entry->DBEdit2->selectAll();
    QTest::keyClicks(entry->DBEdit2, "31/02/2024");
    QTest::keyClick(entry->DBEdit2, Qt::Key_Tab);
    uitest::settle();
    EXPECT_EQ(script.errors(), QStringList{"'31/02/2024' is not a valid date"});
    EXPECT_TRUE(entry->DBEdit2->hasFocus());
    EXPECT_EQ(entry->DBEdit2->Text(), "31/02/2024");
    EXPECT_EQ(DataModule3->TablebeliTanggal->AsDateTime().date(), QDate(2024, 3, 1));
}

TEST_F(Purchases, AHeaderNumberTakenAlreadyIsRefusedAndStaysPending) {
    entry->DBEdit1->SetFocus();
    entry->DBEdit1->selectAll();
    QTest::keyClicks(entry->DBEdit1, "00002");
    QTest::keyClick(entry->DBEdit1, Qt::Key_Tab);
    ASSERT_EQ(DataModule3->Tablebeli->State(), db::dsEdit);

    auto* inquiry = inquiryAtHeader(1);
    ASSERT_NE(inquiry, nullptr);
    EXPECT_EQ(script.errors(),
              QStringList{
                  "Tablebeli (beli5.db): Key violation (a row with this key is stored already)."});
    EXPECT_EQ(DataModule3->Tablebeli->State(), db::dsEdit);
    EXPECT_EQ(DataModule3->Tablebeli->RecNo(), 1) << "the refused header was left";
    EXPECT_EQ(entry->DBEdit1->Text(), "00002");
    EXPECT_TRUE(entry->Visible());

    // The file keeps the header under its old number.
    db::TTable headerFile;
    headerFile.SetDatabaseName(dir.path());
    headerFile.SetTableName("beli5.db");
    headerFile.Open();
    EXPECT_EQ(headerFile.FieldByName("Nobeli")->AsString(), "00001");
    EXPECT_EQ(headerFile.RecordCount(), 3);
}

}  // namespace
}  // namespace pasokratest
