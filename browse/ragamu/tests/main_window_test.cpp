// Ragamu's start-up and main window: the frame at its designed place, its
// menu, a new child window for every command, and the exit confirmation.
#include <gtest/gtest.h>

#include "browse/ragamu/unit3.h"
#include "browse/ragamu/unit4.h"
#include "browse/ragamu/unit5.h"
#include "ragamu_fixture.h"
#include "ui/message_dlg.h"

namespace ragamutest {
namespace {

using browsetest::childWindows;
using browsetest::chooseMenuItem;
using browsetest::describeMenu;

// Every test starts from freshly created table files with no sale rows and Ragamu started, so the
// frame is shown and holds no child window.
class RagamuMainWindowTest : public RagamuTest {
  protected:
    void SetUp() override {
        createTables();
        startRagamu();
    }
};

TEST_F(RagamuMainWindowTest, StartsWithTheFrameAloneAndEveryTableClosed) {
    EXPECT_EQ(app->MainForm(), MenuUtama);
    ASSERT_NE(DataModule2, nullptr);
    EXPECT_EQ(MenuUtama->Name(), "MenuUtama");
    EXPECT_EQ(MenuUtama->Caption(), "MenuUtama");
    EXPECT_EQ(MenuUtama->FormStyle(), ui::fsMDIForm);
    // One QRect comparison reports all four numbers of the frame's place and size when any of them
    // differs.
    EXPECT_EQ(QRect(MenuUtama->Left(), MenuUtama->Top(), MenuUtama->Width(), MenuUtama->Height()),
              QRect(207, 174, 696, 480));
    EXPECT_EQ(MenuUtama->MDIChildCount(), 0);
    // Start-up alone opens none of the three tables of DataModule2; a failure names the table.
    for (db::TTable* table : {DataModule2->Tablelgn, DataModule2->Tablebrg, DataModule2->Tablejual})
        EXPECT_FALSE(table->Active()) << table->Name().toStdString();
}

TEST_F(RagamuMainWindowTest, MenuHasThePlannedEntries) {
    EXPECT_EQ(MenuUtama->Menu(), MenuUtama->MainMenu1);
    EXPECT_EQ(MenuUtama->MainMenu1->Name(), "MainMenu1");
    EXPECT_EQ(
        describeMenu(MenuUtama->MainMenu1),
        (QStringList{"Master (Master1)", "  Barang (Barang1)", "  Pelanggan (Pelanggan1)",
                     "Transaksi (ransaksi1)", "  Penjualan (Penjualan1)", "Keluar (Keluar1)"}));
}

TEST_F(RagamuMainWindowTest, EveryCommandOpensANewChildWindow) {
    struct Case {
        ui::TMenuItem* command;
        QString caption;
    };
    // Barang comes twice, last, to show that a command opens another window instead of bringing
    // back the first; opened collects the captions in the order they were chosen.
    const Case cases[] = {
        {MenuUtama->Barang1, "Form3"},
        {MenuUtama->Pelanggan1, "Form4"},
        {MenuUtama->Penjualan1, "Form5"},
        {MenuUtama->Barang1, "Form3"},
    };
    QStringList opened;
    for (const Case& c : cases) {
        chooseMenuItem(c.command);
        ASSERT_EQ(MenuUtama->ActiveMDIChild()->Caption(), c.caption)
            << c.command->Name().toStdString();
        opened << c.caption;
    }
    QStringList captions;
    // The loop expects childWindows to list the children in the order they were opened, each one
    // an MDI child and shown.
    for (ui::TForm* child : childWindows(MenuUtama)) {
        captions << child->Caption();
        EXPECT_EQ(child->FormStyle(), ui::fsMDIChild);
        EXPECT_TRUE(child->Visible());
    }
    EXPECT_EQ(captions, opened);
    std::vector<ui::TForm*> children = childWindows(MenuUtama);
    // Indexes 0 to 3 follow the cases above; the casts check each window's class, not only its
    // caption.
    EXPECT_NE(dynamic_cast<ragamu::TForm3*>(children[0]), nullptr);
    EXPECT_NE(dynamic_cast<ragamu::TForm4*>(children[1]), nullptr);
    EXPECT_NE(dynamic_cast<ragamu::TForm5*>(children[2]), nullptr);
    EXPECT_NE(children[0], children[3]) << "a second Barang must open a second window";
}

TEST_F(RagamuMainWindowTest, KeluarAsksOnceAndEndsTheProgramOnlyOnYes) {
    // The answer is queued before the command because the question box opens, and is answered,
    // while chooseMenuItem runs.
    script.answer(ui::mrNo);
    chooseMenuItem(MenuUtama->Keluar1);
    ASSERT_EQ(script.messages().size(), 1u);
    const uitest::RecordedMessage& question = script.messages()[0];
    EXPECT_EQ(question.text, "Tutup Aplikasi");
    EXPECT_EQ(question.type, ui::mtInformation);
    EXPECT_EQ(question.caption, "Information");
    EXPECT_EQ(question.buttons, (ui::TMsgDlgButtons{ui::mbYes, ui::mbNo}));
    // With No the program goes on and the frame stays shown.
    EXPECT_FALSE(app->Terminated());
    EXPECT_TRUE(MenuUtama->Visible());

    script.answer(ui::mrYes);
    chooseMenuItem(MenuUtama->Keluar1);
    // The script keeps every message of the test, so the second question makes the list two long.
    EXPECT_EQ(script.messageTexts(), (QStringList{"Tutup Aplikasi", "Tutup Aplikasi"}));
    EXPECT_TRUE(app->Terminated());
}

TEST_F(RagamuMainWindowTest, CloseBoxEndsTheProgramWithoutAQuestion) {
    // A child window is opened first so that the close box is clicked on a frame that is not
    // empty; even so no question is asked.
    chooseMenuItem(MenuUtama->Barang1);
    browsetest::clickCloseBox(MenuUtama);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_TRUE(app->Terminated());
}

}  // namespace
}  // namespace ragamutest
