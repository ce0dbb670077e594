// Kulakra's start-up and main window: the frame at its designed place, its
// menu, a new child window for every command, and the two exit questions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "browse/kulakra/unit3.h"
#include "browse/kulakra/unit4.h"
#include "browse/kulakra/unit5.h"
#include "kulakra_fixture.h"
#include "ui/message_dlg.h"
#include "ui/testing/window_test_support.h"

namespace kulakratest {
namespace {

using browsetest::childWindows;
using browsetest::chooseMenuItem;
using browsetest::describeMenu;

class KulakraMainWindowTest : public KulakraTest {
  protected:
    // Every test starts from table files without purchase rows and with the program running, so
    // only the frame is open.
    void SetUp() override {
        createTables();
        startKulakra();
    }
};

TEST_F(KulakraMainWindowTest, StartsWithTheFrameAloneAndEveryTableClosed) {
    EXPECT_EQ(app->MainForm(), Form1);
    ASSERT_NE(DataModule2, nullptr);
    EXPECT_EQ(Form1->Name(), "Form1");
    EXPECT_EQ(Form1->Caption(), "Form1");
    EXPECT_EQ(Form1->FormStyle(), ui::fsMDIForm);
    // The frame must keep its designed position of 220, 186 and its size of 696 × 480.
    EXPECT_EQ(QRect(Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height()),
              QRect(220, 186, 696, 480));
    EXPECT_EQ(Form1->MDIChildCount(), 0);
    // Tables stay closed at start-up until a child window opens them.
    for (db::TTable* table :
         {DataModule2->Tablesupplier, DataModule2->Tablebarang, DataModule2->Tablepembelian})
        EXPECT_FALSE(table->Active()) << table->Name().toStdString();
}

TEST_F(KulakraMainWindowTest, MenuHasThePlannedEntries) {
    EXPECT_EQ(Form1->Menu(), Form1->MainMenu1);
    EXPECT_EQ(Form1->MainMenu1->Name(), "MainMenu1");
    // Each entry is a caption with its component name in brackets, and submenu entries are
    // indented two spaces. The transaction menu's name is ransaksi1 as the frame declares it, and
    // only Exit carries a shortcut.
    EXPECT_EQ(describeMenu(Form1->MainMenu1),
              (QStringList{"Master (Master1)", "  Barang (Barang1)", "  Supplier (Supplier1)",
                           "Transaksi (ransaksi1)", "  Pembelian (Pembelian1)", "Keluar (Keluar1)",
                           "  Exit (Exit1) [Alt+X]"}));
}

TEST_F(KulakraMainWindowTest, EveryCommandOpensANewChildWindow) {
    struct Case {
        ui::TMenuItem* command;
        QString caption;
    };
    // Pembelian is chosen twice to show that a command opens a further window even when one of its
    // kind is already open.
    const Case cases[] = {
        {Form1->Barang1, "Form3"},
        {Form1->Supplier1, "Form4"},
        {Form1->Pembelian1, "Form5"},
        {Form1->Pembelian1, "Form5"},
    };
    QStringList opened;
    for (const Case& c : cases) {
        chooseMenuItem(c.command);
        ASSERT_EQ(Form1->ActiveMDIChild()->Caption(), c.caption) << c.command->Name().toStdString();
        opened << c.caption;
    }
    // Child windows are listed in the order they were opened, so their captions must repeat the
    // order of the commands. The casts then check each window's class, and the two Pembelian
    // windows must be distinct objects.
    QStringList captions;
    for (ui::TForm* child : childWindows(Form1))
        captions << child->Caption();
    EXPECT_EQ(captions, opened);
    std::vector<ui::TForm*> children = childWindows(Form1);
    EXPECT_NE(dynamic_cast<kulakra::TForm3*>(children[0]), nullptr);
    EXPECT_NE(dynamic_cast<kulakra::TForm4*>(children[1]), nullptr);
    EXPECT_NE(dynamic_cast<kulakra::TForm5*>(children[2]), nullptr);
    EXPECT_NE(children[2], children[3]) << "a second Pembelian must open a second window";
}

// Each way to the exit command, with every sequence of answers.
TEST_F(KulakraMainWindowTest, ExitAsksTwiceAndEndsTheProgramOnlyOnTwoYes) {
    struct Case {
        const char* name;
        bool altX;  // Alt+X instead of the menu
        std::vector<int> answers;
        QStringList asked;
        bool ends;
    };
    // A No to the first question, 'Tutup Aplikasi', stops there. A Yes leads to the second
    // question, 'Anda Yakin?', and only two Yes answers end the program. The ending case comes
    // last because the frame is hidden after it.
    const Case cases[] = {
        {"No", false, {ui::mrNo}, {"Tutup Aplikasi"}, false},
        {"Yes then No", false, {ui::mrYes, ui::mrNo}, {"Tutup Aplikasi", "Anda Yakin?"}, false},
        {"Alt+X, No", true, {ui::mrNo}, {"Tutup Aplikasi"}, false},
        {"Alt+X, Yes then No",
         true,
         {ui::mrYes, ui::mrNo},
         {"Tutup Aplikasi", "Anda Yakin?"},
         false},
        {"Yes Yes", false, {ui::mrYes, ui::mrYes}, {"Tutup Aplikasi", "Anda Yakin?"}, true},
    };
    // A purchase window is opened first, so each refused exit can be shown to leave it open.
    chooseMenuItem(Form1->Pembelian1);
    // Messages pile up over all cases in one script; seen counts those already checked, so each
    // case compares only its own new ones.
    size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Answers are queued before the command so the modal questions are answered in order as
        // they come up.
        for (int answer : c.answers)
            script.answer(answer);
        if (c.altX)
            browsetest::pressKey(Form1, Qt::Key_X, Qt::AltModifier);
        else
            chooseMenuItem(Form1->Exit1);
        ASSERT_EQ(script.messages().size(), seen + c.asked.size());
        for (const QString& text : c.asked) {
            const uitest::RecordedMessage& m = script.messages()[seen++];
            EXPECT_EQ(m.text, text);
            EXPECT_EQ(m.type, ui::mtInformation);
            EXPECT_EQ(m.caption, "Information");
            // Every question must be an information box titled Information with exactly the Yes
            // and No buttons.
            EXPECT_EQ(m.buttons, (ui::TMsgDlgButtons{ui::mbYes, ui::mbNo}));
        }
        EXPECT_EQ(app->Terminated(), c.ends);
        EXPECT_EQ(Form1->Visible(), !c.ends);
        if (!c.ends) {
            EXPECT_EQ(Form1->MDIChildCount(), 1) << "the purchase window went";
        }
    }
}

TEST_F(KulakraMainWindowTest, AltXEndsTheProgramOnTwoYes) {
    // Two queued Yes answers let the shortcut alone pass both questions and terminate the program.
    script.answer(ui::mrYes).answer(ui::mrYes);
    browsetest::pressKey(Form1, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(script.messageTexts(), (QStringList{"Tutup Aplikasi", "Anda Yakin?"}));
    EXPECT_TRUE(app->Terminated());
}

// Alt+X keeps working after the menu was opened and closed or Alt was tapped,
// typed the way a user's keys travel.
TEST_F(KulakraMainWindowTest, AltXWorksAfterTheMenuWasUsed) {
    // Menu titles are clicked at the centre of their action's rectangle in the menu bar.
    QMenuBar* bar = Form1->MainMenu1->menuBar();
    auto clickTitle = [&](ui::TMenuItem* top) {
        uitest::click(bar, bar->actionGeometry(top->action()).center());
    };
    struct Visit {
        const char* name;
        std::function<void()> run;
    };
    const Visit visits[] = {
        {"Keluar opened and closed with Escape",
         [&] {
             clickTitle(Form1->Keluar1);
             ASSERT_TRUE(Form1->Keluar1->menu()->isVisible());
             uitest::typeKey(Qt::Key_Escape);
         }},
        {"Master opened and closed with a second click",
         [&] {
             clickTitle(Form1->Master1);
             clickTitle(Form1->Master1);
         }},
        {"Alt tapped", [] { uitest::tapAlt(); }},
        {"Pembelian chosen from the menu", [] { chooseMenuItem(Form1->Pembelian1); }},
    };
    // Each visit is followed by Alt+X answered No, so exactly one more question must have been
    // asked each time, and the program never ends.
    int asked = 0;
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.name);
        visit.run();
        // A popup left open would take the keystroke, so the visit stops here before Alt+X if a
        // menu stayed open.
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu is still open";
        script.answer(ui::mrNo);
        uitest::typeKey(Qt::Key_X, Qt::AltModifier);
        EXPECT_EQ(script.messages().size(), size_t(++asked)) << "Alt+X asked nothing";
    }
    EXPECT_FALSE(app->Terminated());
}

TEST_F(KulakraMainWindowTest, CloseBoxEndsTheProgramWithoutAQuestion) {
    // Unlike Exit, the frame's close box ends the program at once, even with a child open, and
    // asks nothing.
    chooseMenuItem(Form1->Pembelian1);
    browsetest::clickCloseBox(Form1);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_TRUE(app->Terminated());
}

}  // namespace
}  // namespace kulakratest
