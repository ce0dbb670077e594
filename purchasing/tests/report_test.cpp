// The two list report windows: "Laporan" > "Daftar Barang" and "Daftar
// Suplier" show them; "Preview" opens the table and previews the list; the
// layouts as the pages show them, with the table closed, empty or full; a
// table file that cannot be opened stops the preview with the error.
#include "pasokra_fixture.h"
#include "report/page_text.h"
#include "report/testing/page_checks.h"

namespace pasokratest {
namespace {

// Preview text of the item list when no row prints: the A4 paper, one page and the three headings,
// all at 16.9 mm from the top. The closed-or-empty test compares against it as it is, and the full
// test appends the item rows to it.
const QString kItemHeadings =
    "paper 210x297\n"
    "page 1\n"
    "text 16.9,16.9 Arial 10 \"Kode barang\"\n"
    "text 65.6,16.9 Arial 10 \"Nama Barang\"\n"
    "text 112.2,16.9 Arial 10 \"Harga\"\n";

// Daftar Barang opens Form1 as a window of its own: no MDI child is added to the main window and
// Form2 stays hidden.
TEST_F(PasokraTest, DaftarBarangShowsTheItemListWindowWithItsLayout) {
    showMainWindow();
    menuUtama->Daftarbarang1->action()->trigger();
    uitest::settle();
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(Form1->isActiveWindow());
    EXPECT_EQ(menuUtama->MDIChildCount(), 0) << "the report window opened as a child window";
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(Form1->Caption(), "Form1");
    EXPECT_EQ(QRect(Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height()),
              QRect(266, 245, 696, 480));
    EXPECT_EQ(Form1->Button1->Caption(), "Preview");
    EXPECT_EQ(Form1->Button1->geometry(), QRect(8, 8, 75, 25));
    // The A4 page at 96 pixels per inch.
    EXPECT_EQ(Form1->QuickRep1->geometry(), QRect(8, 48, 794, 1123));
    // The report is bound to Tablebarang, but only Preview opens the table; showing the window
    // leaves it closed.
    EXPECT_EQ(Form1->QuickRep1->DataSet(), DataModule3->Tablebarang);
    EXPECT_FALSE(DataModule3->Tablebarang->Active()) << "showing the window opened the table";
}

// Same checks for Daftar Suplier and Form2, with that window's own position and layout, bound to
// Tablesuplier.
TEST_F(PasokraTest, DaftarSuplierShowsTheSupplierListWindowWithItsLayout) {
    showMainWindow();
    menuUtama->DaftarSuplier1->action()->trigger();
    uitest::settle();
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_EQ(Form2->Caption(), "Form2");
    EXPECT_EQ(QRect(Form2->Left(), Form2->Top(), Form2->Width(), Form2->Height()),
              QRect(192, 113, 696, 480));
    EXPECT_EQ(Form2->Button1->Caption(), "Preview");
    EXPECT_EQ(Form2->Button1->geometry(), QRect(24, 16, 75, 25));
    EXPECT_EQ(Form2->QuickRep1->geometry(), QRect(16, 56, 794, 1123));
    EXPECT_EQ(Form2->QuickRep1->DataSet(), DataModule3->Tablesuplier);
}

// Preview is first called straight on QuickRep1 with no table file at all, which prints the
// headings only. The second preview goes through the Preview button against an empty file and must
// produce identical text, so a closed table and an empty one print alike.
TEST_F(PasokraTest, ItemListOfAClosedOrEmptyTableIsOnePageOfHeadingsAndOneEmptyLine) {
    // What the layout prints while the table is closed.
    Form1->QuickRep1->Preview();
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_EQ(script.previews()[0].toStdString(), kItemHeadings.toStdString());

    // Creates the item table file without inserting any rows, unlike createTables.
    dir.create(dbtool::DirectoryKind::Common, "brgbeli5.db");
    Form1->Show();
    click(Form1->Button1);
    EXPECT_TRUE(DataModule3->Tablebarang->Active());
    ASSERT_EQ(script.previews().size(), 2);
    EXPECT_EQ(script.previews()[1], script.previews()[0]);
}

// Items print in file order, one row every 10.6 mm (codes at 27.5, 38.1, 48.7). Name and price sit
// 2.1 mm above the code. Prices print without a trailing ".0" (65000) and keep a fraction when
// there is one (7500.5).
TEST_F(PasokraTest, ItemListPreviewListsEveryItemWithItsPrice) {
    createTables();
    showMainWindow();
    menuUtama->Daftarbarang1->action()->trigger();
    uitest::settle();
    click(Form1->Button1);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_EQ(script.previews()[0].toStdString(),
              (kItemHeadings + "text 16.9,27.5 Arial 10 \"B0001\"\n"
                               "text 65.6,25.4 Arial 10 \"Beras Pandan 5 kg\"\n"
                               "text 112.2,25.4 Arial 10 \"65000\"\n"
                               "text 16.9,38.1 Arial 10 \"B0002\"\n"
                               "text 65.6,36 Arial 10 \"Gula Pasir 1 kg\"\n"
                               "text 112.2,36 Arial 10 \"15000\"\n"
                               "text 16.9,48.7 Arial 10 \"B0003\"\n"
                               "text 65.6,46.6 Arial 10 \"Kecap Manis\"\n"
                               "text 112.2,46.6 Arial 10 \"7500.5\"\n")
                  .toStdString());

    // A second Preview builds the same pages from the table as it stands.
    click(Form1->Button1);
    // Each click adds one entry to previews, so the second preview is at index 1.
    ASSERT_EQ(script.previews().size(), 2);
    EXPECT_EQ(script.previews()[1], script.previews()[0]);
}

// Suppliers print in code order compared as text, S001, S0020, S003, S0030, not in the order
// createTables inserts them (S001, S003, S0020, S0030).
TEST_F(PasokraTest, SupplierListPreviewListsEverySupplier) {
    createTables();
    showMainWindow();
    menuUtama->DaftarSuplier1->action()->trigger();
    uitest::settle();
    click(Form2->Button1);
    EXPECT_TRUE(DataModule3->Tablesuplier->Active());
    ASSERT_EQ(script.previews().size(), 1);
    EXPECT_EQ(script.previews()[0].toStdString(),
              "paper 210x297\n"
              "page 1\n"
              "text 16.9,16.9 Arial 10 \"Kode Spl\"\n"
              "text 44.5,16.9 Arial 10 \"Nama suplier\"\n"
              "text 86.8,16.9 Arial 10 \"Alamat\"\n"
              "text 16.9,27.5 Arial 10 \"S001\"\n"
              "text 44.5,27.5 Arial 10 \"PT Sumber Pangan\"\n"
              "text 86.8,27.5 Arial 10 \"Jl. Asia Afrika 8\"\n"
              "text 16.9,38.1 Arial 10 \"S0020\"\n"
              "text 44.5,38.1 Arial 10 \"CV Segar Abadi\"\n"
              "text 86.8,38.1 Arial 10 \"Jl. Kopo 88\"\n"
              "text 16.9,48.7 Arial 10 \"S003\"\n"
              "text 44.5,48.7 Arial 10 \"UD Tani Mulya\"\n"
              "text 86.8,48.7 Arial 10 \"Jl. Cibaduyut 21\"\n"
              "text 16.9,59.3 Arial 10 \"S0030\"\n"
              "text 44.5,59.3 Arial 10 \"CV Lima Huruf\"\n"
              "text 86.8,59.3 Arial 10 \"Jl. Riau 5\"\n");
}

// Both lists, with the rows of createTables, print every text apart from its
// neighbours, as the report engine measures texts for printing.
TEST_F(PasokraTest, BothListsPrintEveryTextApart) {
    // Both previews are collected first, then each is parsed back into pages. crowdedTexts must
    // report no text too close to another.
    createTables();
    showMainWindow();
    menuUtama->Daftarbarang1->action()->trigger();
    uitest::settle();
    click(Form1->Button1);
    menuUtama->DaftarSuplier1->action()->trigger();
    uitest::settle();
    click(Form2->Button1);
    ASSERT_EQ(script.previews().size(), 2);
    for (const QString& pages : script.previews())
        EXPECT_EQ(reporttest::crowdedTexts(report::pageSetFromText(pages)), QStringList());
}

// button is a function rather than the button itself because Form1 and Form2 exist only after
// SetUp creates the forms, while the parameter values are built before any test runs.
struct PreviewFailure {
    const char* name;
    ui::TButton* (*button)();
    QString message;  // %1: the database directory
};

class PreviewOfAMissingTable : public PasokraTest,
                               public ::testing::WithParamInterface<PreviewFailure> {};

// No table files are created here, so Preview cannot open the window's table.
TEST_P(PreviewOfAMissingTable, ShowsTheErrorAndLeavesTheWindowOpen) {
    const PreviewFailure& c = GetParam();
    ui::TButton* button = c.button();
    // The window is found from the button, so one test body serves both lists.
    ui::TForm* window = button->ParentForm();
    window->Show();
    ASSERT_TRUE(uitest::activate(window));
    click(button);
    // Exactly one error is shown, naming the directory that SetUp put in COMMON_DATABASE_DIR. No
    // preview follows, and the program does not end.
    EXPECT_EQ(script.errors(), QStringList{c.message.arg(dir.path())});
    EXPECT_TRUE(script.previews().isEmpty());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(app->Terminated());
}

// Each case is named after its list, so a failure names Items or Suppliers.
INSTANTIATE_TEST_SUITE_P(
    Lists, PreviewOfAMissingTable,
    ::testing::Values(PreviewFailure{"Items", [] { return Form1->Button1; },
                                     "Tablebarang: Table file 'brgbeli5.db' not found in %1"},
                      PreviewFailure{"Suppliers", [] { return Form2->Button1; },
                                     "Tablesuplier: Table file 'suplier5.db' not found in %1"}),
    [](const ::testing::TestParamInfo<PreviewFailure>& info) { return info.param.name; });

}  // namespace
}  // namespace pasokratest
